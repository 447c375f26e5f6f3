/*
 * Holds the one table of registered classes that the templates in the header fill and that lookups
 * by name or by C++ type read, and supplies the non-template helpers those templates call.
 * EnsureRegistered builds a description under the name from RegistrationName, then
 * AddClassToRegistry lists it; a later explicit name goes through RenameRegisteredClass. Call
 * finds a bound method by name, and the ArgTo functions turn its argument into the parameter type.
 * Nothing here takes a lock.
 */
#include "engine/core/ClassInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// A class whose name was already taken is in `ordered` and `byType` but not in `byName`.
struct Registry {
    std::vector<ClassInfoBase*> ordered;
    std::map<std::string, ClassInfoBase*, std::less<>> byName;
    std::unordered_map<std::type_index, ClassInfoBase*> byType;
};

// Created on first use, so registrations from static initialisers work in whatever order files
// start, and never destroyed, so lookups during program exit still work.
Registry& Reg() {
    static Registry* r = new Registry();
    return *r;
}

}  // namespace

// First match wins, so a field inherited by an earlier Base() hides a later one of the same name.
// The pointer refers into `fields_` and adding a field may invalidate it.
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

bool ClassInfoBase::Call(void* instance, std::string_view name, const MethodArg& arg) const {
    const MethodInfo* m = FindMethod(name);
    // `instance` must already point to this class's T, as Cast returns it; only null is checked.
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

std::vector<const ClassInfoBase*> ClassRegistry::All() { return {Reg().ordered.begin(), Reg().ordered.end()}; }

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

void RenameRegisteredClass(ClassInfoBase* info, const std::string& name) {
    auto& r = Reg();
    auto it = r.byName.find(info->name());
    // The name may belong to another class that registered first; its entry must not be erased.
    const bool listed = it != r.byName.end() && it->second == info;
    if (listed) r.byName.erase(it);
    info->name_ = name;
    // The first lineage entry is the class's own name, so it changes together with `name_`.
    info->lineage_.front() = name;
    if (listed && !r.byName.emplace(name, info).second) {
        Log::Error("ClassInfo: two classes are registered as '" + name +
                   "'; register one with ENGINE_REGISTER_CLASS_AS");
    }
}

// "game::Human" gives "Human", while "=A.B" gives "A.B" with nothing stripped.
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
            // Cuts back to the start of the current identifier: after "Ref<" tokenStart is 4, so
            // "Ref<game" becomes "Ref<" again.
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

// Tests the float itself, so 0.5 is true although ArgToInt would give 0.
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

}  // namespace detail

}  // namespace engine
