// libFuzzer target for the content loader: any text read as a scene, a template or a data asset
// gives a result or content errors, never a crash. Seeds: tests/fuzz/corpus/content_loader.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/ContentLoader.h"
#include "engine/core/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace content = engine::content;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string file = "fuzz.json";
    engine::ContentErrors errors;
    (void)content::ParseTemplate(text, file, errors);
    (void)content::ParseAsset(text, file, errors);
    (void)content::BuildSceneFromText(text, file, {"fuzz", -1, ""}, errors);
    return 0;
}
