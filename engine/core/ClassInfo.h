#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Named fields and methods of engine classes.
//
// Each component (or data asset, or plain nested struct) class lists what content may set and
// what may be called by name in one static function:
//
//     void WaveManager::Bind(ClassInfo<WaveManager>& c) {
//         c.Field("typeWave", &WaveManager::typeWave);
//         c.Method("TurnOnPack", &WaveManager::TurnOnPack);
//     }
//     ENGINE_REGISTER_CLASS(WaveManager)   // in WaveManager.cpp
//
// A derived class starts its Bind with c.Base<Human>() to inherit the base's fields and methods.
//
// JSON shapes of field values (what ReadJson accepts; WriteJson writes the first form):
//   bool            true / false (also 0 / 1)
//   int, enum       integer number (an enum is stored as its integer value)
//   float           number
//   std::string     string
//   Vector2         [x, y]        or {"x": .., "y": ..}
//   Vector3         [x, y, z]     or {"x": .., "y": .., "z": ..}
//   Quaternion      [x, y, z, w]  or {"x": .., "y": .., "z": .., "w": ..} or {"euler": [x, y, z]}
//   Ref<GameObject> {"ref": "Root/Child"} (object in the same file) or {"asset": "prebaf/x"} (template)
//   Ref<Component>  {"ref": "Root/Child", "component": "Type"} or {"asset": "prebaf/x", "component": "Type"};
//                   without "component", the first component on the object that is a T
//   Ref<DataAsset>  {"asset": "ScriptableObjects/HeroSkin/HeroSkin_1"}; also Ref<TextAsset>
//   any Ref         null: empty
//   std::vector<E>  [e0, e1, ...] with each element in E's shape
//   nested struct   {"field": value, ...} using the struct's own Bind
// Other modules add kinds (Color, Rect, ...) by specialising engine::FieldCodec<T> next to the
// type, declaring here and defining in their .cpp (which includes engine/core/FieldCodec.h):
//     template <> struct FieldCodec<Color> {
//         static std::string Read(const nlohmann::json& v, Color& out, ReferenceResolver& resolver);
//         static void Write(const Color& value, nlohmann::json& out);
//     };
// (A codec may also return the JSON from Write, and add Copy(src, dst, remap) for references.)
// This header does not include the JSON library; the readers and writers are in FieldCodec.cpp.

namespace engine {

class GameObject;
class Component;
class DataAsset;
template <class T>
class ClassInfo;

/// Argument of a call by name: none, int, float, string or an engine object (animation events,
/// SendMessage). A method taking an argument gets that type's default when none or another type
/// is passed (int <-> float convert).
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

/// Finds what a content file's references name while it is loaded. The content loader
/// implements it; field readers call it.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// Object at `path` ("Root/Child/Grandchild") within the file being read, or null.
    virtual GameObject* ResolveObject(std::string_view path) = 0;
    /// Asset at a resource path ("prebaf/x", "ScriptableObjects/..."): a template's root
    /// GameObject, a DataAsset or a TextAsset; null when missing.
    virtual Object* ResolveAsset(std::string_view resourcePath) = 0;
};

/// Maps objects of a source hierarchy to their clones (Instantiate); others map to themselves.
class RefRemap {
public:
    virtual ~RefRemap() = default;
    virtual Object* Map(Object* source) const = 0;
};

/// How values of a module's own type T are read from and written to JSON (see the top of this
/// file). Read returns an empty string on success, else the reason ("expected a number, got string").
template <class T, class Enable = void>
struct FieldCodec;

struct FieldType;
/// The stored-value description of field type T (defined below).
template <class T>
const FieldType& FieldTypeOf();

/// Human-readable name of a field kind ("float", "Ref<Human>", "vector<int>") for messages.
template <class T>
std::string FieldKindName();

/// One named editor field of a class, type-erased. `instance` points to the class's object
/// (T*, passed as void*). The JSON side lives in FieldCodec.cpp: include engine/core/FieldCodec.h
/// to call read and write.
struct FieldInfo {
    std::string name;  ///< Name used in content files.
    std::string kind;  ///< Kind name for messages, e.g. "Ref<Human>".
    const FieldType* type = nullptr;
    /// The field's storage inside `instance`.
    std::function<void*(void* instance)> at;

    /// Sets the field from JSON; returns "" or the reason it was refused (the field is unchanged).
    std::string read(void* instance, const nlohmann::json& value, ReferenceResolver& resolver) const;
    /// The field's value as JSON (references as {"ref": path} / {"asset": name}).
    nlohmann::json write(const void* instance) const;
    /// Copies the field from `src` to `dst`, mapping references through `remap`.
    void copy(const void* src, void* dst, const RefRemap& remap) const;
};

