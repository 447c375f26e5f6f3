#pragma once
#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"

namespace engine {
class Collider;
}

/// A volume under a trap (object name with "saveArea"): once armed, an alerted enemy touching it
/// stops and shoots at the hero instead of running on. Needs a trigger collider.
class SaveArea : public engine::Component {
public:
    bool start = false;  ///< Armed.

    /// Arms the volume; it stays armed.
    void activation();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

    static void Bind(engine::ClassInfo<SaveArea>& c);

private:
    void Contact(engine::Collider& other);
};
