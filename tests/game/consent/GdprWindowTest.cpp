/*
 * Drives the consent flow through its window and checks what the player sees and what is stored.
 * Start installs the device language, seeds the region caches and begins the flow, which builds
 * the window at once; stepping frames makes it visible, and a click on the accept button stores
 * the answer and lets the flow call back. Tests that change settings, the scene or stored keys do
 * so before Start. The last two tests work on single controllers without the flow.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "game/consent/GDPRWindowController.h"
#include "game/consent/HeaderBlockController.h"
#include "game/consent/HindiBlockController.h"
#include "game/consent/UnicodeToKruti.h"
#include "game/consent/UserConsentLocalization.h"
#include "game/consent/UserConsentManager.h"
#include "game/consent/UserConsentSettings.h"
#include "platform/Services.h"
#include "tests/game/consent/ConsentFixture.h"

using engine::io::Prefs;

namespace {

constexpr const char* kWindow = "GDPRWindow(Clone)";

// The consent flow with the game's own content; region and country list are today's caches, so
// no request leaves the test and the player (region us) needs no consent form.
class GdprWindowTest : public consent_test::ConsentFixture {
protected:
    // Region "us" is not in the cached list "de,fr", and both cache dates have to match the
    // fixture's day, or the flow would send requests.
    void Start(const char* language = "en-US") {
        settings_.device.language = language;
        platform::Services::Install(settings_);
        Prefs::SetString("CMP_region_code", "us");
        Prefs::SetString("CMP_date_country_fetched", "2024-04-10");
        Prefs::SetString("CMP_CountryCodes", "de,fr");
        Prefs::SetString("CMP_CountryCodesDate", "2024-04-10");
        // The window exists when this returns, so tests look it up without stepping a frame.
        UserConsentManager::Instance().StartFlow([this] { ++calls_; });
    }
    [[nodiscard]] engine::GameObject* Window() const { return harness_->Find(kWindow); }
    [[nodiscard]] engine::Text* TextAt(const std::string& path) const {
        engine::GameObject* o = harness_->Find(std::string(kWindow) + "/" + path);
        return o ? o->GetComponent<engine::Text>() : nullptr;
    }
    // Needs an existing window; after accepting there is none.
    [[nodiscard]] float Alpha() const { return Window()->GetComponent<engine::CanvasGroup>()->alpha; }

    platform::PlatformSettings settings_;
    int calls_ = 0;
};

TEST_F(GdprWindowTest, ShownFourFramesAfterSetUpAndAcceptedOnce) {
    Start();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Alpha(), 0.0f);
    // The window is built transparent; three frames are not enough, the fourth sets alpha to 1.
    harness_->StepFrames(3);
    EXPECT_EQ(Alpha(), 0.0f);
    harness_->StepFrames(1);
    EXPECT_EQ(Alpha(), 1.0f);

    EXPECT_EQ(TextAt("Panel/HeaderText")->text, "Terms & Privacy");
    EXPECT_NE(TextAt("Panel/MainText")->text.find("Dustreach Terms of Use"), std::string::npos);
    EXPECT_EQ(TextAt("Panel/TermsButton/Label")->text, "Terms of Use");
    EXPECT_EQ(TextAt("Panel/AcceptButton/Label")->text, "Accept");
    // A company logo without a top picture: the big-logo layout.
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/Panel/Header/Container")->activeSelf());
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/Panel/Header/Container/BigLogo")->activeSelf());
    EXPECT_FALSE(harness_->Find(std::string(kWindow) + "/Panel/Header/Container/SmallLogo")->activeSelf());
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/Panel/Header/Container/BigLogo")
                    ->GetComponent<engine::Image>()
                    ->sprite);
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/EventSystem")->GetComponent<engine::EventSystem>()->enabled());
    EXPECT_TRUE(log_.Contains("GDPR window is shown! Wait for confirmation"));

    ASSERT_TRUE(harness_->Click(std::string(kWindow) + "/Panel/TermsButton"));
    // Cast to a reference, so an installed device of another type throws instead of giving null.
    auto& device = dynamic_cast<platform::SimulatedDevice&>(platform::Services::device());
    ASSERT_EQ(device.openedUrls().size(), 1u);
    EXPECT_EQ(device.openedUrls()[0], "https://dustreach.example/terms");

    harness_->StepSeconds(5.0f);  // the flow waits for the player
    EXPECT_EQ(calls_, 0);
    // Opening the terms link counts for nothing: the version is stored on accept.
    EXPECT_FALSE(Prefs::HasKey("constpver"));
    ASSERT_TRUE(harness_->Click(std::string(kWindow) + "/Panel/AcceptButton"));
    // The callback may come frames after the click, so the test steps until it arrives and then
    // checks that it came once.
    EXPECT_TRUE(StepUntil([this] { return calls_ > 0; }, 120, false));
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Prefs::GetInt("cons"), 1);
    EXPECT_EQ(Prefs::GetString("constpver"), "1.0");
    EXPECT_TRUE(log_.Contains("GDPR consent received!"));
    EXPECT_TRUE(UserConsentManager::Instance().Context().IsGdprShownThisTime());
}

TEST_F(GdprWindowTest, NewTermsVersionAsksAgainAndIsStoredOnlyOnAccept) {
    Prefs::SetString("constpver", "1.0");
    // Set before Start: the flow compares 1.1 with the stored 1.0, finds no match and shows the
    // window.
    UserConsentManager::Instance().Settings().TermsPrivacyVersion = {1, 1};
    Start();
    ASSERT_NE(Window(), nullptr);
    harness_->StepFrames(10);
    // Showing the window leaves the old version in place; were the new one written here, a player
    // who quits without accepting would not be asked again.
    EXPECT_EQ(Prefs::GetString("constpver"), "1.0");
    ASSERT_TRUE(harness_->Click(std::string(kWindow) + "/Panel/AcceptButton"));
    harness_->StepFrames(2);
    EXPECT_EQ(Prefs::GetString("constpver"), "1.1");
}

TEST_F(GdprWindowTest, SceneEventSystemKeepsTheWindowsOwnOff) {
    // Has to exist before Start, because the window decides about its own event system while it is
    // being built.
    harness_->Create("EventSystem")->AddComponent<engine::EventSystem>();
    Start();
    EXPECT_FALSE(harness_->Find(std::string(kWindow) + "/EventSystem")->GetComponent<engine::EventSystem>()->enabled());
    harness_->StepFrames(4);
    ASSERT_TRUE(harness_->Click(std::string(kWindow) + "/Panel/AcceptButton"));  // the scene's one routes the tap
    EXPECT_TRUE(StepUntil([this] { return calls_ > 0; }, 120, false));
}

TEST_F(GdprWindowTest, HindiUsesTheKrutiDevBlock) {
    Start("hi-IN");
    harness_->StepFrames(4);
    // The plain text gives way to the Hindi block, and "Dustreach", 9 characters, picks its short
    // form.
    EXPECT_FALSE(harness_->Find(std::string(kWindow) + "/Panel/MainText")->activeSelf());
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/Panel/HindiBlock")->activeSelf());
    EXPECT_TRUE(harness_->Find(std::string(kWindow) + "/Panel/HindiBlock/Short")->activeSelf());
    EXPECT_EQ(TextAt("Panel/HindiBlock/Short/CompanyName")->text, "Dustreach");
    // The expected text goes through the same conversion, so this checks which text is shown and
    // not how the converter maps characters.
    EXPECT_EQ(TextAt("Panel/HeaderText")->text, UnicodeToKruti::Convert("शर्तें और गोपनीयता"));
    EXPECT_EQ(TextAt("Panel/HindiBlock/Short/Before")->text, UnicodeToKruti::Convert("इस ऐप का उपयोग करके आप"));
    auto* outline = harness_->Find(std::string(kWindow) + "/Panel/AcceptButton/Label")->GetComponent<engine::Outline>();
    EXPECT_EQ(outline->effectDistance, (engine::Vector2{1, -1}));
    EXPECT_EQ(outline->effectColor, (engine::Color32{56, 165, 36, 255}.toColor()));
}

TEST_F(GdprWindowTest, ArabicTextsOverflowAndGetThinOutlines) {
    Start("ar-SA");
    harness_->StepFrames(4);
    EXPECT_EQ(TextAt("Panel/MainText")->horizontalOverflow, engine::Text::HorizontalWrap::Overflow);
    auto* terms = harness_->Find(std::string(kWindow) + "/Panel/TermsButton/Label")->GetComponent<engine::Outline>();
    EXPECT_EQ(terms->effectDistance, (engine::Vector2{0.3f, -0.3f}));
    // Alpha 128 makes this outline about half transparent, where the Hindi accept label has an
    // opaque one.
    EXPECT_EQ(terms->effectColor, (engine::Color32{27, 81, 232, 128}.toColor()));
    EXPECT_FALSE(TextAt("Panel/MainText")->text.empty());
    EXPECT_EQ(TextAt("Panel/MainText")->text.find("<companyname>"), std::string::npos);
}

TEST_F(GdprWindowTest, TextsThatCannotBePreparedFallBackToEnglish) {
    platform::Services::Install(settings_);
    // OnLoaded turns an unknown device locale into "en-US", so a code without a record is set on
    // the field directly.
    UserConsentManager::Instance().UserConsentLocalization().currentLanguage = "xx-yy";  // no such record
    Start();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(TextAt("Panel/HeaderText")->text, "Terms & Privacy");
    EXPECT_TRUE(log_.Contains("GDPR texts could not be prepared"));
    // The fallback serves the English texts for this window and leaves the chosen code alone.
    EXPECT_EQ(UserConsentManager::Instance().UserConsentLocalization().currentLanguage, "xx-yy");
    harness_->StepFrames(4);
    ASSERT_TRUE(harness_->Click(std::string(kWindow) + "/Panel/AcceptButton"));
    EXPECT_TRUE(StepUntil([this] { return calls_ > 0; }, 120, false));
    EXPECT_FALSE(log_.Contains("Quillon flow exception"));
}

TEST_F(GdprWindowTest, HeaderLayoutFollowsTheLogos) {
    engine::GameObject* root = harness_->Create("Header");
    auto* header = root->AddComponent<HeaderBlockController>();
    engine::GameObject* objects[5];
    const char* names[5] = {"Container", "Big", "Small", "Space", "Top"};
    // Creation order is the order of the digits in each expected string.
    for (int i = 0; i < 5; ++i) objects[i] = harness_->Create(names[i], root);
    header->_headerContainer = objects[0];
    header->_bigCompanyLogo = objects[1];
    header->_smallCompanyLogo = objects[2];
    header->_smallLogoExtraSpace = objects[3];
    header->_smallLogoTopImage = objects[4];
    header->_smallLogoImage = objects[2]->AddComponent<engine::Image>();
    header->_bigLogoImage = objects[1]->AddComponent<engine::Image>();
    header->_topImage = objects[4]->AddComponent<engine::Image>();
    engine::Sprite logo("logo"), top("top");
    struct Case {
        engine::Sprite* logo;
        engine::Sprite* top;
        const char* active;  // container, big, small, space, top
    };
    // A top picture alone shows nothing. A logo alone gives "11000", container and big logo; with
    // a top picture it gives "10111", the small logo with its space and picture. The same header
    // goes through all rows, so Setup also has to switch off what the row before left on, such as
    // the big logo in the last one.
    for (const Case& c : {Case{nullptr, nullptr, "00000"}, Case{nullptr, &top, "00000"}, Case{&logo, nullptr, "11000"},
                          Case{&logo, &top, "10111"}}) {
        header->Setup(c.logo, c.top);
        std::string active;
        for (engine::GameObject* o : objects) active += o->activeSelf() ? '1' : '0';
        EXPECT_EQ(active, c.active);
    }
    EXPECT_EQ(header->_smallLogoImage->sprite.get(), &logo);
    EXPECT_EQ(header->_topImage->sprite.get(), &top);
    EXPECT_TRUE(header->_hasCompanyLogo);
    EXPECT_FALSE(header->_isBigCompanyLogo);
}

TEST_F(GdprWindowTest, CompanyNameLengthPicksTheHindiBlock) {
    engine::GameObject* root = harness_->Create("Hindi");
    auto* block = root->AddComponent<HindiBlockController>();
    block->shortCompanyNameBlock = harness_->Create("Short", root);
    block->longCompanyNameBlock = harness_->Create("Long", root);
    block->shortCompanyNameTextView = harness_->Create("ShortText", root)->AddComponent<engine::Text>();
    block->longCompanyNameTextView = harness_->Create("LongText", root)->AddComponent<engine::Text>();
    // Names of up to 11 characters use the short block; from 12 on the long one takes over, blanks
    // counted.
    block->SetCompanyName("Elevenchars");  // 11
    EXPECT_TRUE(block->shortCompanyNameBlock->activeSelf());
    EXPECT_FALSE(block->longCompanyNameBlock->activeSelf());
    EXPECT_EQ(block->shortCompanyNameTextView->text, "Elevenchars");
    block->SetCompanyName("Twelve chars");  // 12
    // The same block is reused, so the short form has to be switched off again.
    EXPECT_FALSE(block->shortCompanyNameBlock->activeSelf());
    EXPECT_TRUE(block->longCompanyNameBlock->activeSelf());
    EXPECT_EQ(block->longCompanyNameTextView->text, "Twelve chars");
    EXPECT_TRUE(log_.Contains("TADAA!"));

    // The line feed with its two blanks becomes one blank, and the trailing blank and line feed
    // also shrink to one; the end is not trimmed.
    EXPECT_EQ(GDPRWindowController::ToOneLine("Politica de\n  privacidade \n"), "Politica de privacidade ");
}

}  // namespace
