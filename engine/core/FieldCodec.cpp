#include "engine/core/FieldCodec.h"

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {

std::string JsonTypeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::object:
            return "object";
        case nlohmann::json::value_t::array:
            return "array";
        case nlohmann::json::value_t::string:
            return "string";
        case nlohmann::json::value_t::boolean:
            return "bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "integer";
        case nlohmann::json::value_t::number_float:
            return "number";
        default:
            return "unsupported value";
    }
}

std::string ReadFloatArray(const nlohmann::json& v, float* out, int n, const char* const* names) {
    if (v.is_array()) {
        if (static_cast<int>(v.size()) != n) {
            return "expected " + std::to_string(n) + " numbers, got " + std::to_string(v.size());
        }
        for (int i = 0; i < n; ++i) {
            if (!v[static_cast<std::size_t>(i)].is_number()) {
                return "expected a number at [" + std::to_string(i) + "], got " +
                       JsonTypeName(v[static_cast<std::size_t>(i)]);
            }
            out[i] = static_cast<float>(v[static_cast<std::size_t>(i)].get<double>());
        }
        return {};
    }
    if (v.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end()) continue;  // missing components keep 0
            if (!it->is_number())
                return std::string("expected a number for ") + names[i] + ", got " + JsonTypeName(*it);
            out[i] = static_cast<float>(it->get<double>());
        }
        for (auto it = v.begin(); it != v.end(); ++it) {
            bool known = false;
            for (int i = 0; i < n; ++i) known = known || it.key() == names[i];
            if (!known) return "unknown component '" + it.key() + "'";
        }
        return {};
    }
    return "expected an array of " + std::to_string(n) + " numbers, got " + JsonTypeName(v);
}

namespace {

std::string HierarchyPath(const GameObject* go) {
    std::string path = go->name();
    for (const Transform* t = go->transform()->parent(); t != nullptr; t = t->parent()) {
        path = t->gameObject()->name() + "/" + path;
    }
    return path;
}

}  // namespace

std::string ResolveReference(const nlohmann::json& v, ReferenceResolver& resolver, std::string_view wanted,
                             bool (*accept)(Object*), Object*& out) {
    out = nullptr;
    if (v.is_null()) return {};
    if (!v.is_object()) return "expected a reference {\"ref\": ...} or {\"asset\": ...}, got " + JsonTypeName(v);
    const auto ref = v.find("ref");
    const auto asset = v.find("asset");
    const auto component = v.find("component");
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() != "ref" && it.key() != "asset" && it.key() != "component") {
            return "unknown key '" + it.key() + "' in a reference";
        }
    }
    if ((ref == v.end()) == (asset == v.end())) return "a reference needs exactly one of \"ref\" and \"asset\"";
    const auto& where = ref != v.end() ? *ref : *asset;
    if (!where.is_string()) return "reference path must be a string, got " + JsonTypeName(where);
    const std::string path = where.get<std::string>();
    std::string typeName;
    if (component != v.end()) {
        if (!component->is_string()) return "\"component\" must be a string, got " + JsonTypeName(*component);
        typeName = component->get<std::string>();
    }

    Object* target = ref != v.end() ? static_cast<Object*>(resolver.ResolveObject(path)) : resolver.ResolveAsset(path);
    if (target == nullptr) {
        return std::string(ref != v.end() ? "object '" : "asset '") + path + "' not found";
    }
    auto* go = dynamic_cast<GameObject*>(target);
    if (go != nullptr && (!typeName.empty() || !accept(go))) {
        // A reference to a component on the object.
        const ClassInfoBase* cls = nullptr;
        if (!typeName.empty()) {
            cls = ClassRegistry::Find(typeName);
            if (cls == nullptr) return "unknown component type '" + typeName + "'";
        }
        for (int i = 0; i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            if ((cls == nullptr || cls->IsInstance(c)) && accept(c)) {
                out = c;
                return {};
            }
        }
        return "'" + path + "' has no component " + (typeName.empty() ? std::string(wanted) : typeName) + " for " +
               std::string(wanted);
    }
    if (!accept(target)) {
        const ClassInfoBase* cls = target->classInfo();
        return "'" + path + "' is a " + (cls ? cls->name() : std::string("different kind of object")) + ", not " +
               std::string(wanted);
    }
    out = target;
    return {};
}

