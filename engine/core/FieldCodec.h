#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ClassInfo.h"

// The JSON side of the class registry: how field values are read from and written to content.
// Only the registry, the content loader and modules defining a FieldCodec include this; components
// need only ClassInfo.h. The accepted shapes are listed at the top of ClassInfo.h.

namespace engine {

/// Reads a value of `type` stored at `value`; returns "" or the reason (the value is unchanged).
std::string ReadFieldValue(const FieldType& type, void* value, const nlohmann::json& v, ReferenceResolver& resolver);
/// A value of `type` as JSON.
nlohmann::json WriteFieldValue(const FieldType& type, const void* value);
/// Copies a value of `type`, mapping references through `remap`.
void CopyFieldValue(const FieldType& type, const void* src, void* dst, const RefRemap& remap);

/// Reads T from JSON in its field shape, without references (for plain values in content headers,
/// such as an object's position). Returns "" or the reason.
template <class T>
std::string ReadJsonValue(const nlohmann::json& v, T& out);

namespace detail {
/// "null", "object", "array", "string", "bool", "integer" or "number".
std::string JsonTypeName(const nlohmann::json& v);
/// Reads n numbers from [a, b, ...] or {"x": a, ...} (missing names keep their value).
std::string ReadFloatArray(const nlohmann::json& v, float* out, int n, const char* const* names);
/// Resolves a reference value to an object accepted by `accept` (which also picks a component
/// on a referenced object). Returns "" with `out` set (null for JSON null), or the reason.
std::string ResolveReference(const nlohmann::json& v, ReferenceResolver& resolver, std::string_view wanted,
                             bool (*accept)(Object*), Object*& out);
nlohmann::json WriteReference(Object* obj);

/// Refuses every reference: plain values read outside a content file.
class NoReferences final : public ReferenceResolver {
public:
    GameObject* ResolveObject(std::string_view) override { return nullptr; }
    Object* ResolveAsset(std::string_view) override { return nullptr; }
};
}  // namespace detail

template <class T>
std::string ReadJsonValue(const nlohmann::json& v, T& out) {
    detail::NoReferences none;
    return ReadFieldValue(FieldTypeOf<T>(), &out, v, none);
}

}  // namespace engine