/// One method callable by name (delayed calls, messages, animation events), type-erased.
struct MethodInfo {
    enum class Arg { None, Int, Float, String, Object, Bool };
    std::string name;
    Arg arg = Arg::None;  ///< The parameter the method takes.
    std::function<void(void* instance, const MethodArg& arg)> call;
};

class ClassInfoBase;
namespace detail {
void RenameRegisteredClass(ClassInfoBase* info, const std::string& name);
}

/// Class description: name, factory, fields and methods. Built once per class by its Bind.
class ClassInfoBase {
public:
    virtual ~ClassInfoBase() = default;

    /// Registered name (the class name without namespace), as content files name the type.
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::span<const FieldInfo> fields() const { return fields_; }
    [[nodiscard]] std::span<const MethodInfo> methods() const { return methods_; }
    [[nodiscard]] const FieldInfo* FindField(std::string_view name) const;
    /// The method of that name; when overloads exist the first registered.
    [[nodiscard]] const MethodInfo* FindMethod(std::string_view name) const;

    /// True for classes derived from Component / DataAsset.
    [[nodiscard]] bool isComponent() const { return isComponent_; }
    [[nodiscard]] bool isDataAsset() const { return isDataAsset_; }
    /// Whether the class can be created by name (concrete Object classes).
    [[nodiscard]] bool canCreate() const { return static_cast<bool>(factory_); }
    /// A new default-constructed instance, or null when the class cannot be created.
    [[nodiscard]] std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
    /// `obj` viewed as this class (pointer to T as void*), or null when it is not one.
    void* Cast(Object* obj) const { return obj && caster_ ? caster_(obj) : nullptr; }
    const void* Cast(const Object* obj) const { return Cast(const_cast<Object*>(obj)); }
    bool IsInstance(const Object* obj) const { return Cast(obj) != nullptr; }
    /// Names of this class and its declared bases, most derived first.
    [[nodiscard]] const std::vector<std::string>& lineage() const { return lineage_; }
    /// Frame callbacks a component class overrides: bit 0 FixedUpdate, 1 Update, 2 LateUpdate.
    /// The world calls each only on classes that override it.
    [[nodiscard]] unsigned frameCallbacks() const { return frameCallbacks_; }

    /// Sets fields from a JSON object {"field": value, ...}. Stops at the first refused value and
    /// returns "field: reason"; an unknown field is refused ("unknown field 'x'") unless
    /// `allowUnknown`. Returns "" on success.
    std::string ReadFields(void* instance, const nlohmann::json& object, ReferenceResolver& resolver,
                           bool allowUnknown = false) const;
    /// As ReadFields on an engine object of this class (cast here); refused when it is not one.
    std::string ReadFieldsOf(Object* obj, const nlohmann::json& object, ReferenceResolver& resolver,
                             bool allowUnknown = false) const;
    /// All fields as one JSON object.
    nlohmann::json WriteFields(const void* instance) const;
    /// As WriteFields on an engine object of this class; null JSON when it is not one.
    nlohmann::json WriteFieldsOf(const Object* obj) const;
    /// Copies every field from `src` to `dst` with references mapped.
    void CopyFields(const void* src, void* dst, const RefRemap& remap) const;
    /// Calls method `name` on `instance`; false when the class has no such method.
    bool Call(void* instance, std::string_view name, const MethodArg& arg = {}) const;

protected:
    friend void detail::RenameRegisteredClass(ClassInfoBase* info, const std::string& name);
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<std::string> lineage_;
    std::function<std::unique_ptr<Object>()> factory_;
    std::function<void*(Object*)> caster_;
    bool isComponent_ = false;
    bool isDataAsset_ = false;
    unsigned frameCallbacks_ = 0;
};

namespace detail {
/// Frame callbacks T overrides (defined with Component).
template <class T>
struct FrameCallbacksOf;
void AddClassToRegistry(std::type_index type, ClassInfoBase* info);
const ClassInfoBase* FindClassByType(std::type_index type);
std::string ShortTypeName(const std::type_info& type);
bool IsComponentObject(const Object* obj);
bool IsDataAssetObject(const Object* obj);

template <class T, class = void>
struct HasBind : std::false_type {};
template <class T>
struct HasBind<T, std::void_t<decltype(T::Bind(std::declval<ClassInfo<T>&>()))>> : std::true_type {};

// Converts a call argument to the parameter type a bound method takes.
int ArgToInt(const MethodArg& a);
float ArgToFloat(const MethodArg& a);
bool ArgToBool(const MethodArg& a);
std::string ArgToString(const MethodArg& a);
Object* ArgToObject(const MethodArg& a);
}  // namespace detail

