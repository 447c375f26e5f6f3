#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/io/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Scene.h"
#include "game/UI/ButtonClickSound.h"
#include "game/UI/ChechInternet.h"
#include "game/UI/PromoSlotController.h"
#include "game/UI/new_windows_ui/CMPButtonUi.h"
#include "game/UI/new_windows_ui/OptionsSettingWindowsUI.h"
#include "game/UI/new_windows_ui/RateWindowsUi.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/SoundControll.h"
#include "platform/Services.h"
#include "tests/game/UI/ShellFixture.h"

namespace {
// A subscriber that writes its name into a shared log when the back key reaches it.
class Listener : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> also;
    void OnBack() {
        log->push_back(name());
        if (also) also();
    }
};
}  // namespace

class BackKeyTest : public ShellTest {
protected:
    Listener* Subscriber(const std::string& name, std::vector<std::string>& log) {
        auto* l = h.Create(name)->AddComponent<Listener>();
        l->log = &log;
        router->onPressBackEvent.Add(l, &Listener::OnBack);
        return l;
    }
};

// No subscriber: the exit window opens, also during the shop tutorial. Its back handler closes it,
// so presses toggle it; while it is open the level is paused.
TEST_F(BackKeyTest, WithoutSubscribersThePressTogglesTheExitWindow) {
    gc->NewShopTutorStart = true;
    Back();
    ASSERT_EQ(ExitWindows(), 1);
    EXPECT_TRUE(gc->pause);
    gc->NewShopTutorStart = false;  // with the window subscribed, the tutorial would swallow the press
    EXPECT_NE(engine::GameObject::Find("EXIT_window_new(Clone)"), nullptr) << "a root of its own";
    Back();
    EXPECT_EQ(ExitWindows(), 0);
    EXPECT_FALSE(gc->pause);
    Back();
    EXPECT_EQ(ExitWindows(), 1);
    // Its exit button closes it and sends the app home; the app goes on.
    ASSERT_TRUE(h.Click("EXIT_window_new(Clone)/Body/YES_Button"));
    h.StepFrames(1);
    EXPECT_EQ(ExitWindows(), 0);
    EXPECT_EQ(device->homePresses(), 1);
}

// Subscribers run once per press, oldest first, from the list as it stood at the press: one that
// unsubscribes another does not stop it, one added during the press waits, a duplicate runs twice.
TEST_F(BackKeyTest, SubscribersRunOldestFirstFromASnapshot) {
    std::vector<std::string> log;
    Listener* a = Subscriber("A", log);
    Listener* b = Subscriber("B", log);
    Listener* late = h.Create("Late")->AddComponent<Listener>();
    late->log = &log;
    a->also = [&] {
        router->onPressBackEvent.Remove(b, &Listener::OnBack);
        router->onPressBackEvent.Add(late, &Listener::OnBack);
    };
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    a->also = nullptr;
    router->onPressBackEvent.Add(a, &Listener::OnBack);
    log.clear();
    Back();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "Late", "A"}));
    EXPECT_EQ(ExitWindows(), 0);
    // With subscribers, the shop tutorial swallows the press.
    gc->NewShopTutorStart = true;
    log.clear();
    Back();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ExitWindows(), 0);
}

// Before any router object exists, windows subscribe to a bare router that never sees the key; a
// router created later is the registered one.
TEST_F(BackKeyTest, ABareRouterHoldsSubscriptionsButNeverReadsTheKey) {
    engine::Object::DestroyImmediate(router->gameObject());
    std::vector<std::string> log;
    auto* l = h.Create("Early")->AddComponent<Listener>();
    l->log = &log;
    AndroidBackButton* bare = AndroidBackButton::Instance();
    EXPECT_EQ(AndroidBackButton::Instance(), bare);
    bare->onPressBackEvent.Add(l, &Listener::OnBack);
    Back();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ExitWindows(), 0);
    auto* real = h.Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    EXPECT_EQ(AndroidBackButton::Instance(), real);
    Back();
    EXPECT_EQ(ExitWindows(), 1) << "the new router has no subscriber";
}

