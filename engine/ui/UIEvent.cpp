#include "engine/ui/UIEvent.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

bool PersistentCall::Invoke() const {
    Object* obj = target.get();
    if (obj == nullptr || method.empty()) return false;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        if (method == "SetActive") {
            go->SetActive(detail::ArgToBool(argument));
            return true;
        }
        go->SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
        return true;
    }
    if (auto* c = dynamic_cast<Component*>(obj)) return c->CallMethod(method, argument);
    return false;
}

std::string FieldCodec<PersistentCall>::Read(const nlohmann::json& v, PersistentCall& out, ReferenceResolver& resolver) {
    if (!v.is_object()) return "expected an object {\"target\", \"method\", \"arg\"}, got " + detail::JsonTypeName(v);
    PersistentCall call;
    if (auto t = v.find("target"); t != v.end()) {
        std::string e = FieldCodec<Ref<Object>>::Read(*t, call.target, resolver);
        if (!e.empty()) return "target: " + e;
    }
    auto m = v.find("method");
    if (m == v.end() || !m->is_string()) return "method: expected a method name";
    call.method = m->get<std::string>();
    if (auto a = v.find("arg"); a != v.end()) {
        if (a->is_boolean()) call.argument = a->get<bool>() ? 1 : 0;
        else if (a->is_number_integer()) call.argument = static_cast<int>(a->get<std::int64_t>());
        else if (a->is_number()) call.argument = static_cast<float>(a->get<double>());
        else if (a->is_string()) call.argument = a->get<std::string>();
        else if (!a->is_null()) return "arg: expected a bool, number or string, got " + detail::JsonTypeName(*a);
    }
    out = std::move(call);
    return {};
}

nlohmann::json FieldCodec<PersistentCall>::Write(const PersistentCall& v) {
    nlohmann::json j = {{"target", FieldCodec<Ref<Object>>::Write(v.target)}, {"method", v.method}};
    if (auto* i = std::get_if<int>(&v.argument)) j["arg"] = *i;
    else if (auto* f = std::get_if<float>(&v.argument)) j["arg"] = *f;
    else if (auto* s = std::get_if<std::string>(&v.argument)) j["arg"] = *s;
    return j;
}

void FieldCodec<PersistentCall>::Copy(const PersistentCall& src, PersistentCall& dst, const RefRemap& remap) {
    FieldCodec<Ref<Object>>::Copy(src.target, dst.target, remap);
    dst.method = src.method;
    dst.argument = src.argument;
}

}  // namespace engine