/// The description of class T, filled by T::Bind.
template <class T>
class ClassInfo : public ClassInfoBase {
public:
    explicit ClassInfo(const std::string& name);

    /// Registers editor field `name` stored in `member` (a member of T or of a base of T).
    template <class C, class M>
    ClassInfo& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldKindName<M>();
        f.type = &FieldTypeOf<M>();
        f.at = [member](void* inst) -> void* { return &(static_cast<T*>(inst)->*member); };
        fields_.push_back(std::move(f));
        return *this;
    }

    /// Registers method `name` with no parameter or one int, float, bool, string or object pointer.
    template <class C, class R>
    ClassInfo& Method(std::string name, R (C::*fn)()) {
        return AddMethod<C>(std::move(name), MethodInfo::Arg::None, [fn](C* self, const MethodArg&) { (self->*fn)(); });
    }
    template <class C, class R, class P>
    ClassInfo& Method(std::string name, R (C::*fn)(P)) {
        using D = std::remove_cvref_t<P>;
        if constexpr (std::is_same_v<D, int>) {
            return AddMethod<C>(std::move(name), MethodInfo::Arg::Int,
                                [fn](C* self, const MethodArg& a) { (self->*fn)(detail::ArgToInt(a)); });
        } else if constexpr (std::is_same_v<D, float>) {
            return AddMethod<C>(std::move(name), MethodInfo::Arg::Float,
                                [fn](C* self, const MethodArg& a) { (self->*fn)(detail::ArgToFloat(a)); });
        } else if constexpr (std::is_same_v<D, bool>) {
            return AddMethod<C>(std::move(name), MethodInfo::Arg::Bool,
                                [fn](C* self, const MethodArg& a) { (self->*fn)(detail::ArgToBool(a)); });
        } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
            return AddMethod<C>(std::move(name), MethodInfo::Arg::String, [fn](C* self, const MethodArg& a) {
                const std::string s = detail::ArgToString(a);
                (self->*fn)(s);
            });
        } else if constexpr (std::is_pointer_v<D> &&
                             std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
            return AddMethod<C>(std::move(name), MethodInfo::Arg::Object, [fn](C* self, const MethodArg& a) {
                (self->*fn)(dynamic_cast<D>(detail::ArgToObject(a)));
            });
        } else {
            static_assert(sizeof(P) == 0,
                          "methods by name take no parameter or one int, float, bool, string or Object*");
            return *this;
        }
    }

    /// Inherits the fields and methods of base class B (which must have its own Bind or be registered).
    template <class B>
    ClassInfo& Base();

private:
    template <class C, class F>
    ClassInfo& AddMethod(std::string name, MethodInfo::Arg arg, F f) {
        static_assert(std::is_base_of_v<C, T>, "method of another class");
        MethodInfo m;
        m.name = std::move(name);
        m.arg = arg;
        m.call = [f](void* inst, const MethodArg& a) { f(static_cast<C*>(static_cast<T*>(inst)), a); };
        methods_.push_back(std::move(m));
        return *this;
    }
};

/// The registered description of T, registering it on first use (name: the class name without
/// namespace; fields and methods from T::Bind when T has one). The first registration's name
/// stays. A name taken by another class is refused (logged); that class is then known by type only. Safe to call from any static
/// initialiser; call it from code that must not depend on a registration macro being linked.
template <class T>
const ClassInfo<T>& EnsureRegistered(std::string_view name = {});

/// Registered classes by name and by C++ type.
class ClassRegistry {
public:
    /// The class registered under `name`, or null.
    static const ClassInfoBase* Find(std::string_view name);
    /// The class registered for this dynamic type, or null.
    static const ClassInfoBase* Find(std::type_index type);
    /// Every registered class, in registration order.
    static std::vector<const ClassInfoBase*> All();
};

// ----- implementation of the templates -----