nlohmann::json WriteReference(Object* obj) {
    if (obj == nullptr) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(obj)) return {{"ref", HierarchyPath(go)}};
    if (auto* c = dynamic_cast<Component*>(obj)) {
        const ClassInfoBase* cls = c->classInfo();
        return {{"ref", HierarchyPath(c->gameObject())}, {"component", cls ? cls->name() : std::string("?")}};
    }
    if (auto* a = dynamic_cast<DataAsset*>(obj))
        return {{"asset", a->resourcePath().empty() ? a->name() : a->resourcePath()}};
    return {{"asset", obj->name()}};
}

}  // namespace detail

namespace {

using Kind = FieldType::Kind;

std::string ReadQuaternion(const nlohmann::json& v, Quaternion& out) {
    if (v.is_object() && v.contains("euler")) {
        if (v.size() != 1) return "{\"euler\": [x, y, z]} takes no other keys";
        static const char* const names[] = {"x", "y", "z"};
        float e[3] = {0, 0, 0};
        std::string err = detail::ReadFloatArray(v["euler"], e, 3, names);
        if (!err.empty()) return "euler: " + err;
        out = Quaternion::Euler(e[0], e[1], e[2]);
        return {};
    }
    static const char* const names[] = {"x", "y", "z", "w"};
    float f[4] = {0, 0, 0, 1};
    std::string err = detail::ReadFloatArray(v, f, 4, names);
    if (err.empty()) out = {f[0], f[1], f[2], f[3]};
    return err;
}

std::string ReadList(const FieldType& type, void* value, const nlohmann::json& v, ReferenceResolver& resolver) {
    if (!v.is_array()) return "expected an array, got " + detail::JsonTypeName(v);
    // Read into a new list so a refused element leaves the field as it was.
    std::shared_ptr<void> items = type.make();
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::shared_ptr<void> item = type.element->make();
        std::string e = ReadFieldValue(*type.element, item.get(), v[i], resolver);
        if (!e.empty()) return "[" + std::to_string(i) + "]: " + e;
        type.append(items.get(), item.get());
    }
    type.assign(value, items.get());
    return {};
}

}  // namespace

std::string ReadFieldValue(const FieldType& type, void* value, const nlohmann::json& v, ReferenceResolver& resolver) {
    switch (type.kind) {
        case Kind::Bool:
            if (v.is_boolean()) {
                *static_cast<bool*>(value) = v.get<bool>();
                return {};
            }
            if (v.is_number_integer() && (v.get<std::int64_t>() == 0 || v.get<std::int64_t>() == 1)) {
                *static_cast<bool*>(value) = v.get<std::int64_t>() != 0;
                return {};
            }
            return "expected a bool, got " + detail::JsonTypeName(v);
        case Kind::Integer:
            if (v.is_number_integer()) {
                type.setInt(value, v.get<std::int64_t>());
                return {};
            }
            if (v.is_number_float()) {
                const double d = v.get<double>();
                if (d == static_cast<double>(static_cast<std::int64_t>(d))) {
                    type.setInt(value, static_cast<std::int64_t>(d));
                    return {};
                }
                return "expected an integer, got " + v.dump();
            }
            return "expected an integer, got " + detail::JsonTypeName(v);
        case Kind::Float:
            if (v.is_number()) {
                type.setFloat(value, v.get<double>());
                return {};
            }
            return "expected a number, got " + detail::JsonTypeName(v);
        case Kind::String:
            if (v.is_string()) {
                *static_cast<std::string*>(value) = v.get<std::string>();
                return {};
            }
            return "expected a string, got " + detail::JsonTypeName(v);
        case Kind::Vector2: {
            static const char* const names[] = {"x", "y"};
            float f[2] = {0, 0};
            std::string e = detail::ReadFloatArray(v, f, 2, names);
            if (e.empty()) *static_cast<Vector2*>(value) = {f[0], f[1]};
            return e;
        }
        case Kind::Vector3: {
            static const char* const names[] = {"x", "y", "z"};
            float f[3] = {0, 0, 0};
            std::string e = detail::ReadFloatArray(v, f, 3, names);
            if (e.empty()) *static_cast<Vector3*>(value) = {f[0], f[1], f[2]};
            return e;
        }
        case Kind::Quaternion:
            return ReadQuaternion(v, *static_cast<Quaternion*>(value));
        case Kind::Reference: {
            Object* found = nullptr;
            std::string e = detail::ResolveReference(v, resolver, type.name, type.accepts, found);
            if (e.empty()) type.setObject(value, found);
            return e;
        }
        case Kind::List:
            return ReadList(type, value, v, resolver);
        case Kind::Struct:
            if (!v.is_object()) return "expected an object, got " + detail::JsonTypeName(v);
            return type.info().ReadFields(value, v, resolver);
        case Kind::Custom:
            return type.read(value, v, resolver);
    }
    return "unsupported field type " + type.name;
}

