#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/internal/WorldState.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, std::string path, Kind kind)
    : name_(std::move(name)), buildIndex_(buildIndex), path_(std::move(path)), kind_(kind) {}

Scene::~Scene() {
    live_ = false;
    WorldAccess::DeleteSceneObjects(this);
}

}  // namespace engine
