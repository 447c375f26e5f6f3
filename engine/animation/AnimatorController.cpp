/*
 * Builds a checked AnimatorController from JSON and gives up at the first problem, with a message
 * that says where it lies. FromText parses the text and hands the document to FromJson, which
 * reads the parameters, then each layer in turn. Names are turned into list indices while loading,
 * so whatever a name refers to has to be read first: parameters before conditions and speed
 * parameters, and a layer's states before its transitions. The file-local helpers report through
 * an error string, empty on success, and FromJson wraps that string in a Damaged failure. The Find
 * methods serve the loader for both lookups and duplicate checks.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

namespace engine {

namespace {

using ControllerResult = Result<std::unique_ptr<AnimatorController>>;

// A missing key counts as success and leaves `out` alone, so the initial values in the structs act
// as the format's defaults. `error` is written only on failure, with `at` in front to say where
// the value sits.
bool ReadNumber(const nlohmann::json& o, const char* key, float& out, std::string& error, const std::string& at) {
    if (!o.contains(key)) return true;
    // The finite test runs on the value after narrowing to float: 1e300 is a valid JSON number but
    // becomes infinity here, and is refused with the same message as text would be.
    if (!o[key].is_number() || !std::isfinite(o[key].get<float>())) {
        error = at + "\"" + key + "\" must be a number";
        return false;
    }
    out = o[key].get<float>();
    return true;
}

bool ReadBool(const nlohmann::json& o, const char* key, bool& out, std::string& error, const std::string& at) {
    if (!o.contains(key)) return true;
    if (!o[key].is_boolean()) {
        error = at + "\"" + key + "\" must be true or false";
        return false;
    }
    out = o[key].get<bool>();
    return true;
}

// Fills `out` and returns an empty string, or returns the reason for refusal. The parameter must
// be resolved first, because its type decides both the default mode and which modes are allowed.
std::string ReadCondition(const nlohmann::json& c, const AnimatorController& ctl, AnimatorCondition& out) {
    if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string())
        return "a condition is {\"parameter\": name, \"mode\": ..., \"threshold\": n}";
    const std::string name = c["parameter"].get<std::string>();
    // The condition keeps an index and not the name, so reordering or removing entries of
    // `parameters` after loading would make it test another parameter.
    out.parameter = ctl.FindParameter(name);
    if (out.parameter < 0) return "unknown parameter '" + name + "'";
    const auto type = ctl.parameters[static_cast<std::size_t>(out.parameter)].type;
    // Without a "mode", a bool or trigger gets "if" and a number gets "equals". A condition that
    // only names a float parameter therefore tests it against the threshold's default of 0.
    std::string mode = c.value("mode", std::string(type == AnimatorControllerParameterType::Bool ||
                                                           type == AnimatorControllerParameterType::Trigger
                                                       ? "if"
                                                       : "equals"));
    static const std::pair<const char*, AnimatorCondition::Mode> modes[] = {
        {"if", AnimatorCondition::Mode::If},           {"ifNot", AnimatorCondition::Mode::IfNot},
        {"greater", AnimatorCondition::Mode::Greater}, {"less", AnimatorCondition::Mode::Less},
        {"equals", AnimatorCondition::Mode::Equals},   {"notEqual", AnimatorCondition::Mode::NotEqual}};
    bool known = false;
    for (const auto& [text, m] : modes) {
        if (mode == text) {
            out.mode = m;
            known = true;
        }
    }
    if (!known) return "unknown mode '" + mode + "' (if, ifNot, greater, less, equals, notEqual)";
    const bool flag = out.mode == AnimatorCondition::Mode::If || out.mode == AnimatorCondition::Mode::IfNot;
    const bool flagType =
        type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
    // If and IfNot belong to bools and triggers, the other four modes to numbers. "greater" on a
    // bool gives flag = false and flagType = true, so it is refused.
    if (flag != flagType) return "mode '" + mode + "' does not fit parameter '" + name + "'";
    // IfNot has passed the check above for a trigger, as triggers count as flags there, so it
    // needs this refusal of its own.
    if (type == AnimatorControllerParameterType::Trigger && out.mode == AnimatorCondition::Mode::IfNot)
        return "a trigger is tested with mode 'if' only";
    std::string e;
    if (!ReadNumber(c, "threshold", out.threshold, e, "")) return e;
    return {};
}

// `layer` must already hold all its states, since the destination is looked up in it and stored as
// an index. Destinations are thus limited to the same layer.
std::string ReadTransition(const nlohmann::json& t, const AnimatorController& ctl, const AnimatorControllerLayer& layer,
                           AnimatorTransition& out) {
    if (!t.is_object() || !t.contains("to") || !t["to"].is_string())
        return "a transition needs a destination state \"to\"";
    const std::string to = t["to"].get<std::string>();
    out.destination = layer.FindState(to);
    if (out.destination < 0) return "unknown destination state '" + to + "'";
    std::string e;
    // The chain stops at the first failing read, so `e` holds exactly one message. Keys that are
    // left out keep the defaults of AnimatorTransition.
    if (!ReadBool(t, "hasExitTime", out.hasExitTime, e, "") || !ReadNumber(t, "exitTime", out.exitTime, e, "") ||
        !ReadNumber(t, "duration", out.duration, e, "") || !ReadNumber(t, "offset", out.offset, e, "") ||
        !ReadBool(t, "canTransitionToSelf", out.canTransitionToSelf, e, ""))
        return e;
    if (out.duration < 0) return "\"duration\" must be 0 or more seconds";
    if (t.contains("conditions")) {
        if (!t["conditions"].is_array()) return "\"conditions\" must be a list";
        for (std::size_t i = 0; i < t["conditions"].size(); ++i) {
            AnimatorCondition c;
            e = ReadCondition(t["conditions"][i], ctl, c);
            if (!e.empty()) return "condition " + std::to_string(i) + ": " + e;
            out.conditions.push_back(c);
        }
    }
    // An empty condition list is met at all times, so without an exit time such a transition would
    // have nothing to wait for.
    if (out.conditions.empty() && !out.hasExitTime) return "a transition needs conditions or an exit time";
    return {};
}

// Appends in file order, which matters because transitions are tried in order. Messages nest from
// the outside in, for example "layer 'Base': state 'Run': transition 0: condition 1: unknown
// parameter 'Speed'".
std::string ReadTransitions(const nlohmann::json& list, const AnimatorController& ctl,
                            const AnimatorControllerLayer& layer, std::vector<AnimatorTransition>& out,
                            const std::string& at) {
    if (!list.is_array()) return at + "transitions must be a list";
    for (std::size_t i = 0; i < list.size(); ++i) {
        AnimatorTransition t;
        std::string e = ReadTransition(list[i], ctl, layer, t);
        if (!e.empty()) return at + "transition " + std::to_string(i) + ": " + e;
        out.push_back(std::move(t));
    }
    return {};
}

}  // namespace

// Linear search with an exact, case-sensitive match that returns the first hit. FromJson refuses
// duplicate names, so in a loaded layer the first hit is the only one.
int AnimatorControllerLayer::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

ControllerResult AnimatorController::FromText(std::string_view text, const std::string& where) {
    // With exceptions switched off, the parser returns a discarded value on bad syntax instead of
    // throwing, and the next line turns that into an ordinary failure.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return Fail(ErrorCode::Damaged, where + ": not valid JSON");
    return FromJson(j, where);
}

ControllerResult AnimatorController::FromJson(const nlohmann::json& j, const std::string& where) {
    auto fail = [&where](const std::string& m) { return Fail(ErrorCode::Damaged, where + ": " + m); };
    if (!j.is_object()) return fail("a controller is a JSON object {\"parameters\", \"layers\"}");
    // The controller stays owned here until the end, so an early return destroys the half-built
    // object and callers receive either a complete controller or an error.
    auto ctl = std::make_unique<AnimatorController>();
    std::string e;

    if (j.contains("parameters")) {
        if (!j["parameters"].is_array()) return fail("\"parameters\" must be a list");
        for (const nlohmann::json& p : j["parameters"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("type") ||
                !p["type"].is_string())
                return fail("a parameter is {\"name\": text, \"type\": \"bool\" | \"int\" | \"float\" | \"trigger\"}");
            AnimatorControllerParameter par;
            par.name = p["name"].get<std::string>();
            const std::string at = "parameter '" + par.name + "': ";
            const std::string type = p["type"].get<std::string>();
            // The search covers only the parameters stored so far, so it must come before the
            // push_back below or each parameter would find itself.
            if (ctl->FindParameter(par.name) >= 0) return fail(at + "declared twice");
            if (type == "float") {
                par.type = AnimatorControllerParameterType::Float;
                if (!ReadNumber(p, "default", par.defaultFloat, e, at)) return fail(e);
            } else if (type == "int") {
                par.type = AnimatorControllerParameterType::Int;
                // Tested before value() converts, because the conversion to int would quietly turn
                // 2.7 into 2. A literal such as 2.0 is refused too, as the parser stores it as a
                // floating-point number.
                if (p.contains("default") && !p["default"].is_number_integer())
                    return fail(at + "\"default\" must be a whole number");
                par.defaultInt = p.value("default", 0);
            } else if (type == "bool") {
                par.type = AnimatorControllerParameterType::Bool;
                if (!ReadBool(p, "default", par.defaultBool, e, at)) return fail(e);
            } else if (type == "trigger") {
                // A "default" given for a trigger is not read.
                par.type = AnimatorControllerParameterType::Trigger;
            } else {
                return fail(at + "unknown type '" + type + "' (bool, int, float, trigger)");
            }
            ctl->parameters.push_back(std::move(par));
        }
    }

    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        return fail("\"layers\" must list at least one layer");
    for (const nlohmann::json& l : j["layers"]) {
        if (!l.is_object() || !l.contains("name") || !l["name"].is_string()) return fail("a layer needs a \"name\"");
        AnimatorControllerLayer layer;
        layer.name = l["name"].get<std::string>();
        const std::string at = "layer '" + layer.name + "': ";
        if (ctl->FindLayer(layer.name) >= 0) return fail(at + "declared twice");
        if (!ReadNumber(l, "weight", layer.defaultWeight, e, at)) return fail(e);
        // The first layer has weight 1 whatever the file says, though a "weight" that is not a
        // number has already been refused above. `layers` is still empty here because the layer is
        // added only at the end of the loop body.
        if (ctl->layers.empty()) layer.defaultWeight = 1.0f;
        if (l.contains("blending")) {
            const std::string b = l["blending"].is_string() ? l["blending"].get<std::string>() : "";
            if (b == "override")
                layer.blending = LayerBlending::Override;
            else if (b == "additive")
                layer.blending = LayerBlending::Additive;
            else
                return fail(at + "\"blending\" must be \"override\" or \"additive\"");
        }
        if (!l.contains("states") || !l["states"].is_array() || l["states"].empty())
            return fail(at + "\"states\" must list at least one state");
        // States first, so transitions can name states declared after them.
        for (const nlohmann::json& s : l["states"]) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string())
                return fail(at + "a state needs a \"name\"");
            AnimatorState state;
            state.name = s["name"].get<std::string>();
            const std::string sat = at + "state '" + state.name + "': ";
            if (layer.FindState(state.name) >= 0) return fail(sat + "declared twice");
            if (!ReadNumber(s, "length", state.length, e, sat) || !ReadNumber(s, "speed", state.speed, e, sat) ||
                !ReadBool(s, "loop", state.loop, e, sat))
                return fail(e);
            // ReadNumber lets 0 and negative lengths through, so the range is checked here. A
            // state without "length" passes with its default of 1 second.
            if (!(state.length > 0)) return fail(sat + "\"length\" must be above 0 seconds");
            if (s.contains("speedParameter")) {
                const std::string name = s["speedParameter"].is_string() ? s["speedParameter"].get<std::string>() : "";
                // All parameters are loaded by now, so a miss means the name is unknown. The index
                // is tested before it is used to look up the type; the order of the two tests must
                // stay.
                state.speedParameter = ctl->FindParameter(name);
                if (state.speedParameter < 0 || ctl->parameters[static_cast<std::size_t>(state.speedParameter)].type !=
                                                    AnimatorControllerParameterType::Float)
                    return fail(sat + "\"speedParameter\" must name a float parameter");
            }
            if (s.contains("events")) {
                e = AnimationClip::ReadEvents(s["events"], state.events);
                if (!e.empty()) return fail(sat + e);
            }
            if (s.contains("curves")) {
                e = ClipCurve::ReadCurves(s["curves"], state.curves);
                if (!e.empty()) return fail(sat + e);
            }
            // Only the form is checked: no model is at hand during loading, so a name that matches
            // no clip is not noticed here.
            if (s.contains("motion")) {
                if (!s["motion"].is_string() || s["motion"].get<std::string>().empty())
                    return fail(sat + "\"motion\" must name a clip of the animated model");
                state.motion = s["motion"].get<std::string>();
            }
            if (s.contains("behaviours")) {
                if (!s["behaviours"].is_array()) return fail(sat + "\"behaviours\" must be a list");
                // A behaviour may be a bare class name, which leaves `fields` an empty object, or
                // an object whose "fields" are copied without a look inside. Neither form checks
                // that the class is registered.
                for (const nlohmann::json& b : s["behaviours"]) {
                    AnimatorBehaviourDesc d;
                    if (b.is_string()) {
                        d.type = b.get<std::string>();
                    } else if (b.is_object() && b.contains("type") && b["type"].is_string()) {
                        d.type = b["type"].get<std::string>();
                        if (b.contains("fields")) d.fields = b["fields"];
                    } else {
                        return fail(sat + "a behaviour is a class name or {\"type\": name, \"fields\": {...}}");
                    }
                    state.behaviours.push_back(std::move(d));
                }
            }
            layer.states.push_back(std::move(state));
        }
        // Second pass over the same JSON list. Index i matches in both lists because the first
        // pass either adds one state per entry or fails as a whole; skipping an entry there would
        // attach transitions to the wrong state.
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            const nlohmann::json& s = l["states"][i];
            if (!s.contains("transitions")) continue;
            e = ReadTransitions(s["transitions"], *ctl, layer, layer.states[i].transitions,
                                at + "state '" + layer.states[i].name + "': ");
            if (!e.empty()) return fail(e);
        }
        if (l.contains("anyState")) {
            e = ReadTransitions(l["anyState"], *ctl, layer, layer.anyStateTransitions, at + "any state: ");
            if (!e.empty()) return fail(e);
        }
        // Left out, the default stays at index 0, the first state listed, which exists because an
        // empty "states" list was refused above.
        if (l.contains("defaultState")) {
            const std::string name = l["defaultState"].is_string() ? l["defaultState"].get<std::string>() : "";
            layer.defaultState = layer.FindState(name);
            if (layer.defaultState < 0) return fail(at + "\"defaultState\" names no state of the layer");
        }
        ctl->layers.push_back(std::move(layer));
    }
    return ctl;
}

}  // namespace engine