// The settings window: the music switch writes the save and mutes the listener, its pictures
// follow, the policy links open the privacy host, and the back key hides the window.
TEST_F(BackKeyTest, SettingsWindowSwitchesAndClosesOnTheBackKey) {
    gc->pause = true;
    engine::GameObject* window = Window("OPTIONS_window_new");
    ASSERT_NE(window, nullptr);
    const std::string w = "Canvas/" + window->name();
    EXPECT_TRUE(h.Find(w + "/Body/SOUND_Btn/On")->activeSelf());
    ASSERT_TRUE(h.Click(w + "/Body/SOUND_Btn"));
    EXPECT_FALSE(gc->MusicEnable());
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_FALSE(h.Find(w + "/Body/SOUND_Btn/On")->activeSelf());
    EXPECT_TRUE(h.Find(w + "/Body/SOUND_Btn/Off")->activeSelf());
    EXPECT_FALSE(SaveFile::Load().musucEnable);
    ASSERT_TRUE(h.Click(w + "/Body/VIBRO_Btn"));
    EXPECT_FALSE(gc->VibroEnable());
    ASSERT_TRUE(h.Click(w + "/Body/PRIVACY_Btn"));
    ASSERT_TRUE(h.Click(w + "/Body/TERMS_Btn"));
    const std::string host = platform::Services::settings().keys.privacyHost;
    EXPECT_EQ(device->openedUrls(), (std::vector<std::string>{host + "/policy#privacy", host + "/policy#terms"}));
    Back();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_FALSE(gc->pause);
    EXPECT_EQ(ExitWindows(), 0);
    Back();
    EXPECT_EQ(ExitWindows(), 1) << "a hidden window no longer takes the key";
    Back();
    // Shown again: on again, and music back on at full volume.
    window->SetActive(true);
    ASSERT_TRUE(h.Click(w + "/Body/SOUND_Btn"));
    EXPECT_TRUE(gc->MusicEnable());
    EXPECT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(BackKeyTest, RestartAndNoInternetWindows) {
    gc->pause = true;
    engine::GameObject* restart = Window("RELOAD_window_new");
    Back();
    EXPECT_FALSE(restart->activeSelf());
    EXPECT_FALSE(gc->pause);

    gc->pause = true;
    engine::GameObject* offline = Window("NoInternet_window_new");
    const std::string path = "Canvas/" + offline->name() + "/Body/RETRY_Button";
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    Back();
    EXPECT_TRUE(offline->activeSelf()) << "the back key does not close it";
    EXPECT_EQ(ExitWindows(), 1);
    Back();
    gc->pause = true;  // closing the exit window unpaused the level
    ASSERT_TRUE(h.Click(path));
    EXPECT_TRUE(offline->activeSelf()) << "still offline";
    EXPECT_TRUE(gc->pause);
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(h.Click(path));
    EXPECT_FALSE(offline->activeSelf());
    EXPECT_FALSE(gc->pause);
}

// Three stars: the first three filled and still, the others empty and animating, the confirm
// button live; a second star click in the same frame is ignored; "rate_us" carries "3".
TEST_F(BackKeyTest, RateWindowStarsAndRating) {
    engine::GameObject* window = Window("Rate_window_new");
    auto* rate = window->GetComponent<RateWindowsUi>();
    h.StepFrames(1);
    EXPECT_FALSE(rate->Rate->interactable());
    rate->ClickStarRate(3);
    rate->ClickStarRate(5);  // same frame: ignored
    EXPECT_EQ(rate->SelectedStars(), 3);
    for (int n = 1; n <= 5; ++n) {
        engine::GameObject* star = window->transform()->Find("Stars/Star_" + std::to_string(n))->gameObject();
        EXPECT_EQ(star->GetComponent<engine::Image>()->sprite == rate->Select, n <= 3) << n;
        EXPECT_EQ(star->GetComponent<engine::Animator>()->enabled(), n > 3) << n;
    }
    EXPECT_TRUE(rate->Rate->interactable());
    h.StepFrames(1);
    rate->ClickStarRate(2);
    EXPECT_EQ(rate->SelectedStars(), 2);
    rate->ClickStarRate(3);
    h.StepFrames(1);
    rate->ClickStarRate(3);
    ASSERT_TRUE(h.Click("Canvas/" + window->name() + "/Body/RATE_Button"));
    const auto rated = Events("rate_us");
    ASSERT_EQ(rated.size(), 1u);
    EXPECT_EQ(rated[0].rfind("show_reason=new_version,rate_result=3,", 0), 0u) << rated[0];
    EXPECT_TRUE(device->openedUrls().empty());
}

// The click pitch alternates 1.07, 1.3 across every button that carries the sound.
TEST_F(BackKeyTest, ClickPitchAlternatesAcrossButtons) {
    auto* sound = h.Create("SoundControll")->AddComponent<SoundControll>();
    std::vector<engine::Button*> buttons;
    for (const char* name : {"First", "Second"}) {
        engine::Button* b = MakeButton(name, {0, 0}, {50, 50});
        b->gameObject()->AddComponent<ButtonClickSound>();
        buttons.push_back(b);
    }
    h.StepFrames(1);
    std::vector<float> pitches;
    for (engine::Button* b : {buttons[0], buttons[0], buttons[1], buttons[0]}) {
        b->Press();
        auto sources = sound->GetComponents<engine::AudioSource>();
        ASSERT_FALSE(sources.empty());
        pitches.push_back(sources.back()->pitch);
    }
    EXPECT_EQ(pitches, (std::vector<float>{1.07f, 1.3f, 1.07f, 1.3f}));
    EXPECT_EQ(ButtonClickSound::counter, 4);
}

// Above level 10 the slot shows Kettleby on even levels and Tollmere on odd ones; at 10, or
// switched off, it removes itself and records nothing.
TEST_F(BackKeyTest, CrossPromotionSlotByLevel) {
    struct Case {
        int level;
        bool off;
        const char* app;
        const char* game;
    };
    for (auto [level, off, app, game] :
         {Case{12, false, "Kettleby", "kettleby"}, Case{13, false, "Tollmere", "tollmere"}, Case{10, false, "", ""},
          Case{12, true, "", ""}}) {
        gc->CurrLevel() = level;
        attribution->Clear();
        engine::GameObject* go = h.Create("Promo");
        go->SetActive(false);
        auto* slot = go->AddComponent<PromoSlotController>();
        slot->_off = off;
        slot->_kettleby = h.Create("Kettleby", go);
        slot->_tollmere = h.Create("Tollmere", go);
        slot->_btn = go->AddComponent<engine::Button>();
        go->SetActive(true);
        slot->SendRecordCrossPromoteImpression();
        if (*app == 0) {
            EXPECT_FALSE(slot->_canShow) << level;
            EXPECT_TRUE(go->destroyPending());
            EXPECT_TRUE(attribution->Events().empty());
            continue;
        }
        EXPECT_EQ(slot->_kettleby->activeSelf(), level % 2 == 0);
        slot->_btn->Press();
        ASSERT_EQ(attribution->Events().size(), 2u);
        EXPECT_EQ(attribution->Events()[0].name, "cross_promo_impression");
        EXPECT_EQ(attribution->Events()[1].name, "cross_promo_click");
        EXPECT_EQ(slot->_androidLink, app);
        bool found = false;
        for (const auto& e : analytics->Events())
            if (e.name == "crosspromo_click")
                for (const auto& p : e.parameters)
                    found =
                        found || (std::get_if<std::string>(&p.value) && *std::get_if<std::string>(&p.value) == game);
        EXPECT_TRUE(found) << game;
        engine::Object::DestroyImmediate(go);
    }
}

// The privacy-options button shows only while the consent library offers privacy options.
TEST_F(BackKeyTest, PrivacyOptionsButtonHiddenWithoutPrivacyOptions) {
    engine::GameObject* window = Window("OPTIONS_window_new");
    auto* cmp = window->GetComponentInChildren<CMPButtonUi>();
    ASSERT_NE(cmp, nullptr);
    EXPECT_FALSE(cmp->_button->enabled());
    EXPECT_FALSE(cmp->_button->interactable());
    EXPECT_FALSE(cmp->_image->enabled());
    EXPECT_FALSE(cmp->_txt->enabled());
}

// The router keeps itself across scene loads and serves the next scene; of two routers only the
// latest reads the key, so a press opens one exit window.
TEST_F(BackKeyTest, TheRouterServesLaterScenesAndOnlyTheLatestReadsTheKey) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("level_2"));
    h.StepFrames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "level_2");
    ASSERT_EQ(AndroidBackButton::Instance(), router);
    Back();
    EXPECT_EQ(ExitWindows(), 1);
    Back();
    auto* second = h.Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
    EXPECT_EQ(AndroidBackButton::Instance(), second);
    Back();
    EXPECT_EQ(ExitWindows(), 1);
}

