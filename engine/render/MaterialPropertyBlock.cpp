/*
 * Stores shader values in four maps, one per value type, through the shared helpers Put and Get.
 * The maps are independent, so one name may hold a float and a colour at once. Setting overwrites,
 * and reading an unset name gives the type's default without adding an entry.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

namespace {
// Looks up by string_view first, which the maps' transparent std::less<> allows, so a std::string
// is built only for a new name.
template <class M, class V>
void Put(M& map, std::string_view name, V value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), std::move(value));
    else
        it->second = std::move(value);
}
template <class M, class V>
V Get(const M& map, std::string_view name, V none) {
    auto it = map.find(name);
    return it == map.end() ? none : it->second;
}
}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view n, float v) { Put(floats_, n, v); }
void MaterialPropertyBlock::SetColor(std::string_view n, Color v) { Put(colors_, n, v); }
void MaterialPropertyBlock::SetVector(std::string_view n, Vector4 v) { Put(vectors_, n, v); }
// Null is stored as an entry too, so HasTexture turns true and Apply can replace another block's
// texture with none.
void MaterialPropertyBlock::SetTexture(std::string_view n, Object* t) { Put(textures_, n, Ref<Object>(t)); }
float MaterialPropertyBlock::GetFloat(std::string_view n) const { return Get(floats_, n, 0.0f); }
Color MaterialPropertyBlock::GetColor(std::string_view n) const { return Get(colors_, n, Color::clear()); }
Vector4 MaterialPropertyBlock::GetVector(std::string_view n) const { return Get(vectors_, n, Vector4::zero()); }
Object* MaterialPropertyBlock::GetTexture(std::string_view n) const { return Get(textures_, n, Ref<Object>()).get(); }

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    vectors_.clear();
    textures_.clear();
}

void MaterialPropertyBlock::Apply(const MaterialPropertyBlock& over) {
    for (const auto& [k, v] : over.floats_) floats_[k] = v;
    for (const auto& [k, v] : over.colors_) colors_[k] = v;
    for (const auto& [k, v] : over.vectors_) vectors_[k] = v;
    for (const auto& [k, v] : over.textures_) textures_[k] = v;
}

}  // namespace engine
