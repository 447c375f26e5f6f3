#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/scripts/arcade/core/BuildSave.h"
#include "game/scripts/arcade/core/Buildings/ISaveBuildData.h"
#include "game/scripts/arcade/core/ResursData.h"

namespace engine {
class Animator;
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine
class ArcadeGameController;
class ArcadeSetting;
class HeroControllerArcade;
class ResursPartPools;

/// A stair or gate placed in the scene: "State_1" unbuilt with its price board, "State_2" built.
/// Paid like a site; keeps its own record.
class StayersOrGateBuilding : public engine::Component, public ISaveBuildData {
public:
    enum class TypeEnum : std::int32_t { stayer = 0, gate = 1 };

    TypeEnum Type = TypeEnum::gate;
    std::vector<ResursData> _resursNeed;  ///< The price still owed.
    std::string NameForDependens;         ///< Reported to the quest and unlock chains.
    engine::Ref<engine::RectTransform> _backGroundImage;
    engine::Ref<ResursPartPools> _poolResurse;
    engine::Ref<ArcadeSetting> _setting;
    engine::Ref<ArcadeGameController> _gc;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Animator> _animBuild;   ///< "State_2"'s animator.
    engine::Ref<engine::Animator> _animCanvas;  ///< The price canvas's animator.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Coroutine _waitCor;
    engine::Ref<engine::GameObject> _stage_1, _stage_2;
    bool _isComplited = false;
    bool _init = false;

    std::vector<ResursData>& ResursNeed() { return _resursNeed; }
    bool IsComplited() const { return _isComplited; }
    void SetIsComplited(bool v) { _isComplited = v; }

    void Start() override;

    void SetData(const std::vector<ResursData>& resursNeedType, bool isBuilded);
    /// One payment step from `hero`'s inventory.
    void GetResursToBuild(HeroControllerArcade& hero);
    void StartAnim();
    void StopAnim();
    void SaveBuildData() override;
    /// Fills `b` as the passage's record (kind stayerOrGate).
    void FillRecord(BuildSave& b) const;
    int PiecesInFlight() const { return _piecesInFlight; }

    static void Bind(engine::ClassInfo<StayersOrGateBuilding>& c);

private:
    void Init();
    void ShowStages();
    void CheckComplited();
    void Complite();
    engine::Routine StopAnimLater();
    int OwedTotal() const;
    int _piecesInFlight = 0;
};

/// The passage's paying zone.
class ColliderBuildStayerOrGate : public engine::Component {
public:
    engine::Ref<StayersOrGateBuilding> _stayerOrGate;
    engine::Ref<HeroControllerArcade> _hero;

    void Awake() override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<ColliderBuildStayerOrGate>& c);
};
