// Not a test: the autopilot that wrote the touches of tests/data/bonus/*.input. It plays a bonus
// level as the runs play the program: from the start-up scene, on the runs' platform file
// (tests/data/local-hosts.json unless PILOT_PLATFORM names another), the consent answered by the
// input's clicks. Anything less (the level scene loaded by itself, the services' real hosts) plays
// another game: a recording that wins here then loses in the program. It drags onto the nearest
// living person each frame and writes the fixed lines of PILOT_INPUT followed by every touch it made
// to PILOT_OUT (merge and sort them by time). Its log gives the state hash each second, which a
// replay of the file in `sniper --headless --frames N` matches. Run it with
//   PILOT_LEVEL=8 PILOT_INPUT=... PILOT_OUT=... game_tests --gtest_also_run_disabled_tests
//       --gtest_filter=BonusPilot.*
// PILOT_MODE: hold (gatling, revolvers), cannon (press, aim, lift) or fps; PILOT_AIM_HEIGHT above the
// feet or PILOT_AIM_HEAD; PILOT_LINGER frames on a fallen target; PILOT_PAUSE_FROM / PILOT_RESUME: no
// finger down in between (the hero falls).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/math/DateTime.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Collider.h"
#include "game/campaign/GameController.h"
#include "game/campaign/HeroController.h"
#include "game/campaign/newEnemy/Human.h"
#include "game/foundation/EntitiesLocator.h"
#include "game/foundation/ChalengePopUpDescription.h"
#include "game/foundation/Save.h"
#include "game/foundation/SaveFile.h"
#include "game/weapons/Weapon/CannonWeapon.h"
#include "game/weapons/FPS/CameraControllFps.h"
#include "game/weapons/Weapon/PistolsWeapon.h"
#include "tests/platform/PlatformFixture.h"

namespace {
const char* Env(const char* n, const char* d = nullptr) {
    const char* v = std::getenv(n);
    return v ? v : d;
}
}  // namespace

class BonusPilot : public PlatformTest {};