template <class T>
ClassInfo<T>::ClassInfo(const std::string& name) {
    name_ = name;
    lineage_.push_back(name_);
    isComponent_ = std::is_base_of_v<Component, T>;
    isDataAsset_ = std::is_base_of_v<DataAsset, T>;
    if constexpr (std::is_base_of_v<Component, T>) frameCallbacks_ = detail::FrameCallbacksOf<T>::value;
    if constexpr (std::is_base_of_v<Object, T>) {
        caster_ = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            factory_ = [] { return std::unique_ptr<Object>(new T()); };
        }
    }
}

template <class T>
template <class B>
ClassInfo<T>& ClassInfo<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "not a base class");
    const ClassInfo<B>& base = EnsureRegistered<B>();
    for (const FieldInfo& bf : base.fields()) {
        FieldInfo f = bf;
        f.at = [at = bf.at](void* inst) { return at(static_cast<B*>(static_cast<T*>(inst))); };
        fields_.push_back(std::move(f));
    }
    for (const MethodInfo& bm : base.methods()) {
        MethodInfo m = bm;
        auto call = bm.call;
        m.call = [call](void* inst, const MethodArg& a) { call(static_cast<B*>(static_cast<T*>(inst)), a); };
        methods_.push_back(std::move(m));
    }
    for (const std::string& n : base.lineage()) lineage_.push_back(n);
    return *this;
}

namespace detail {
std::string RegistrationName(std::string_view given, const std::type_info& type);

template <class T>
ClassInfo<T>* BuildClassInfo(std::string_view name) {
    auto* info = new ClassInfo<T>(RegistrationName(name, typeid(T)));
    if constexpr (HasBind<T>::value) T::Bind(*info);
    return info;
}
}  // namespace detail

template <class T>
const ClassInfo<T>& EnsureRegistered(std::string_view name) {
    // Registered once per type; the registry keeps it for the program's life.
    static ClassInfo<T>* info = [name] {
        ClassInfo<T>* built = detail::BuildClassInfo<T>(name);
        if constexpr (std::is_base_of_v<Object, T>) detail::AddClassToRegistry(std::type_index(typeid(T)), built);
        return built;
    }();
    // A use in another file may have registered the class first, under its short name (the order of
    // static initialisation across files decides): the explicit name of its registration wins.
    if (!name.empty() && name.front() == '=' && std::string_view(info->name()) != name.substr(1))
        detail::RenameRegisteredClass(info, std::string(name.substr(1)));
    return *info;
}

// ----- field types -----

/// How a field's value is stored: what the readers and writers in FieldCodec.cpp need to handle it
/// without knowing its C++ type. One per field type, built by FieldTypeOf<T>().
struct FieldType {
    enum class Kind { Bool, Integer, Float, String, Vector2, Vector3, Quaternion, Reference, List, Struct, Custom };
    Kind kind = Kind::Bool;
    std::string name;  ///< Kind name for messages, e.g. "Ref<Human>".
    /// A new default value (for reading a whole list before it replaces the old one).
    std::shared_ptr<void> (*make)() = nullptr;
    /// Moves `src` into `dst` (both values of this type).
    void (*assign)(void* dst, void* src) = nullptr;
    /// Copies `src` into `dst` as it is (references not mapped).
    void (*copyFrom)(void* dst, const void* src) = nullptr;
    // Integer (also enums, stored as their integer value) and Float.
    std::int64_t (*getInt)(const void* value) = nullptr;
    void (*setInt)(void* value, std::int64_t n) = nullptr;
    double (*getFloat)(const void* value) = nullptr;
    void (*setFloat)(void* value, double d) = nullptr;
    // Reference: whether an object fits the handle, and the handle's target.
    bool (*accepts)(Object* candidate) = nullptr;
    Object* (*getObject)(const void* value) = nullptr;
    void (*setObject)(void* value, Object* target) = nullptr;
    // List: element type, count, element i copied into `out` (an element value), append.
    const FieldType* element = nullptr;
    std::size_t (*count)(const void* list) = nullptr;
    void (*get)(const void* list, std::size_t i, void* out) = nullptr;
    void (*append)(void* list, void* element) = nullptr;
    // Struct: the nested struct's own description.
    const ClassInfoBase& (*info)() = nullptr;
    // Custom: a module's FieldCodec<T> (see the top of this file); copied with its Copy when it
    // has one (a value holding references), else with copyFrom.
    std::string (*read)(void* value, const nlohmann::json& v, ReferenceResolver& resolver) = nullptr;
    void (*write)(const void* value, nlohmann::json& out) = nullptr;
    void (*copy)(const void* src, void* dst, const RefRemap& remap) = nullptr;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};
