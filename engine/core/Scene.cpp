#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::string path, Kind kind)
    : name_(std::move(name)), buildIndex_(buildIndex), path_(std::move(path)), kind_(kind) {}

Scene::~Scene() {
    live_ = false;
    WorldAccess::DeleteSceneObjects(this);
}

void Scene::AddRoot(GameObject* go) {
    go->transform_->siblingSlot_ = static_cast<int>(roots_.size());
    roots_.push_back(go);
}

void Scene::RemoveRoot(GameObject* go) {
    Transform* t = go->transform_;
    const auto slot = static_cast<std::size_t>(t->siblingSlot_);
    t->siblingSlot_ = -1;
    if (slot < roots_.size() && roots_[slot] == go) {
        roots_[slot] = nullptr;
        ++rootHoles_;
        // Bound the holes a scene that is never read can pile up.
        if (rootHoles_ > 64 && static_cast<std::size_t>(rootHoles_) * 2 > roots_.size()) CompactRoots();
    }
}

void Scene::CompactRoots() const {
    std::size_t out = 0;
    for (GameObject* g : roots_) {
        if (g == nullptr) continue;
        g->transform_->siblingSlot_ = static_cast<int>(out);
        roots_[out++] = g;
    }
    roots_.resize(out);
    rootHoles_ = 0;
}

}  // namespace engine
