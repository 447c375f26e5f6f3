// Windows laid out on a small and a tall phone: no two texts or buttons on top of each other,
// the list inside its window, and every button answers a tap on its centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/UI/ChalangeWindowsUi.h"
#include "game/foundation/SaveFile.h"
#include "tests/game/UI/ShellFixture.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using Type = ChalengeDataDescription::TypeChalange;

struct PhoneScreen {
    int width, height;
};
constexpr PhoneScreen kScreens[] = {{540, 960}, {1080, 2340}};

struct Box {
    std::string path;
    engine::GameObject* object;
    float xmin, ymin, xmax, ymax;
};

std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t != nullptr; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

Box BoxOf(engine::GameObject* go) {
    const auto c = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {PathOf(go), go, c[0].x, c[0].y, c[2].x, c[2].y};
}

bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::Transform* t = b->transform()->parent(); t != nullptr; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

/// The drawn texts (not empty) and the buttons under `root`, in screen pixels.
std::vector<Box> TextsAndButtons(engine::GameObject* root) {
    std::vector<Box> out;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>(false))
        if (!text->text.empty() && text->isActiveAndEnabled()) out.push_back(BoxOf(text->gameObject()));
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(false))
        if (button->isActiveAndEnabled()) out.push_back(BoxOf(button->gameObject()));
    return out;
}

/// "a over b" for each pair that shares area, a button and its own label aside.
std::vector<std::string> Overlaps(const std::vector<Box>& boxes) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.object == b.object || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
            const bool apart = a.xmax <= b.xmin + 0.5f || b.xmax <= a.xmin + 0.5f || a.ymax <= b.ymin + 0.5f ||
                               b.ymax <= a.ymin + 0.5f;
            if (!apart) out.push_back(a.path + " over " + b.path);
        }
    return out;
}

bool Inside(const Box& in, const Box& out) {
    return in.xmin >= out.xmin - 0.5f && in.xmax <= out.xmax + 0.5f && in.ymin >= out.ymin - 0.5f &&
           in.ymax <= out.ymax + 0.5f;
}

class WindowLayout : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The level canvas's scaler: 1080 wide, matched by width.
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0;
    }
    void LayOut(PhoneScreen s) {
        engine::Screen::SetResolution(s.width, s.height);
        h.StepFrames(1);
    }
    /// The button that takes a tap at the centre of `button`, or null.
    static engine::Button* ButtonHitAtCentre(const engine::GameObject* button) {
        const Box b = BoxOf(const_cast<engine::GameObject*>(button));
        const auto hits = engine::EventSystem::current()->RaycastAll({(b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2});
        if (hits.empty()) return nullptr;
        for (const engine::Transform* t = hits.front().gameObject->transform(); t != nullptr; t = t->parent())
            if (auto* hit = t->gameObject()->GetComponent<engine::Button>()) return hit;
        return nullptr;
    }
};

// Every slot open and every slot locked: the list fits inside the window and
// clear of the footer, nothing is drawn over anything else, and each button takes a tap on its
// centre (the bottom shadow once lay over the arena's START).
TEST_F(WindowLayout, TheChallengeWindowFitsAndEveryButtonAnswers) {
    auto windowTemplate = engine::Resources::Load<engine::GameObject>("prebaf/UI/Chalange/CHALANGE");
    ASSERT_TRUE(windowTemplate);
    h.StepFrames(1);  // the level controller reads the remote switches
    for (const bool open : {true, false}) {
        auto& save = gc->_saveGame;
        save.CurveBulletDataChalange.emplace();
        save.ShooterDataChalange.emplace();
        save.DeathMatchDataChalange.emplace();
        save.CurveBulletDataChalange->emplace_back(1, 16, Type::Curve_bullet, "x");
        save.ShooterDataChalange->emplace_back(0, 11, Type::Shooter, "empty");
        save.DeathMatchDataChalange->emplace_back(0, 20, Type::DeathMatch, "empty");
        gc->CurrLevel() = open ? 25 : 5;
        engine::GameObject* window = engine::Object::Instantiate(windowTemplate.get(), canvasObject->transform());
        for (const PhoneScreen s : kScreens) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + (open ? " open" : " locked"));
            LayOut(s);
            const std::vector<Box> boxes = TextsAndButtons(window);
            for (const std::string& o : Overlaps(boxes)) ADD_FAILURE() << o;
            const Box body = BoxOf(h.Find("Canvas/CHALANGE(Clone)/Body"));
            const Box viewport = BoxOf(h.Find("Canvas/CHALANGE(Clone)/Body/Scroll/Viewport"));
            const float scale = static_cast<float>(s.width) / 1080;
            EXPECT_GE(body.ymin, 150 * scale) << "under the footer";
            EXPECT_LE(body.ymax, s.height - 150 * scale) << "under the lobby's counters";
            for (const char* slot : {"CurveBullet", "Shooter", "DeathMatch"}) {
                engine::GameObject* go =
                    h.Find(std::string("Canvas/CHALANGE(Clone)/Body/Scroll/Viewport/Content/") + slot);
                if (go->activeInHierarchy()) {
                    EXPECT_TRUE(Inside(BoxOf(go), viewport)) << slot << " runs past the list";
                }
            }
            int buttons = 0;
            for (engine::Button* button : window->GetComponentsInChildren<engine::Button>(false)) {
                ++buttons;
                EXPECT_EQ(ButtonHitAtCentre(button->gameObject()), button) << PathOf(button->gameObject());
            }
            EXPECT_EQ(buttons, gc->DeathMatchOn() ? 4 : 3) << "the close and a start per shown slot";
        }
        engine::Object::DestroyImmediate(window);
    }
}