TEST_F(BonusPilot, DISABLED_Record) {
    ASSERT_NE(Env("PILOT_LEVEL"), nullptr) << "PILOT_LEVEL, PILOT_INPUT and PILOT_OUT name the run";
    const int level = std::atoi(Env("PILOT_LEVEL"));
    Save save;
    save.currLevel = level;
    // Every challenge popup shown already, as the runs' seeds have it (no popup ahead of the bonus one).
    save.ShowPopanChalengeData.emplace();
    for (auto [at, type] : {std::pair{16, 1}, std::pair{11, 2}, std::pair{20, 3}}) {
        ChalengePopUpDescription popup;
        popup._showPopanInLevel = at;
        popup._typeChalenge = static_cast<ChalengeDataDescription::TypeChalange>(type);
        popup.ShowedFirst = true;
        save.ShowPopanChalengeData->push_back(popup);
    }
    ASSERT_TRUE(SaveFile::Write(save));
    // The day's reward already claimed, as the runs' data folders have it (no daily window first).
    engine::io::Prefs::SetString("LastClaimDate", "2026-01-01T00:00:00.0000000");
    engine::io::Prefs::SetInt("challenges_popup_last_level", level);
    // The program's clock: its fixed start instant, then simulated time.
    const std::int64_t start = engine::DateTime::Parse("2026-01-01T00:00:00Z")->ToUniversalTime().ticks();
    engine::DateTime::SetUtcClock([start] {
        return start + static_cast<std::int64_t>(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1e7);
    });
    ASSERT_EQ(platform::PlatformSettings::LoadFile(
                  Env("PILOT_PLATFORM", SNIPER_SOURCE_DIR "/tests/data/local-hosts.json"), settings_),
              "");
    Install();
    engine::ScriptedInput file;
    ASSERT_TRUE(file.LoadFile(Env("PILOT_INPUT")));
    harness_->Feed(std::move(file));
    ASSERT_TRUE(harness_->LoadScene(0));
    const double from = std::atof(Env("PILOT_FROM", "6.5")), until = std::atof(Env("PILOT_UNTIL", "40"));
    const double pauseFrom = std::atof(Env("PILOT_PAUSE_FROM", "1e9"));  // lift and wait for the hero's death
    const std::string mode = Env("PILOT_MODE", "hold");                  // hold, cannon, fps
    const float aimHeight = static_cast<float>(std::atof(Env("PILOT_AIM_HEIGHT", "1.15")));
    std::vector<std::string> lines;
    bool down = false, paused = false, resumed = false;
    float fx = 270, fy = 300;
    int settled = 0, waitFrames = 0;
    auto program = [&] { return harness_->framesRun(); };
    auto emit = [&](const char* what) {
        // what the file keeps is what the harness is fed
        fx = std::round(fx * 10) / 10, fy = std::round(fy * 10) / 10;
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.4f touch 0 %s %.1f %.1f", (program() + 0.5) / 60.0, what, fx, fy);
        lines.emplace_back(buf);
        engine::Input::FingerEvent ev = std::string(what) == "down" ? engine::Input::FingerEvent::Down
                                        : std::string(what) == "up" ? engine::Input::FingerEvent::Up
                                                                    : engine::Input::FingerEvent::Move;
        harness_->Touch(0, ev, {fx, fy});
    };
    double wonAt = -1;
    Human* current = nullptr;
    engine::Vector3 currentAt;
    int lingerFrames = 0;
    while (program() < until * 60) {
        const double t = program() / 60.0;
        GameController* gc = GameController::gameController.get();
        if (gc && gc->LevelWIN() && wonAt < 0) {
            wonAt = t;
            std::printf("WON at %.2f\n", t);
        }
        HeroController* hero = EntitiesLocator::Instance()->heroController.get();
        const bool heroDead = hero && hero->HeroDead();
        if (t >= from && wonAt < 0 && !heroDead) {
            if (t >= pauseFrom && !paused && !resumed) {
                paused = true;
                if (down) emit("up");
                down = false;
                std::printf("PAUSE at %.2f\n", t);
            }
            if (paused && !heroDead) {
                // resume once the hero was revived: the lose window is gone
                if (std::getenv("PILOT_RESUME") && t >= std::atof(Env("PILOT_RESUME"))) paused = false, resumed = true;
            }
            if (!paused) {
                engine::Camera* cam = engine::Camera::main();
                // the nearest living person by angle
                Human* best = nullptr;
                float bestErrX = 0, bestErrY = 0, bestA = 1e9f;
                if (cam)
                    for (Human* h : engine::Object::FindObjectsOfType<Human>()) {
                        if (h->IsDead() || !h->gameObject()->activeInHierarchy()) continue;
                        auto at = h->transform()->position() + engine::Vector3{0, aimHeight, 0};
                        // the head's collider when the person has one, else the highest collider
                        float top = -1e9f;
                        if (std::getenv("PILOT_AIM_HEAD"))
                            for (auto* c : h->gameObject()->GetComponentsInChildren<engine::Collider>(false)) {
                                if (!c->enabled() || c->isTrigger()) continue;
                                const auto b = c->bounds();
                                const bool head = c->gameObject()->name() == "head";
                                const float score = head ? 1e6f : b.center.y;
                                if (score > top) top = score, at = b.center;
                            }
                        const auto l = cam->transform()->InverseTransformDirection(at - cam->transform()->position());
                        const float ex = std::atan2(l.x, l.z) * 57.2958f;
                        const float ey = std::atan2(l.y, std::hypot(l.x, l.z)) * 57.2958f;
                        if (std::hypot(ex, ey) < bestA) {
                            bestA = std::hypot(ex, ey);
                            best = h, bestErrX = ex, bestErrY = ey;
                        }
                    }
                // Stay a while on a target that has just fallen: where the program kills it a little
                // later than the harness, the shots still go to it.
                if (lingerFrames > 0 && current && current != best && cam) {
                    --lingerFrames;
                    const auto l =
                        cam->transform()->InverseTransformDirection(currentAt - cam->transform()->position());
                    bestErrX = std::atan2(l.x, l.z) * 57.2958f;
                    bestErrY = std::atan2(l.y, std::hypot(l.x, l.z)) * 57.2958f;
                    bestA = std::hypot(bestErrX, bestErrY);
                    best = current;
                } else if (best) {
                    if (best != current) lingerFrames = std::atoi(Env("PILOT_LINGER", "0"));
                    current = best;
                    currentAt = best->transform()->position() + engine::Vector3{0, aimHeight, 0};
                }
                if (waitFrames > 0) {
                    --waitFrames;
                } else if (!down) {
                    // press where the drag has room toward the aim
                    fx = 270, fy = 480;
                    if (best && mode == "fps") fx = bestErrX < -2 ? 535 : bestErrX > 2 ? 5 : 270;
                    if (best) fy = bestErrY > 1 ? 100 : bestErrY < -1 ? 860 : 480;
                    emit("down");
                    down = true;
                    settled = 0;
                } else if (best) {
                    const float gain = 0.12f;
                    float nx = fx + gain * bestErrX * 540 / 5, ny = fy + gain * bestErrY * 960 / 5;
                    if ((mode == "fps" && (nx < 1 || nx > 539)) || ny < 1 || ny > 959) {
                        emit("up");
                        down = false;
                        waitFrames = 1;
                    } else {
                        fx = std::clamp(nx, 2.0f, 538.0f), fy = std::clamp(ny, 2.0f, 958.0f);
                        emit("move");
                        settled = bestA < 0.25f ? settled + 1 : 0;
                        bool lift = false;
                        if (mode == "cannon" && settled >= 8)
                            if (auto* c = engine::Object::FindObjectOfType<CannonWeapon>())
                                lift = c->gunState == IWeapon::GunStates::Fire;
                        if (mode == "hold") {
                            // the revolvers after a reload: a new press
                            if (auto* w = engine::Object::FindObjectOfType<PistolsWeapon>())
                                if (w->gunState == IWeapon::GunStates::Idle && t > from + 1) lift = true;
                        }
                        if (lift) {
                            emit("up");
                            down = false;
                            waitFrames = mode == "cannon" ? 50 : 2;
                        }
                    }
                }
            }
        } else if (down && (wonAt >= 0 || heroDead)) {
            emit("up");
            down = false;
        }
        harness_->StepFrames(1);
        if (program() % 60 == 0) {
            std::printf("t=%.0f", program() / 60.0);
            for (Human* h : engine::Object::FindObjectsOfType<Human>())
                std::printf(" %s:%d%s", h->gameObject()->name().c_str(), h->CurrHP(), h->IsDead() ? "x" : "");
            if (hero) std::printf(" hero:%d%s", hero->CurrHP(), heroDead ? "x" : "");
            if (GameController* g = GameController::gameController.get())
                std::printf(" popup=%d pause=%d tutor=%d", g->PopupWindowsBonusLevelIsOpen(), g->pause,
                            g->CanShowTutorForNewShop());
            std::printf(" down=%d f(%.0f,%.0f) hash=%016llx", down, fx, fy,
                        static_cast<unsigned long long>(harness_->StateHash()));
            std::printf("\n");
        }
    }
    // the fixed lines of the input, then the pilot's
    std::ifstream src(Env("PILOT_INPUT"));
    std::ofstream out(Env("PILOT_OUT"));
    std::string line;
    while (std::getline(src, line)) out << line << "\n";
    for (const auto& l : lines) out << l << "\n";
}