// The arcade scene's check: every 3 s the window follows the connection; its button hides it
// only when online.
TEST_F(BackKeyTest, ArcadeConnectionCheck) {
    engine::GameObject* window = h.Create("NoInternet");
    window->SetActive(false);
    auto* check = h.Create("ChechInternet")->AddComponent<ChechInternet>();
    check->_inetWindows = window;
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    h.StepSeconds(2.9f);
    EXPECT_FALSE(window->activeSelf()) << "the first check after the first wait";
    h.StepSeconds(0.2f);
    EXPECT_TRUE(window->activeSelf());
    check->ChechInternetAgeen();
    EXPECT_TRUE(window->activeSelf());
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
    check->ChechInternetAgeen();
    EXPECT_FALSE(window->activeSelf());
}

// Every button of the exit, settings, rate, restart and no-internet windows carries the click
// sound, and a click through the window plays it.
TEST_F(BackKeyTest, TheShellWindowsButtonsClick) {
    auto* sound = h.Create("SoundControll")->AddComponent<SoundControll>();
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);  // the retry stays put
    struct Case {
        const char* window;
        const char* harmless;  // a button whose click leaves the window open or only closes it
    };
    for (auto [window, harmless] :
         {Case{"EXIT_window_new", "Body/NO_Button"}, Case{"OPTIONS_window_new", "Body/CLOSE_Btn"},
          Case{"Rate_window_new", "Stars/Star_2"}, Case{"RELOAD_window_new", "Body/NO_Button"},
          Case{"NoInternet_window_new", "Body/RETRY_Button"}}) {
        SCOPED_TRACE(window);
        engine::GameObject* w = Window(window);
        ASSERT_NE(w, nullptr);
        h.StepFrames(1);
        const auto buttons = w->GetComponentsInChildren<engine::Button>(true);
        ASSERT_FALSE(buttons.empty());
        for (engine::Button* b : buttons)
            EXPECT_NE(b->GetComponent<ButtonClickSound>(), nullptr) << b->gameObject()->name();
        const int before = ButtonClickSound::counter;
        ASSERT_TRUE(h.Click("Canvas/" + w->name() + "/" + harmless));
        EXPECT_EQ(ButtonClickSound::counter, before + 1);
        auto sources = sound->GetComponents<engine::AudioSource>();
        ASSERT_FALSE(sources.empty());
        ASSERT_TRUE(sources.back()->clip);
        EXPECT_EQ(sources.back()->clip->name(), "SFX_FastUiClick_03_wav");
    }
}