nlohmann::json WriteFieldValue(const FieldType& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool:
            return *static_cast<const bool*>(value);
        case Kind::Integer:
            return type.getInt(value);
        case Kind::Float:
            return type.getFloat(value);
        case Kind::String:
            return *static_cast<const std::string*>(value);
        case Kind::Vector2: {
            const auto& v = *static_cast<const Vector2*>(value);
            return nlohmann::json::array({v.x, v.y});
        }
        case Kind::Vector3: {
            const auto& v = *static_cast<const Vector3*>(value);
            return nlohmann::json::array({v.x, v.y, v.z});
        }
        case Kind::Quaternion: {
            const auto& q = *static_cast<const Quaternion*>(value);
            return nlohmann::json::array({q.x, q.y, q.z, q.w});
        }
        case Kind::Reference:
            return detail::WriteReference(type.getObject(value));
        case Kind::List: {
            nlohmann::json a = nlohmann::json::array();
            std::shared_ptr<void> item = type.element->make();
            for (std::size_t i = 0, n = type.count(value); i < n; ++i) {
                type.get(value, i, item.get());
                a.push_back(WriteFieldValue(*type.element, item.get()));
            }
            return a;
        }
        case Kind::Struct:
            return type.info().WriteFields(value);
        case Kind::Custom: {
            nlohmann::json out;
            type.write(value, out);
            return out;
        }
    }
    return nullptr;
}

void CopyFieldValue(const FieldType& type, const void* src, void* dst, const RefRemap& remap) {
    switch (type.kind) {
        case Kind::Reference: {
            Object* o = type.getObject(src);
            type.setObject(dst, o ? remap.Map(o) : nullptr);
            return;
        }
        case Kind::List: {
            std::shared_ptr<void> items = type.make();
            std::shared_ptr<void> item = type.element->make();
            for (std::size_t i = 0, n = type.count(src); i < n; ++i) {
                std::shared_ptr<void> copied = type.element->make();
                type.get(src, i, item.get());
                CopyFieldValue(*type.element, item.get(), copied.get(), remap);
                type.append(items.get(), copied.get());
            }
            type.assign(dst, items.get());
            return;
        }
        case Kind::Struct:
            type.info().CopyFields(src, dst, remap);
            return;
        case Kind::Custom:
            if (type.copy) {
                type.copy(src, dst, remap);
                return;
            }
            type.copyFrom(dst, src);
            return;
        default:
            type.copyFrom(dst, src);
            return;
    }
}

std::string FieldInfo::read(void* instance, const nlohmann::json& value, ReferenceResolver& resolver) const {
    return ReadFieldValue(*type, at(instance), value, resolver);
}

nlohmann::json FieldInfo::write(const void* instance) const {
    return WriteFieldValue(*type, at(const_cast<void*>(instance)));
}

void FieldInfo::copy(const void* src, void* dst, const RefRemap& remap) const {
    CopyFieldValue(*type, at(const_cast<void*>(src)), at(dst), remap);
}

std::string ClassInfoBase::ReadFields(void* instance, const nlohmann::json& object, ReferenceResolver& resolver,
                                      bool allowUnknown) const {
    if (!object.is_object()) return "expected an object of fields, got " + detail::JsonTypeName(object);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldInfo* f = FindField(it.key());
        if (f == nullptr) {
            if (allowUnknown) continue;
            return "unknown field '" + it.key() + "' of " + name_;
        }
        std::string e = f->read(instance, it.value(), resolver);
        if (!e.empty()) return it.key() + ": " + e;
    }
    return {};
}

std::string ClassInfoBase::ReadFieldsOf(Object* obj, const nlohmann::json& object, ReferenceResolver& resolver,
                                        bool allowUnknown) const {
    void* self = Cast(obj);
    if (self == nullptr) return "object is not a " + name_;
    return ReadFields(self, object, resolver, allowUnknown);
}

nlohmann::json ClassInfoBase::WriteFieldsOf(const Object* obj) const {
    const void* self = Cast(obj);
    return self ? WriteFields(self) : nlohmann::json();
}

nlohmann::json ClassInfoBase::WriteFields(const void* instance) const {
    nlohmann::json out = nlohmann::json::object();
    for (const FieldInfo& f : fields_) out[f.name] = f.write(instance);
    return out;
}

void ClassInfoBase::CopyFields(const void* src, void* dst, const RefRemap& remap) const {
    if (src == nullptr || dst == nullptr) return;
    for (const FieldInfo& f : fields_) f.copy(src, dst, remap);
}

}  // namespace engine
