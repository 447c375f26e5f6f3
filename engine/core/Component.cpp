#include "engine/core/Component.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

using detail::W;

Component::Component() = default;

Component::~Component() {
    WorldAccess::UnregisterLive(this);
    WorldAccess::StopRoutinesOf(this);
    WorldAccess::CancelInvokesOf(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return gameObject_ ? gameObject_->name() : empty;
}

void Component::setName(std::string name) {
    if (gameObject_) gameObject_->setName(std::move(name));
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ ? gameObject_->tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return this->tag() == tag; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject_ == nullptr || !awoken_ || destroyed_) return;
    const bool live =
        gameObject_->activeInHierarchy_ && WorldAccess::IsLiveScene(gameObject_->scene_) && !gameObject_->destroying_;
    if (!live) return;
    if (enabled && !enabledState_) {
        WorldAccess::SetEnabledState(this, true);
        OnEnable();
    } else if (!enabled && enabledState_) {
        WorldAccess::SetEnabledState(this, false);
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy_ &&
           WorldAccess::IsLiveScene(gameObject_->scene_);
}

// ----- routines -----

Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    const bool live = gameObject_ != nullptr && gameObject_->activeInHierarchy_ &&
                      WorldAccess::IsLiveScene(gameObject_->scene_) && !gameObject_->destroying_ && !destroyed_;
    if (!live) {
        Log::Error("StartCoroutine: '" + name() + "' is inactive or not in a loaded scene; the routine does not start");
        return {};
    }
    auto& w = W();
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = routine.release();
    state->handle.promise().state = state.get();
    state->self = state;
    state->handle.promise().host = this;
    state->seq = w.nextSeq++;
    routines_.push_back(state);
    ++w.routineCount;
    detail::ResumeRoutine(state);
    return Coroutine(state);
}

void Component::StopCoroutine(const Coroutine& handle) {
    const auto& s = handle.state();
    if (!s || !s->handle || s->handle.promise().host != this) return;
    detail::StopRoutine(s);
}

void Component::StopAllCoroutines() { WorldAccess::StopRoutinesOf(this); }

// ----- calls by name -----

namespace {

// Unknown names are reported once per class and method in each world.
void ReportUnknownMethod(const Component& c, std::string_view method) {
    static std::set<std::string>& reported = *[] {
        auto* names = new std::set<std::string>();
        World::AddResetHook([names] { names->clear(); });
        return names;
    }();
    const ClassInfoBase* info = c.classInfo();
    std::string cls = info ? info->name() : std::string("unregistered class");
    std::string key = cls + "." + std::string(method);
    if (reported.insert(key).second) {
        Log::Error("Invoke: method " + key + " couldn't be called: it is not registered (on '" + c.name() + "')");
    }
}

void Schedule(Component* c, std::string_view method, float delay, float rate, std::vector<detail::InvokeEntry*>& list) {
    const ClassInfoBase* info = c->classInfo();
    const MethodInfo* m = info ? info->FindMethod(method) : nullptr;
    if (m == nullptr) {
        ReportUnknownMethod(*c, method);
        return;
    }
    auto& w = W();
    auto e = std::make_unique<detail::InvokeEntry>();
    e->target = c;
    e->method = std::string(method);
    e->info = m;
    e->due = w.time + std::max(0.0f, delay);
    e->rate = rate;
    e->seq = w.nextSeq++;
    list.push_back(e.get());
    w.invokes.push_back(std::move(e));
    std::push_heap(w.invokes.begin(), w.invokes.end(),
                   [](const auto& a, const auto& b) { return detail::LaterFirst(*a, *b); });
    ++w.invokeCount;
}

}  // namespace

void Component::Invoke(std::string_view method, float delaySeconds) {
    Schedule(this, method, delaySeconds, 0, invokes_);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatRateSeconds) {
    Schedule(this, method, delaySeconds, std::max(0.0f, repeatRateSeconds), invokes_);
}

void Component::CancelInvoke() { WorldAccess::CancelInvokesOf(this); }

void Component::CancelInvoke(std::string_view method) {
    auto& w = W();
    std::erase_if(invokes_, [&](detail::InvokeEntry* e) {
        if (e->method != method) return false;
        e->target = nullptr;
        --w.invokeCount;
        return true;
    });
}

bool Component::IsInvoking() const { return !invokes_.empty(); }

bool Component::IsInvoking(std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const detail::InvokeEntry* e) { return e->method == method; });
}

void Component::SendMessage(std::string_view method, const MethodArg& arg) const {
    if (gameObject_) gameObject_->SendMessage(method, arg);
}

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const ClassInfoBase* info = classInfo();
    return info != nullptr && info->Call(info->Cast(this), method, arg);
}

}  // namespace engine
