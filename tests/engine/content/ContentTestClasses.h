#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Small classes the content tests place in scenes, templates and data assets.

/// A data asset with a number, a text and a reference to another asset.
class TestSkin : public engine::DataAsset {
public:
    float damage = 0;
    std::string title;
    engine::Ref<TestSkin> next;
    static void Bind(engine::ClassInfo<TestSkin>& c);
};

/// A component with one field of each kind content sets.
class TestWave : public engine::Component {
public:
    int typeWave = 0;
    float delay = 0;
    std::string label;
    std::vector<engine::Vector3> points;
    engine::Ref<engine::GameObject> target;  ///< An object in the same file.
    engine::Ref<TestWave> nextWaveManager;   ///< A component in the same file.
    engine::Ref<engine::GameObject> prefab;  ///< A template by resource path.
    engine::Ref<TestSkin> skin;              ///< A data asset by resource path.
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    static void Bind(engine::ClassInfo<TestWave>& c);
};

/// Counts its Awake and OnDestroy calls.
class TestProbe : public engine::Component {
public:
    static inline int awakes = 0;
    static inline int destroys = 0;
    void Awake() override { ++awakes; }
    void OnDestroy() override { ++destroys; }
};

/// What a registered loader makes of a ".wav" file.
class TestClip : public engine::Object {
public:
    std::size_t bytes = 0;
};
