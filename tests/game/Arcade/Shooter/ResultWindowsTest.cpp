/*
 * Checks what the arena's win and lose windows do to the save, the hero, their buttons and the
 * analytics log. The fixture adds scripted rewarded ads to the fight room and has the ad load
 * settled before a test opens a window. Most tests wire a window by hand, give it one frame to
 * start, call the method behind a button and let the ad and the count-up run out. Results are then
 * read back from the written save and the log. The last test uses the shipped canvas with a real
 * click and key press.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Arcade/Shooter/Scripts/UI/LoseUI.h"
#include "game/Arcade/Shooter/Scripts/UI/ShooterUI.h"
#include "game/Arcade/Shooter/Scripts/UI/WinUI.h"
#include "game/UI/AndroidBackButton.h"
#include "game/UI/FadeLoadScreen.h"
#include "game/UI/MultiplicatorLogicUi.h"
#include "game/foundation/AdServiceSupport.h"
#include "game/foundation/SaveFile.h"
#include "game/foundation/setting/StaticSetting.h"
#include "platform/Services.h"
#include "tests/game/Arcade/Shooter/FightRoom.h"
#include "tests/game/foundation/AdsFixture.h"

using namespace engine;

namespace {

// The arena room with the simulated services: rewarded ads fill unless told otherwise.
struct Windows : FightRoom {
    platform::PlatformSettings settings;
    std::shared_ptr<ScriptedAdMediation> ads;

    // The script "s" gives a loaded ad and "h" leaves none ready; closeEarly makes a shown ad end
    // as "canceled" instead of "watched".
    explicit Windows(std::string rewardedScript = "s", bool closeEarly = false) {
        settings.ads.showSeconds = 1;
        settings.ads.closeEarly = closeEarly;
        platform::Services::Install(settings);
        ads = std::make_shared<ScriptedAdMediation>(settings.ads, settings.keys.adSdkKey);
        ads->script[platform::AdFormat::Rewarded] = std::move(rewardedScript);
        // Replaces the ad service that Install set up, so this has to come after it. The script is
        // filled in before the SDK starts and before the first load, which already follows it.
        platform::AdMediation::SetService(ads);
        ads->SetSdkKey(settings.keys.adSdkKey);
        ads->InitializeSdk();
        // The SDK gets half a second to start before the load is requested, and the load gets a
        // second to settle.
        Step(0.5f);
        ads->LoadRewardedAd(AdServiceSupport::kRewardedAdUnitId);
        Step(1);
    }
    // Runs before the base class is torn down, so the services go while the room still exists.
    ~Windows() { platform::Services::Uninstall(); }

    Button* NewButton(GameObject* parent, const char* name) {
        GameObject* go = h.Create(name, parent);
        go->AddComponent<RectTransform>();
        return go->AddComponent<Button>();
    }
    Text* NewText(GameObject* parent, const char* name) {
        GameObject* go = h.Create(name, parent);
        go->AddComponent<RectTransform>();
        return go->AddComponent<Text>();
    }

    WinUI* Win() {
        GameObject* go = h.Create("WinLayer");
        go->AddComponent<RectTransform>();
        WinUI* w = go->AddComponent<WinUI>();
        w->claimButton = NewButton(go, "Claim");
        w->claimAdsButton = NewButton(go, "ClaimAds");
        w->levelRewardText = NewText(go, "Reward");
        w->lootRewardText = NewText(go, "Loot");
        // The factor for a watched ad: (100 + 150) * 3 = 750 in the rewarded test.
        w->x_multy = 3;
        return w;
    }
    LoseUI* Lose() {
        GameObject* go = h.Create("LoseLayer");
        go->AddComponent<RectTransform>();
        // Inactive before the component is added, so the window is first shown by a test's
        // SetActive(true), when its buttons are already wired.
        go->SetActive(false);
        LoseUI* l = go->AddComponent<LoseUI>();
        l->restartButton = NewButton(go, "Retry");
        l->restart2Button = NewButton(go, "Retry2");
        l->adsButton = NewButton(go, "Revive");
        return l;
    }

    // Reads the whole log afresh on each call and keeps the order of writing, so back() is the
    // latest event of that name. A log that does not exist yet gives an empty list.
    [[nodiscard]] std::vector<LoggedEvent> Events(const std::string& name) const {
        std::vector<LoggedEvent> out;
        std::ifstream in(temp.path() / "analytics.log");
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::ordered_json::parse(line);
            if (j["event"] == name) out.push_back({j["event"], j["params"]});
        }
        return out;
    }
};

engine::io::List<ChalengePopUpDescription> Popups(std::initializer_list<bool> shownFirst) {
    engine::io::List<ChalengePopUpDescription> out;
    for (bool shown : shownFirst) {
        ChalengePopUpDescription p;
        p.ShowedFirst = shown;
        // Every popup starts at level 5, so any other number later shows that the claim moved it.
        p.ShowPopanInLevel(5);
        out.push_back(p);
    }
    return out;
}

// A claim pays reward + loot (times the multiplier after an ad, truncated), moves the first
// popup that was shown once to the campaign level + 10, writes the save and reports it.
TEST(WinWindow, ClaimsPayWriteAndReport) {
    struct Case {
        const char* name;
        int loot;
        float multiplier;  // 0: the plain claim
        // Level reward and loot are added before multiplying: (100 + 15) * 1.5 = 172.5, which pays
        // 172.
        int paid;
        // Each text shows its own product, so with a factor of 1.5 the loot of 15 gives 22.5 and
        // reads "23". The two texts then add up to 173 while 172 is paid.
        const char* shownReward;
        const char* shownLoot;
        bool popupList;
    };
    for (const Case& c : {
             Case{"plain", 150, 0, 250, "100", "150", true},
             Case{"times 3", 150, 3, 750, "300", "450", true},
             Case{"times 1.5 truncates", 15, 1.5f, 172, "150", "23", true},
             Case{"a save without popups", 150, 0, 250, "100", "150", false},
         }) {
        Windows f;
        Save& save = f.lm->SaveMainGame();
        save.money = 1000;
        // The moved popup lands on 12 + 10 = 22. The arena's report does not use this number; its
        // level is "1".
        save.currLevel = 12;
        save.currentContractGlobal = 1;
        save.currentContractLoop = 1;
        // The first popup was never shown and must be passed over, the second moves, and the third
        // proves that the search stops after one. The last case skips this, so the claim also has
        // to work with no list.
        if (c.popupList) save.ShowPopanChalengeData.emplace(Popups({false, true, true}));
        f.lm->moneyLoot = c.loot;
        WinUI* w = f.Win();
        f.StepFrames(1);
        EXPECT_EQ(w->FullRewardWinMoney(), 100 + c.loot) << c.name;
        if (c.multiplier > 0)
            w->ClaimOnMiltiply(c.multiplier);
        else
            w->Claim();
        // Both buttons lock within the claim call itself, before any frame passes, so a second
        // press during the count-up cannot pay again.
        EXPECT_FALSE(w->claimButton->interactable()) << c.name;
        EXPECT_FALSE(w->claimAdsButton->interactable()) << c.name;
        EXPECT_EQ(w->levelRewardText->text, c.shownReward) << c.name;
        EXPECT_EQ(w->lootRewardText->text, c.shownLoot) << c.name;
        f.Step(1);
        EXPECT_TRUE(f.Events("result_window").empty()) << c.name << ": the count-up runs 2 s";
        // 2.1 s in all, just past the count-up; the save and the event are due only now.
        f.Step(1.1f);
        // Loaded from the file rather than taken from the level manager's copy in memory, so it
        // proves the write.
        const Save written = SaveFile::Load();
        EXPECT_EQ(written.money, 1000 + c.paid) << c.name;
        if (c.popupList) {
            ASSERT_TRUE(written.ShowPopanChalengeData) << c.name;
            const auto& popups = *written.ShowPopanChalengeData;
            EXPECT_EQ(popups[0].ShowPopanInLevel(), 5) << c.name;
            EXPECT_EQ(popups[1].ShowPopanInLevel(), 22) << c.name << ": the first shown one moves";
            EXPECT_EQ(popups[2].ShowPopanInLevel(), 5) << c.name;
        }
        const std::vector<LoggedEvent> result = f.Events("result_window");
        ASSERT_EQ(result.size(), 1u) << c.name;
        // The label does not follow the factor: the 1.5 case reports "claim_x3" too.
        EXPECT_EQ(result[0]["result"], c.multiplier > 0 ? "claim_x3" : "normal") << c.name;
        EXPECT_EQ(result[0]["level_reward"], std::to_string(100 + c.loot)) << c.name << ": unmultiplied";
        EXPECT_EQ(result[0]["level_type"], "shooter") << c.name;
        EXPECT_EQ(result[0]["level"], "1") << c.name;
    }
}

// The ad button: a watched ad claims times x_multy; a closed one gives the plain claim back; a
// press with no ad ready says "not_available", asks for a load and gives the buttons back.
TEST(WinWindow, TheRewardedClaimAndItsFailures) {
    struct Case {
        const char* name;
        std::string script;
        bool closeEarly;
        const char* watch;  // the "video_ads_watch" result, or "" for none
        int paid;
    };
    for (const Case& c : {Case{"watched", "s", false, "watched", 750}, Case{"closed early", "s", true, "canceled", 0},
                          Case{"none ready", "h", false, "", 0}}) {
        Windows f(c.script, c.closeEarly);
        // Starting from zero makes the saved money equal to the sum paid.
        f.lm->SaveMainGame().money = 0;
        f.lm->moneyLoot = 150;
        WinUI* w = f.Win();
        f.StepFrames(1);
        EXPECT_EQ(w->claimAdsButton->interactable(), c.script == "s") << c.name << ": the poll";
        // Called directly, so the press with no ad ready is tested even though the poll has
        // disabled the button.
        w->ShowAds(3);
        const auto available = f.Events("video_ads_available");
        ASSERT_FALSE(available.empty()) << c.name;
        EXPECT_EQ(available.back()["placement"], "bonus_x3") << c.name;
        EXPECT_EQ(available.back()["result"], c.script == "s" ? "success" : "not_available") << c.name;
        if (c.script != "s") {
            EXPECT_TRUE(w->checkAdsState) << c.name;
            EXPECT_TRUE(w->claimButton->interactable()) << c.name << ": the plain claim is back";
            // One load is the fixture's own, so a second one must come from the press.
            EXPECT_GE(f.ads->LoadsOf(platform::AdFormat::Rewarded), 2) << c.name << ": a load was asked for";
        }
        // Long enough for the ad, which shows for 1 s, and the 2 s count-up that follows before
        // the save is written.
        f.Step(4);
        const auto watch = f.Events("video_ads_watch");
        if (*c.watch == 0) {
            EXPECT_TRUE(watch.empty()) << c.name;
        } else {
            ASSERT_EQ(watch.size(), 1u) << c.name;
            EXPECT_EQ(watch[0]["result"], c.watch) << c.name;
            EXPECT_EQ(watch[0]["placement"], "bonus_x3") << c.name;
            // Comparing whole vectors fixes the order of the parameters as well as their names.
            EXPECT_EQ(
                watch[0].Names(),
                (std::vector<std::string>{"ad_type", "placement", "result", "connection", "level_number", "level_name",
                                          "level_count", "level_loop", "level_type", "soft_balance", "playtime"}))
                << c.name;
        }
        if (c.paid > 0) {
            EXPECT_EQ(SaveFile::Load().money, c.paid) << c.name;
            EXPECT_EQ(f.Events("result_window").at(0)["result"], "claim_x3") << c.name;
        } else {
            // A failed ad must leave no claim running, or the plain claim could not be made
            // afterwards.
            EXPECT_FALSE(w->claimStart) << c.name;
            EXPECT_TRUE(w->claimButton->interactable()) << c.name;
        }
    }
}

// The campaign's multiplier widget in the arena's win window reads its reward and claims through it.
TEST(WinWindow, TheMultiplierWidgetClaimsThroughTheWindow) {
    Windows f;
    f.lm->SaveMainGame().money = 10;
    f.lm->moneyLoot = 40;
    WinUI* w = f.Win();
    f.StepFrames(1);
    // Added only after the window has had its first frame. No frame passes before the check below,
    // so the widget takes the 100 + 40 as soon as it is added.
    GameObject* multi = f.h.Create("Multi", w->gameObject());
    multi->AddComponent<RectTransform>();
    auto* widget = multi->AddComponent<MultiplicatorLogicUi>();
    EXPECT_EQ(widget->_fullReward, 140);
    // The route without an ad pays the unmultiplied 140 and is reported as "normal".
    widget->ClimeNoAds();
    EXPECT_TRUE(w->claimStart);
    f.Step(2.2f);
    EXPECT_EQ(SaveFile::Load().money, 10 + 140);
    EXPECT_EQ(f.Events("result_window").at(0)["result"], "normal");
}

TEST(LoseWindow, TwoRevivesCountTwiceAndNoAdGivesTheRetriesBack) {
    Windows f;
    // A revive restores the health to this value, which is why 100 is expected after each round.
    f.hero->startHealth = 100;
    f.hero->heroHealth = 0;
    f.hero->_heroState = HeroState::dead;
    LoseUI* lose = f.Lose();
    for (int revive = 1; revive <= 2; ++revive) {
        lose->gameObject()->SetActive(true);
        f.StepFrames(1);
        EXPECT_TRUE(lose->restartButton->interactable());
        EXPECT_TRUE(lose->adsButton->interactable()) << "an ad is loaded";
        lose->DefeatRevive();
        EXPECT_FALSE(lose->restartButton->interactable());
        // Covers the 1 s ad and the revive that follows its end.
        f.Step(2.5f);
        EXPECT_FALSE(lose->gameObject()->activeSelf()) << revive;
        EXPECT_EQ(f.lm->SaveMainGame().countLevelForAds, revive);
        EXPECT_EQ(f.hero->heroHealth, 100) << revive;
        // The hero is put back to dead by hand, so the next round starts from the same state as
        // the first.
        f.hero->heroHealth = 0;
        f.hero->_heroState = HeroState::dead;
        f.Step(1.5f);  // the next ad loads
    }
    // The log spans both rounds, so one watched ad per revive makes two events.
    const auto watch = f.Events("video_ads_watch");
    ASSERT_EQ(watch.size(), 2u);
    for (const LoggedEvent& e : watch) {
        EXPECT_EQ(e["placement"], "skarrow_continue_play");
        EXPECT_EQ(e["result"], "watched");
    }

    Windows none("h");
    LoseUI* l = none.Lose();
    l->gameObject()->SetActive(true);
    none.StepFrames(1);
    EXPECT_FALSE(l->adsButton->interactable());
    // Called directly because the button is disabled; the press must still report the missing ad
    // and leave both retry buttons usable.
    l->ReviveAds();
    EXPECT_EQ(none.Events("video_ads_available").back()["result"], "not_available");
    EXPECT_TRUE(l->restartButton->interactable());
    EXPECT_TRUE(l->restart2Button->interactable());
    EXPECT_TRUE(l->checkAdsState);
}

// The shipped canvas's lose window: "NO, THANKS" and the back key both leave for the campaign
// scene of the saved level, with no finish event (the report stays pending) and no restart.
TEST(LoseWindow, TheDeclineAndTheBackKeyReturnToTheCampaign) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "NO, THANKS");
        Windows f;
        // The back key and the click each need their handler in the scene, and the harness room
        // has neither by default.
        f.h.Create("AndroidBackButton")->AddComponent<AndroidBackButton>();
        f.h.Create("EventSystem")->AddComponent<EventSystem>();
        ShooterUI* ui = f.LoadInto<ShooterUI>("prebaf/Shooter/Canvas", nullptr);
        ASSERT_NE(ui, nullptr);
        // The click below finds its button by a path that starts with this name.
        ui->gameObject()->setName("Canvas");  // as the arena scenes name it
        ui->fadeLayer->SetActive(false);      // the room is in view
        f.StepFrames(1);
        ui->ShowLoseDelay();
        f.Step(0.5f);
        if (backKey) {
            // The key is held for one frame and released for the next, so the frame update sees a
            // full press.
            f.h.Key(KeyCode::Escape, true);
            f.StepFrames(1);
            f.h.Key(KeyCode::Escape, false);
            f.StepFrames(1);
        } else {
            ASSERT_TRUE(f.h.Click("Canvas/LoseLayer/NoThanksButton"));
        }
        EXPECT_FALSE(ui->loseLayer->gameObject()->activeSelf());
        // Exactly one fade: the way out was taken, and taken once.
        EXPECT_EQ(Object::FindObjectsOfType<FadeLoadScreen>().size(), 1u) << "the fade to the campaign";
        EXPECT_TRUE(f.Events("shooter_finish").empty()) << "no finish event, no restart";
    }
}

}  // namespace
