#include "game/foundation/AdSubscription.h"

#include <utility>

namespace {
void RunNewestFirst(const std::vector<std::function<void()>>& removers) {
    for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
}
}  // namespace

AdSubscription::AdSubscription() = default;

AdSubscription::~AdSubscription() {
    if (removers_) RunNewestFirst(*std::exchange(removers_, nullptr));
}

AdSubscription::AdSubscription(AdSubscription&& other) noexcept : removers_(std::move(other.removers_)) {}

AdSubscription& AdSubscription::operator=(AdSubscription&& other) noexcept {
    if (this != &other) {
        Reset();
        removers_ = std::move(other.removers_);
    }
    return *this;
}

void AdSubscription::Add(std::function<void()> remove) {
    if (!removers_) removers_ = std::make_shared<Removers>();
    removers_->push_back(std::move(remove));
}

AdSubscription& AdSubscription::operator+=(AdSubscription&& other) {
    if (this == &other || !other.removers_) return *this;
    for (auto& remove : *other.removers_) Add(std::move(remove));
    other.removers_.reset();
    return *this;
}

std::function<void(AdSubscription&&)> AdSubscription::Later() {
    if (!removers_) removers_ = std::make_shared<Removers>();
    std::weak_ptr<Removers> weak = removers_;
    return [weak](AdSubscription&& more) {
        const std::shared_ptr<Removers> list = weak.lock();
        if (!list) {
            more.Reset();
            return;
        }
        if (!more.removers_) return;
        for (auto& remove : *more.removers_) list->push_back(std::move(remove));
        more.removers_.reset();
    };
}

void AdSubscription::Reset() {
    // The list is dropped before it runs: a handle from Later taken before the reset adds nothing
    // any more, and a remover that resets this subscription again finds it empty.
    if (removers_) RunNewestFirst(*std::exchange(removers_, nullptr));
}