template <class T, class = void>
struct HasCodec : std::false_type {};
template <class T>
struct HasCodec<T, std::void_t<decltype(&FieldCodec<T>::Read), decltype(&FieldCodec<T>::Write)>> : std::true_type {};

template <class T>
FieldType MakeFieldType() {
    using K = FieldType::Kind;
    FieldType t;
    t.name = FieldKindName<T>();
    t.make = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    t.assign = [](void* dst, void* src) { *static_cast<T*>(dst) = std::move(*static_cast<T*>(src)); };
    t.copyFrom = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
    if constexpr (HasCodec<T>::value) {
        t.kind = K::Custom;
        t.read = [](void* value, const nlohmann::json& v, ReferenceResolver& r) {
            return FieldCodec<T>::Read(v, *static_cast<T*>(value), r);
        };
        t.write = [](const void* value, nlohmann::json& out) {
            const T& v = *static_cast<const T*>(value);
            if constexpr (requires { FieldCodec<T>::Write(v, out); }) {
                FieldCodec<T>::Write(v, out);
            } else {
                out = FieldCodec<T>::Write(v);  // a codec returning JSON (its header includes the library)
            }
        };
        if constexpr (requires(const T& src, T& dst, const RefRemap& remap) { FieldCodec<T>::Copy(src, dst, remap); }) {
            t.copy = [](const void* src, void* dst, const RefRemap& remap) {
                FieldCodec<T>::Copy(*static_cast<const T*>(src), *static_cast<T*>(dst), remap);
            };
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        t.kind = K::Bool;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        t.kind = K::Integer;
        t.getInt = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
        t.setInt = [](void* v, std::int64_t n) { *static_cast<T*>(v) = static_cast<T>(n); };
    } else if constexpr (std::is_floating_point_v<T>) {
        t.kind = K::Float;
        t.getFloat = [](const void* v) { return static_cast<double>(*static_cast<const T*>(v)); };
        t.setFloat = [](void* v, double d) { *static_cast<T*>(v) = static_cast<T>(d); };
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = K::String;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        t.kind = K::Vector2;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        t.kind = K::Vector3;
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        t.kind = K::Quaternion;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        t.kind = K::Reference;
        t.accepts = [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; };
        t.getObject = [](const void* v) { return static_cast<const T*>(v)->object(); };
        t.setObject = [](void* v, Object* o) { *static_cast<T*>(v) = T::FromObject(o); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        t.kind = K::List;
        t.element = &FieldTypeOf<E>();
        t.count = [](const void* list) { return static_cast<const T*>(list)->size(); };
        t.get = [](const void* list, std::size_t i, void* out) {
            *static_cast<E*>(out) = (*static_cast<const T*>(list))[i];
        };
        t.append = [](void* list, void* e) { static_cast<T*>(list)->push_back(std::move(*static_cast<E*>(e))); };
    } else if constexpr (HasBind<T>::value && std::is_class_v<T> && !std::is_base_of_v<Object, T>) {
        t.kind = K::Struct;
        t.info = []() -> const ClassInfoBase& { return EnsureRegistered<T>(); };
    } else {
        static_assert(sizeof(T) == 0, "no field type for this C++ type: add a FieldCodec<T> specialisation");
    }
    return t;
}
}  // namespace detail

/// Supported: bool, integers, enums, float, double, std::string, Vector2, Vector3, Quaternion,
/// Ref<T>, std::vector of any of these, structs with their own Bind, and types with a FieldCodec.
template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = detail::MakeFieldType<T>();
    return type;
}

template <class T>
std::string FieldKindName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_enum_v<T>)
        return "enum " + detail::ShortTypeName(typeid(T));
    else if constexpr (std::is_integral_v<T>)
        return "integer";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else
        return detail::ShortTypeName(typeid(T));
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
/// Registers class T under its own name (without namespace) at static initialisation (put it in
/// T's .cpp).
#define ENGINE_REGISTER_CLASS(T)                                                            \
    [[maybe_unused]] static const auto& ENGINE_CONCAT(engineClassRegistration_, __LINE__) = \
        ::engine::EnsureRegistered<T>(#T);
/// Registers class T under `name`, for two classes of one name in different namespaces
/// (e.g. ENGINE_REGISTER_CLASS_AS(Deathmatch::AudioManager, "Deathmatch.AudioManager")).
#define ENGINE_REGISTER_CLASS_AS(T, name)                                                   \
    [[maybe_unused]] static const auto& ENGINE_CONCAT(engineClassRegistration_, __LINE__) = \
        ::engine::EnsureRegistered<T>(std::string_view("=" name));
