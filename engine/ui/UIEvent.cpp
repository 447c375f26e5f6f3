/*
 * Runs the calls that content binds to UI events and converts their fixed arguments to and from
 * JSON. Invoke resolves the target at call time, then dispatches by its type: by message for a
 * game object, by method name for a component.
 */
#include "engine/ui/UIEvent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace engine {

bool PersistentCall::Invoke() const {
    Object* obj = target.get();
    if (obj == nullptr || method.empty()) return false;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Handled before SendMessage because the active flag belongs to the game object itself,
        // not to a component.
        if (method == "SetActive") {
            go->SetActive(detail::ArgToBool(argument.value));
            return true;
        }
        // No receiver is required, so this path returns true whether or not a component responds.
        go->SendMessage(method, argument.value, SendMessageOptions::DontRequireReceiver);
        return true;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) return c->CallMethod(method, argument.value);
    return false;
}

void PersistentCall::Bind(ClassInfo<PersistentCall>& c) {
    c.Field("target", &PersistentCall::target);
    c.Field("method", &PersistentCall::method);
    c.Field("arg", &PersistentCall::argument);
}

// Integers are tested before is_number, which accepts them too: 1 becomes an int and 1.0 a float.
// A bool is stored as an int, so true is written back as 1.
std::string FieldCodec<CallArgument>::Read(const nlohmann::json& a, CallArgument& out, ReferenceResolver&) {
    if (a.is_boolean())
        out.value = a.get<bool>() ? 1 : 0;
    else if (a.is_number_integer())
        out.value = static_cast<int>(a.get<std::int64_t>());
    else if (a.is_number())
        out.value = static_cast<float>(a.get<double>());
    else if (a.is_string())
        out.value = a.get<std::string>();
    else if (a.is_null())
        out.value = std::monostate{};
    else
        return "expected a bool, number or string, got " + detail::JsonTypeName(a);
    return {};
}

// An argument holding no value becomes null, which Read turns back into none.
void FieldCodec<CallArgument>::Write(const CallArgument& v, nlohmann::json& out) {
    if (auto* i = std::get_if<int>(&v.value))
        out = *i;
    else if (auto* f = std::get_if<float>(&v.value))
        out = *f;
    else if (auto* s = std::get_if<std::string>(&v.value))
        out = *s;
    else
        out = nullptr;
}

}  // namespace engine
