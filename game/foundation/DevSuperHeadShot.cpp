#include "game/foundation/DevSuperHeadShot.h"

#include "engine/content/SceneManager.h"
#include "engine/core/Ref.h"
#include "engine/io/Prefs.h"
#include "engine/math/Numbers.h"
#include "game/foundation/setting/StaticSetting.h"

ENGINE_REGISTER_CLASS(DevSuperHeadShot)

using engine::io::Prefs;

namespace {
void Move(std::string_view key, int by) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + by);
    (void)Prefs::Save();  // best effort: storage logs a failure, and the change stays for the next save
}
// Seven significant digits, as the panel has always shown them (0.7, not 0.70000005).
std::string Shown(float v) { return engine::FormatNumber(v, "G7"); }
std::string Kills(std::string_view key) { return "Kills = " + std::to_string(Prefs::GetInt(key, 0)); }
}  // namespace

void DevSuperHeadShot::OnEnable() { Redraw(); }

void DevSuperHeadShot::Redraw() {
    ReflectionObj = {Kills(StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY),
                     "Speed = " + Shown(StaticSetting::SuperHeadShotGetMoveSpeedForReflaction())};
    CircleObj = {Kills(StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY),
                 "Speed = " + Shown(StaticSetting::SuperHeadShotGetMoveSpeedForCircle())};
    TweenObj = {Kills(StaticSetting::SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY),
                "Wait = " + Shown(StaticSetting::SuperHeadShotGetDurationForTween())};
}

void DevSuperHeadShot::ReflactionMinus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY, -5), Redraw(); }
void DevSuperHeadShot::ReflactionPlus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_REFLECTION_KEY, 5), Redraw(); }
void DevSuperHeadShot::CircleMinus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY, -5), Redraw(); }
void DevSuperHeadShot::CirclePlus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_CIRCLE_KEY, 5), Redraw(); }
void DevSuperHeadShot::TweenMinus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY, -5), Redraw(); }
void DevSuperHeadShot::TweenPlus() { Move(StaticSetting::SUPER_HEADSHOT_LOGIC_TWEENJUMP_KEY, 5), Redraw(); }

void DevSuperHeadShot::Restart() {
    // A developer button: a failed reload is logged and the current scene plays on.
    (void)engine::SceneManager::ReloadActiveScene();
}

DevMenuModel::Panel DevSuperHeadShot::Panel() {
    using M = DevMenuModel;
    engine::Ref<DevSuperHeadShot> self(this);
    M::Panel p{"Super headshot", {}};
    for (auto [row, field] :
         {std::pair{"ReflectionObj", &DevSuperHeadShot::ReflectionObj},
          std::pair{"CircleObj", &DevSuperHeadShot::CircleObj}, std::pair{"TweenObj", &DevSuperHeadShot::TweenObj}}) {
        auto member = field;  // a named copy: clang 14 cannot capture structured bindings
        p.controls.push_back(M::Label(std::string(row) + "/currentKill", [self, member] {
            return self ? (self.get()->*member).currentKill : std::string();
        }));
        p.controls.push_back(M::Label(std::string(row) + "/returnSpeed", [self, member] {
            return self ? (self.get()->*member).returnSpeed : std::string();
        }));
    }
    for (auto [name, call] :
         {std::pair{"ReflactionMinus", &DevSuperHeadShot::ReflactionMinus},
          std::pair{"ReflactionPlus", &DevSuperHeadShot::ReflactionPlus},
          std::pair{"CircleMinus", &DevSuperHeadShot::CircleMinus},
          std::pair{"CirclePlus", &DevSuperHeadShot::CirclePlus},
          std::pair{"TweenMinus", &DevSuperHeadShot::TweenMinus}, std::pair{"TweenPlus", &DevSuperHeadShot::TweenPlus},
          std::pair{"Restart", &DevSuperHeadShot::Restart}})
        p.controls.push_back(M::Button(name, [self, op = call] {
            if (self) (self.get()->*op)();
        }));
    return p;
}

void DevSuperHeadShot::Bind(engine::ClassInfo<DevSuperHeadShot>& c) {
    c.Method("ReflactionMinus", &DevSuperHeadShot::ReflactionMinus);
    c.Method("ReflactionPlus", &DevSuperHeadShot::ReflactionPlus);
    c.Method("CircleMinus", &DevSuperHeadShot::CircleMinus);
    c.Method("CirclePlus", &DevSuperHeadShot::CirclePlus);
    c.Method("TweenMinus", &DevSuperHeadShot::TweenMinus);
    c.Method("TweenPlus", &DevSuperHeadShot::TweenPlus);
    c.Method("Restart", &DevSuperHeadShot::Restart);
}
