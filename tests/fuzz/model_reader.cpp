// libFuzzer target for the model reader: any bytes read as a .glb or .gltf give a model or an
// error, never a crash or a read past a buffer. Seeds: tests/fuzz/corpus/model_reader.
#include <cstddef>
#include <cstdint>

#include "engine/content/ModelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // No folder: external buffers and images are never read from disk.
    (void)engine::ReadModel({data, size}, {"fuzz.glb", "", ""});
    return 0;
}