// The level canvas of shipped scenes, each screen with what it shows at once: the lobby after a
// restart (the skip button under the contract strip), the win window's cards, the scope with all
// three loot counters, and the curve level's exit beside the counters and the O and R buttons.
class LevelScreens : public PlatformTest {
protected:
    engine::GameObject* Part(const std::string& path) {
        engine::GameObject* go = harness_->Find("Canvas/" + path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    void Show(std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            if (engine::GameObject* go = Part(path)) go->SetActive(true);
    }
    std::vector<Box> Drawn(std::initializer_list<const char*> paths) {
        std::vector<Box> out;
        for (const char* path : paths)
            if (engine::GameObject* go = Part(path))
                for (const Box& b : TextsAndButtons(go)) out.push_back(b);
        return out;
    }
};

TEST_F(LevelScreens, NoTextOrButtonLiesOverAnother) {
    struct Case {
        const char* scene;
        const char* screen;
        std::initializer_list<const char*> shown;
    };
    const Case cases[] = {
        {"level_3",
         "lobby after a restart",
         {"WANTED_window", "SkipLevel", "MONEY_count", "MONEY_2_count", "OPTIONS_Button", "RELOAD_Button",
          "RightButtons"}},
        {"level_3",
         "win window",
         {"WIN_window", "WIN_window/Down_X/Free", "CARD_win_count", "MONEY_count", "MONEY_2_count"}},
        {"level_3",
         "scope",
         {"Scope_UI", "shotWindows/Targets_icons", "LootMoneyUI/CounterPanel", "LootGoldUI/CounterPanel",
          "LootCardUI/CounterPanel", "RELOAD_Button"}},
        {"level_curve_1",
         "curve lobby",
         {"SlowBulletExit", "MONEY_count", "MONEY_2_count", "OPTIONS_Button", "RELOAD_Button"}},
    };
    Install();
    Save save;
    save.currLevel = 3;
    ASSERT_TRUE(SaveFile::Write(save));
    for (const Case& c : cases) {
        for (const PhoneScreen s : kScreens) {
            SCOPED_TRACE(std::string(c.scene) + " " + c.screen + " " + std::to_string(s.width) + "x" +
                         std::to_string(s.height));
            engine::Screen::SetResolution(s.width, s.height);
            ASSERT_TRUE(engine::SceneManager::LoadScene(c.scene));
            Step(2);
            for (const char* loot : {"LootMoneyUI", "LootGoldUI", "LootCardUI"})
                if (engine::GameObject* go = harness_->Find(std::string("Canvas/") + loot)) go->SetActive(true);
            for (const char* card : {"WIN_window/Rewards/reward/X", "WIN_window/Rewards/headShot/X"})
                if (engine::GameObject* go = harness_->Find(std::string("Canvas/") + card)) go->SetActive(true);
            Show(c.shown);
            Step(1);
            const std::vector<Box> laidOut = Drawn(c.shown);
            EXPECT_FALSE(laidOut.empty());
            for (const std::string& o : Overlaps(laidOut)) ADD_FAILURE() << o;
        }
    }
    engine::Screen::SetResolution(540, 960);
}

}  // namespace
