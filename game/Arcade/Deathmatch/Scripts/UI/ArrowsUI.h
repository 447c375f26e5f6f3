#pragma once
#include <map>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/Arcade/Deathmatch/Scripts/Managers/EnemyManager.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace Deathmatch {

/// Off-screen arrows: one per roster entry, shown at the screen edge for a bot outside the view,
/// fading and shrinking with its distance beyond the edge, turned by the bot's heading.
class ArrowsUI : public engine::Component {
public:
    struct Arrow {
        engine::Ref<engine::Transform> arrowTrnsfrm;
        engine::Ref<engine::Image> arrowImage;
    };

    engine::Ref<engine::GameObject> arrowPrefab;
    std::map<const EnemyManager::EnemyData*, Arrow> arrowDict;
    std::vector<const EnemyManager::EnemyData*> arrowOrder;  ///< Creation order, for the frame loop.
    float verticalDistanceMultiplier = 1;
    engine::Ref<engine::Transform> canvasTrnsfrm;
    float aspectRatio = 1;  ///< Not read.
    engine::Ref<engine::Camera> mainCamera;

    /// An arrow's alpha and scale for a viewport point (x, y) off the screen.
    struct Placement {
        float alpha = 0;
        float scale = 1;
    };
    static Placement PlaceFor(float x, float y, float verticalDistanceMultiplier);

    void Start() override;
    void Update() override;
    void CheckNewEnemys();
    static void ChangeAlpha(float alpha, engine::Image* image);

    static void Bind(engine::ClassInfo<ArrowsUI>& c);
};

}  // namespace Deathmatch
