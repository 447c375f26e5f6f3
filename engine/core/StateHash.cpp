#include "engine/core/StateHash.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

void Fnv1a64::Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h_ ^= p[i];
        h_ *= kPrime;
    }
}

void Fnv1a64::F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U32(bits);
}

void Fnv1a64::F64(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    U64(bits);
}

namespace {

struct ModuleHook {
    std::uint64_t id;
    std::string module;
    std::function<void(Fnv1a64&)> fn;
};

std::vector<ModuleHook>& moduleHooks() {
    static std::vector<ModuleHook> hooks;
    return hooks;
}

// Fields only the window reads: (class name, field name), looked up along the class's lineage.
std::vector<std::pair<std::string, std::string>>& leftOut() {
    static std::vector<std::pair<std::string, std::string>> fields;
    return fields;
}

bool IsLeftOut(const ClassInfoBase& info, const std::string& field) {
    if (leftOut().empty()) return false;
    for (const std::string& c : info.lineage())
        for (const auto& [cls, name] : leftOut())
            if (name == field && cls == c) return true;
    return false;
}

void HashVector(Fnv1a64& h, Vector3 v) {
    h.F32(v.x);
    h.F32(v.y);
    h.F32(v.z);
}

void HashText(Fnv1a64& h, const std::string& s) { h.Str(s.data(), s.size()); }

// Class name, enabled flag and every registered field as its content JSON (references as paths).
void HashComponent(Fnv1a64& h, const Component& c) {
    const ClassInfoBase* info = c.classInfo();
    HashText(h, info != nullptr ? info->name() : detail::ShortTypeName(typeid(c)));
    h.U32(c.enabled() ? 1u : 0u);
    if (info == nullptr) return;
    const void* self = info->Cast(&c);
    const auto fields = info->fields();
    auto hashed = [info](const FieldInfo& f) { return !IsLeftOut(*info, f.name); };
    h.U32(static_cast<std::uint32_t>(std::count_if(fields.begin(), fields.end(), hashed)));
    for (const FieldInfo& f : fields) {
        if (!hashed(f)) continue;
        HashText(h, f.name);
        // A text field may hold outside bytes that are not UTF-8 (typed or fetched text).
        HashText(h, f.write(self).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

void HashObject(Fnv1a64& h, const GameObject& go) {
    HashText(h, go.name());
    HashText(h, go.tag());
    h.U32(static_cast<std::uint32_t>(go.layer()));
    h.U32(go.activeSelf() ? 1u : 0u);
    h.U32(go.activeInHierarchy() ? 1u : 0u);
    h.U32(go.isStatic() ? 1u : 0u);
    h.U32(static_cast<std::uint32_t>(go.componentCount()));
    for (int i = 0; i < go.componentCount(); ++i) HashComponent(h, *go.componentAt(i));
    const Transform* t = go.transform();
    HashVector(h, t->position());
    const Quaternion q = t->rotation();
    h.F32(q.x);
    h.F32(q.y);
    h.F32(q.z);
    h.F32(q.w);
    HashVector(h, t->lossyScale());
    h.U32(static_cast<std::uint32_t>(t->childCount()));
    for (const Transform* c : t->children()) HashObject(h, *c->gameObject());
}

}  // namespace

void LeaveOutOfStateHash(std::string_view className, std::string_view field) {
    leftOut().emplace_back(className, field);
}

std::uint64_t StateHash() {
    Fnv1a64 h;
    for (const Scene* s : World::loadedScenes()) {
        h.U32(static_cast<std::uint32_t>(s->rootCount()));
        for (const GameObject* r : s->roots()) HashObject(h, *r);
    }
    const Random::State rs = Random::state();
    h.U32(rs.s0);
    h.U32(rs.s1);
    h.U32(rs.s2);
    h.U32(rs.s3);
    h.F32(Time::time());
    h.F32(Time::unscaledTime());
    h.U32(static_cast<std::uint32_t>(Time::frameCount()));
    h.F32(Time::timeScale());
    h.F32(Time::fixedDeltaTime());
    const World::PendingCounts p = World::pending();
    h.U32(static_cast<std::uint32_t>(p.routines));
    h.U32(static_cast<std::uint32_t>(p.delayedCalls));
    h.U32(static_cast<std::uint32_t>(p.delayedDestroys));
    for (double due : World::pendingDueTimes()) h.F64(due);
    for (const ModuleHook& m : moduleHooks()) {
        h.Str(m.module.data(), m.module.size());
        m.fn(h);
    }
    return h.value();
}

std::uint64_t AddStateHashHook(std::string_view module, std::function<void(Fnv1a64&)> fn) {
    static std::uint64_t next = 0;
    moduleHooks().push_back({++next, std::string(module), std::move(fn)});
    return next;
}

std::vector<std::string> StateHashModules() {
    std::vector<std::string> names;
    for (const ModuleHook& m : moduleHooks()) names.push_back(m.module);
    return names;
}

void RemoveStateHashHook(std::uint64_t id) {
    std::erase_if(moduleHooks(), [id](const ModuleHook& m) { return m.id == id; });
}

}  // namespace engine
