/*
 * Covers how a language record is picked for the device and how its texts are prepared for
 * display. A test installs the device locale first, since OnLoaded picks the language from it; the
 * getters then trim, fill in the company name and break long labels for the record chosen. The
 * last test runs the same steps on the content asset instead of records built here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Resources.h"
#include "game/consent/UserConsentLocalization.h"
#include "platform/Services.h"
#include "tests/game/consent/ConsentFixture.h"

using engine::LogType;

namespace {

class ConsentTextsTest : public consent_test::ConsentFixture {
protected:
    // Header and accept text carry outer blanks and the description a placeholder, so that
    // trimming and filling in show in the results.
    static UserConsentLanguage Record(std::string iso, std::string description = "Use of <companyname> apps.") {
        UserConsentLanguage r;
        r.languageIso = std::move(iso);
        r.GDPRHeader = "  Header  ";
        r.GDPRDescription = std::move(description);
        r.GDPRTermsButton = "Terms of Use";
        r.GDPRPrivacyButton = "Politica de privacidade";
        r.GDPRAcceptButton = " Accept ";
        return r;
    }
    // Replaces the installed services, so call it before OnLoaded, which reads the locale.
    void Device(std::string language, std::string os = "") {
        platform::PlatformSettings settings;
        settings.device.language = std::move(language);
        settings.device.osDescription = std::move(os);
        platform::Services::Install(settings);
    }
};

TEST_F(ConsentTextsTest, LanguageFollowsTheDeviceLocale) {
    struct Case {
        const char* device;
        const char* language;
        int index;
        bool error;
    };
    // Codes are lower-cased and an underscore becomes a hyphen: "pt_PT" gives "pt-pt", has no
    // record of its own and takes index 1 through "pt".
    for (const Case& c : {Case{"pt-BR", "pt-br", 1, false},  // exact record
                          Case{"pt_PT", "pt-pt", 1, false},  // same language part; the code stays the device's
                          Case{"en-GB", "en-gb", 0, false}, Case{"sw-KE", "en-US", 0, true},  // no Swahili: English
                          Case{"", "en-US", 0, true},                                         // no locale readable
                          Case{"de-DE-1996", "de-de", 2, false}}) {                           // third part dropped
        Device(c.device);
        UserConsentLocalization texts;
        texts.localizations = {Record("en-US"), Record("pt-BR"), Record("de")};
        // A fresh capture per row keeps the error count to this row.
        engine::LogCapture log;
        texts.OnLoaded();
        EXPECT_EQ(texts.currentLanguage, c.language) << c.device;
        EXPECT_EQ(texts.currentLanguageIndex, c.index) << c.device;
        EXPECT_EQ(log.Count(LogType::Error, "[Brenlow User Consent Manager] Can't find language with iso "),
                  c.error ? 1 : 0)
            << c.device;
    }
}

TEST_F(ConsentTextsTest, LabelsAndSpecialLanguages) {
    Device("pt-BR");
    UserConsentLocalization texts;
    texts.localizations = {Record("en-US"), Record("pt-BR")};
    texts.OnLoaded();
    EXPECT_EQ(texts.GetGDPRHeaderLocalized(false), "Header");
    EXPECT_EQ(texts.GetGDPRDescriptionLocalized("Acme", false), "Use of Acme apps.");
    EXPECT_EQ(texts.GetGDPRTermsButtonTextLocalized(false), "Terms of Use");
    // The label has 23 characters, so its last blank turns into a line feed.
    EXPECT_EQ(texts.GetGDPRPrivacyButtonTextLocalized(false), "Politica de\nprivacidade");
    EXPECT_EQ(texts.GetAcceptText(false), "Accept");
    EXPECT_FALSE(texts.IsOverflowRequired());

    struct Label {
        const char* text;
        const char* shown;
    };
    // Labels of 18 characters or more break at their last blank; shorter ones and those without a
    // blank stay whole.
    for (const Label& l : {Label{"Conditions d'usage", "Conditions\nd'usage"},     // 18 characters
                           Label{"Condition d'usage", "Condition d'usage"},        // 17
                           Label{"Datenschutzerklärung", "Datenschutzerklärung"},  // long, no blank
                           // The trailing blank is the last one; trimming then takes its line feed.
                           Label{"  Términos de uso y más ", "Términos de uso y más"}}) {
        EXPECT_EQ(UserConsentLocalization::BreakLongLabel(l.text), l.shown) << l.text;
    }

    UserConsentLanguage ar = Record("ar"), arEg = Record("ar-EG"), he = Record("iw-IL"), hi = Record("hi"),
                        th = Record("th");
    EXPECT_TRUE(ar.IsArabic() && ar.GoesOverflow());
    // The bare code counts as Arabic; this regional one does not, and so does not overflow either.
    EXPECT_FALSE(arEg.IsArabic() || arEg.GoesOverflow());
    EXPECT_TRUE(he.IsHebrew() && he.GoesOverflow());
    EXPECT_TRUE(hi.IsHindi() && th.IsThai());
    // Hebrew labels come back reversed character by character: "Terms of Use" gives "esU fo
    // smreT".
    EXPECT_EQ(he.Terms(false), "esU fo smreT");
    const std::string hebrew = he.Description("Acme", false);
    // The company name must still read forwards in the Hebrew description.
    EXPECT_NE(hebrew.find("Acme"), std::string::npos);
    EXPECT_EQ(hebrew.find("Brenlow"), std::string::npos);
    // The record's description has no line feed; the three are added on the way.
    EXPECT_EQ(std::count(hebrew.begin(), hebrew.end(), '\n'), 3);
}

TEST_F(ConsentTextsTest, ApiLevelFromTheSystemDescription) {
    Device("en-US", "Android OS 13 / API-33 (TQ1A.230105.002)");
    UserConsentLocalization texts;
    // The digits after "API-", in either case, count and not the system version 13 before them.
    EXPECT_EQ(texts.AndroidApiVersion(), 33);
    Device("en-US", "Android OS 6.0 / api-23");
    EXPECT_EQ(texts.AndroidApiVersion(), 23);
    Device("en-US", "Linux");
    EXPECT_EQ(texts.AndroidApiVersion(), 0);
}

TEST_F(ConsentTextsTest, ContentAssetHasTheSpecialLanguagesAndEnglish) {
    Device("hi-IN");
    engine::Ref<UserConsentLocalization> asset =
        engine::Resources::Load<UserConsentLocalization>("UserConsentLocalization");
    ASSERT_TRUE(asset);
    asset->OnLoaded();
    EXPECT_EQ(asset->currentLanguage, "hi-in");
    EXPECT_TRUE(asset->GetIsHindi());
    for (const char* iso : {"en-US", "ar", "iw-IL", "hi", "th"}) {
        asset->SetLanguage(iso);
        // SetLanguage keeps the code as given, so "iw-IL" stays in mixed case, while OnLoaded
        // lower-cases the device's code.
        EXPECT_EQ(asset->currentLanguage, iso);
        EXPECT_FALSE(asset->GetGDPRHeaderLocalized(false).empty()) << iso;
        EXPECT_FALSE(asset->GetGDPRDescriptionLocalized("Dustreach", false).empty()) << iso;
    }
}

}  // namespace
