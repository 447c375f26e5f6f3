#include "engine/core/ClassInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

struct Registry {
    std::vector<ClassInfoBase*> ordered;
    std::map<std::string, ClassInfoBase*, std::less<>> byName;
    std::unordered_map<std::type_index, ClassInfoBase*> byType;
};

Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

const FieldInfo* ClassInfoBase::FindField(std::string_view name) const {
    for (const FieldInfo& f : fields_) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const MethodInfo* ClassInfoBase::FindMethod(std::string_view name) const {
    for (const MethodInfo& m : methods_) {
        if (m.name == name) return &m;
    }
    return nullptr;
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

bool ClassInfoBase::Call(void* instance, std::string_view name, const MethodArg& arg) const {
    const MethodInfo* m = FindMethod(name);
    if (m == nullptr || instance == nullptr) return false;
    m->call(instance, arg);
    return true;
}

const ClassInfoBase* ClassRegistry::Find(std::string_view name) {
    auto& r = Reg();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

const ClassInfoBase* ClassRegistry::Find(std::type_index type) {
    auto& r = Reg();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

std::vector<const ClassInfoBase*> ClassRegistry::All() {
    return {Reg().ordered.begin(), Reg().ordered.end()};
}

namespace detail {

void AddClassToRegistry(std::type_index type, ClassInfoBase* info) {
    auto& r = Reg();
    if (r.byType.count(type) != 0) return;
    r.byType[type] = info;
    r.ordered.push_back(info);
    if (!r.byName.emplace(info->name(), info).second) {
        Log::Error("ClassInfo: two classes are registered as '" + info->name() +
                   "'; register one with ENGINE_REGISTER_CLASS_AS");
    }
}

std::string RegistrationName(std::string_view given, const std::type_info& type) {
    if (given.empty()) return ShortTypeName(type);
    if (given.front() == '=') return std::string(given.substr(1));  // explicit name
    const std::size_t colon = given.rfind("::");
    return std::string(colon == std::string_view::npos ? given : given.substr(colon + 2));
}

const ClassInfoBase* FindClassByType(std::type_index type) { return ClassRegistry::Find(type); }

bool IsComponentObject(const Object* obj) { return dynamic_cast<const Component*>(obj) != nullptr; }
bool IsDataAssetObject(const Object* obj) { return dynamic_cast<const DataAsset*>(obj) != nullptr; }

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    // Drop namespace qualifiers everywhere ("engine::Ref<game::Human>" -> "Ref<Human>").
    std::string out;
    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char ch = full[i];
        if (ch == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            out.resize(tokenStart);
            ++i;
            continue;
        }
        out.push_back(ch);
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_')) tokenStart = out.size();
    }
    return out;
}

int ArgToInt(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}

float ArgToFloat(const MethodArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}

bool ArgToBool(const MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    if (auto* f = std::get_if<float>(&a)) return *f != 0.0f;
    return false;
}

std::string ArgToString(const MethodArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}

Object* ArgToObject(const MethodArg& a) {
    if (auto* o = std::get_if<Object*>(&a)) return *o;
    return nullptr;
}

std::string JsonTypeName(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "object";
        case nlohmann::json::value_t::array: return "array";
        case nlohmann::json::value_t::string: return "string";
        case nlohmann::json::value_t::boolean: return "bool";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "integer";
        case nlohmann::json::value_t::number_float: return "number";
        default: return "unsupported value";
    }
}

std::string ReadFloatArray(const nlohmann::json& v, float* out, int n, const char* const* names) {
    if (v.is_array()) {
        if (static_cast<int>(v.size()) != n) {
            return "expected " + std::to_string(n) + " numbers, got " + std::to_string(v.size());
        }
        for (int i = 0; i < n; ++i) {
            if (!v[static_cast<std::size_t>(i)].is_number()) {
                return "expected a number at [" + std::to_string(i) + "], got " + JsonTypeName(v[static_cast<std::size_t>(i)]);
            }
            out[i] = static_cast<float>(v[static_cast<std::size_t>(i)].get<double>());
        }
        return {};
    }
    if (v.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = v.find(names[i]);
            if (it == v.end()) continue;  // missing components keep 0
            if (!it->is_number()) return std::string("expected a number for ") + names[i] + ", got " + JsonTypeName(*it);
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
                             const std::function<bool(Object*)>& accept, Object*& out) {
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
    if (auto* a = dynamic_cast<DataAsset*>(obj)) return {{"asset", a->resourcePath().empty() ? a->name() : a->resourcePath()}};
    return {{"asset", obj->name()}};
}

}  // namespace detail

std::string FieldCodec<Quaternion>::Read(const nlohmann::json& v, Quaternion& out, ReferenceResolver&) {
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

}  // namespace engine
