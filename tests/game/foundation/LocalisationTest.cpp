// The text table from the game's own content, widgets that follow "system_language" with its
// fallbacks, and the developer importer's conversion.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Reachability.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalisationNoAds.h"
#include "game/foundation/LocalizationText.h"
#include "platform/device/Device.h"
#include "tests/harness/Harness.h"
#include "tests/harness/TempFolder.h"

using engine::GameObject;
using engine::io::Prefs;

namespace {

// Adding LocalisationNoAds in SetUp provides the static table and the `Instanse` pointer that the
// tests rely on, so it has to happen before the first widget is built.
class LocalisationTest : public ::testing::Test {
protected:
    harness::TempFolder folder_;
    harness::Harness h_{folder_.path()};
    engine::LogCapture log_;

    void SetUp() override { h_.Create("Localisation")->AddComponent<LocalisationNoAds>(); }

    engine::Text* Widget(const std::string& tag, bool active = true) {
        GameObject* go = h_.Create("label_" + tag);
        // The object stays inactive while it is put together, so LocalizationText does not start
        // before its TagID is set. Activating it then fills in the text at once, without a frame
        // step. "designed" marks a text that was never touched.
        go->SetActive(false);
        auto* text = go->AddComponent<engine::Text>();
        text->text = "designed";
        go->AddComponent<LocalizationText>()->TagID = tag;
        go->SetActive(active);
        return text;
    }
};

TEST_F(LocalisationTest, TheShippedTableHasEveryColumnOfEveryRow) {
    const auto table = LocalisationNoAds::LocalisationConfigNoAds;
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->localisationConfigRow);
    ASSERT_GE(table->localisationConfigRow->size(), 10u);
    for (const auto& row : *table->localisationConfigRow)
        for (const char* code : {"en-en", "ru-ru", "de-de", "es-es", "pt-pt", "fr-fr", "pt-br"})
            EXPECT_FALSE(row.TextFor(code).empty()) << *row.ID << " " << code;
}

TEST_F(LocalisationTest, SystemLanguagePicksTheColumnExactlyAndEverythingElseIsEnglish) {
    struct Case {
        const char* language;
        const char* text;
    };
    // Language codes must match letter for letter: "pt-BR" misses the "pt-br" column and gets
    // English, as an unlisted language does.
    for (auto [language, text] :
         {Case{"pt-br", "CONTINUAR"}, Case{"ru-ru", "ПРОДОЛЖИТЬ"}, Case{"de-de", "WEITER"}, Case{"fr-fr", "CONTINUER"},
          Case{"pt-BR", "CONTINUE"}, Case{"en-us", "CONTINUE"}, Case{"it-it", "CONTINUE"}}) {
        Prefs::SetString("system_language", language);
        // A new widget is made for each language because the preference is read when the widget
        // comes to life.
        EXPECT_EQ(Widget("CONTINUE")->text, text) << language;
    }
    Prefs::SetString("system_language", "es-es");
    EXPECT_EQ(Widget("NO_THANKS")->text, "No, gracias");
}

TEST_F(LocalisationTest, WithoutSystemLanguageTheConsentLanguageIsUsed) {
    platform::DeviceSettings device;
    device.language = "ru-RU";
    platform::Device::SetService(std::make_shared<platform::SimulatedDevice>(device));
    // A stored preference would take precedence and hide the path under test, so its absence is
    // made sure of first. The device reports "ru-RU" in mixed case and still leads to the Russian
    // column, unlike such a spelling in the preference.
    ASSERT_FALSE(Prefs::HasKey("system_language"));
    EXPECT_EQ(Widget("CLAIM")->text, "ЗАБРАТЬ");
}

TEST_F(LocalisationTest, WidgetsFollowTheirTagAndKeepTheirTextWithoutATable) {
    Prefs::SetString("system_language", "en-en");
    EXPECT_EQ(Widget("NOT_AN_ID")->text, "") << "an unknown id clears the widget";

    // A tag typed with a dotless i matches the id spelled with a plain i.
    engine::Text* shop = Widget("SHOP");
    auto* label = shop->gameObject()->GetComponent<LocalizationText>();
    EXPECT_EQ(shop->text, "SHOP");
    LocalisationNoAds::LocalisationConfigRow tip;
    tip.ID = "tip_aim";
    tip.eng = "Aim for the head";
    tip.german = "Ziel auf den Kopf";
    // The extra row goes into a copy that only this label is given, so the shared static table
    // keeps its shipped rows.
    auto table = std::make_shared<LocalisationNoAds::LocalisationConfig>(*LocalisationNoAds::LocalisationConfigNoAds);
    table->localisationConfigRow->push_back(tip);
    label->_local = table;
    // The two escaped bytes are the dotless i in UTF-8. The label keeps the plain spelling as its
    // tag, which is what lets the row be found.
    label->localizationSwich(std::string("t\xC4\xB1p_aim"));
    EXPECT_EQ(label->TagID, "tip_aim");
    EXPECT_EQ(shop->text, "Aim for the head");
    // A forced language wins over the stored "en-en" and is applied immediately.
    label->SetDebugLocal("de-de");
    EXPECT_EQ(shop->text, "Ziel auf den Kopf");
    label->localizationSwich();
    EXPECT_EQ(shop->text, "Aim for the head") << "the forced language lasts one update";

    // Both widgets: an error, and neither is touched.
    GameObject* both = h_.Create("both");
    // Kept inactive until both widgets are attached; otherwise the label could start while there
    // was just one and translate it.
    both->SetActive(false);
    auto* plain = both->AddComponent<engine::Text>();
    auto* rich = both->AddComponent<engine::RichText>();
    plain->text = rich->text = "kept";
    both->AddComponent<LocalizationText>()->TagID = "SHOP";
    both->SetActive(true);
    EXPECT_EQ(plain->text, "kept");
    EXPECT_EQ(rich->text, "kept");
    EXPECT_GE(log_.Count(engine::LogType::Error, "exactly one text widget"), 1);

    // No table yet: the designed text stays.
    LocalisationNoAds::LocalisationConfigNoAds.reset();
    EXPECT_EQ(Widget("SHOP")->text, "designed");
}

TEST_F(LocalisationTest, TheFirstOfTwoRowsWithOneIdWins) {
    auto table = std::make_shared<LocalisationNoAds::LocalisationConfig>();
    // The row list is optional and begins unset, so it has to be created before rows are added.
    table->localisationConfigRow.emplace();
    LocalisationNoAds::LocalisationConfigRow a, b;
    a.ID = b.ID = "DUP";
    a.eng = "first";
    b.eng = "second";
    table->localisationConfigRow->push_back(a);
    table->localisationConfigRow->push_back(b);
    LocalisationNoAds::LocalisationConfigNoAds = table;
    // Only the English column is filled: pin the language rather than take whatever the consent
    // library last chose.
    Prefs::SetString("system_language", "en-en");
    EXPECT_EQ(Widget("DUP")->text, "first");
}

TEST_F(LocalisationTest, ImporterAddressAndMultilineCells) {
    // The part from "edit#" is exchanged for the CSV export query, and the sheet number in gid is
    // carried over so that the same sheet is fetched.
    EXPECT_EQ(LocalisationNoAds::ExportAddress("https://docs.example.com/spreadsheets/d/abc/edit#gid=42"),
              "https://docs.example.com/spreadsheets/d/abc/export?format=csv&gid=42");
    EXPECT_EQ(LocalisationNoAds::ExportAddress("https://h/d/x/edit?usp=sharing#gid=7"),
              "https://h/d/x/editusp=sharing#gid=7");
    // A line break inside quotes turns into a backslash and an n, which leaves one table row per
    // line; the break that ends a row is kept.
    EXPECT_EQ(LocalisationNoAds::JoinMultilineCells("a,\"two\nlines\"\nb,c\n"), "a,\"two\\nlines\"\nb,c\n");
}

TEST_F(LocalisationTest, ImporterEscapesTextValuesAndRefusesWhatWouldNotBeJson) {
    // The first line names the fields and the second says how each column is wrapped: a pair of
    // quotes makes text, nothing copies the cell as it stands, and "ignore" leaves the column out.
    // Thus `count` comes out as the number 3 and `note` disappears. The last line has too few
    // cells and is skipped with a warning.
    const std::string csv =
        "ID, eng, count, note\n"
        "\"\",\"\",,ignore\n"
        "A, \"Say \"\"hi\"\"\", 3, x\n"
        "B, \"back\\slash, two\\nlines\", 4, y\n"
        "too,few\n";
    const auto json = LocalisationNoAds::CsvToJson(LocalisationNoAds::JoinMultilineCells(csv));
    ASSERT_TRUE(json) << json.message();
    // Quotes inside a text are escaped, and so is the backslash in "back\slash". A backslash
    // followed by n is passed on as the JSON escape, so parsing yields a real line break.
    EXPECT_EQ(*json,
              R"([{"ID":"A","eng":"Say \"hi\"","count":3},{"ID":"B","eng":"back\\slash, two\nlines","count":4}])");
    const auto parsed = nlohmann::json::parse(*json);
    EXPECT_EQ(parsed[0]["eng"], "Say \"hi\"");
    EXPECT_EQ(parsed[1]["eng"], "back\\slash, two\nlines");
    EXPECT_EQ(log_.Count(engine::LogType::Warning, "Invalid csv line, skipping."), 1);

    struct Case {
        std::string csv;
        std::string error;
    };
    // In the last case the column has no wrapping, so the words are copied bare into the output.
    // That can only be noticed by checking the finished text as JSON, hence the advice about
    // unquoted columns.
    for (const auto& [text, error] :
         {Case{"ID,eng\n",
               "Invalid header data: first line should contains field names, second line - pair of wrapping chars."},
          Case{"ID,eng\n\"\",<>\nA,b\n", "Invalid wrapper data for \"eng\" field."},
          Case{"ID,n\n\"\",\nA,not json\n", "the converted table is not valid JSON; check the unquoted columns"}}) {
        const auto refused = LocalisationNoAds::CsvToJson(text);
        ASSERT_FALSE(refused) << text;
        EXPECT_EQ(refused.message(), error);
    }
}

TEST_F(LocalisationTest, ImporterDownloadFailureIsLoggedWithTheAddress) {
    // Set before the request so that it fails without touching the network. The state is static,
    // so the end of the test puts the connection back for whatever runs next.
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    const auto target = folder_.path() / "table.json";
    auto* importer = LocalisationNoAds::Instanse.get();
    importer->GetConfig("https://docs.example.com/d/abc/edit#gid=1", target.string());
    // The failure is reported while frames advance, not from inside GetConfig, so the log is
    // checked after stepping.
    h_.StepFrames(2);
    EXPECT_EQ(log_.Count(engine::LogType::Error,
                         "Updated error \"https://docs.example.com/d/abc/export?format=csv&gid=1\": "),
              1);
    // A failed download must not leave an empty or partial table behind.
    EXPECT_FALSE(std::filesystem::exists(target));
    importer->GetConfig("", target.string());  // nothing to do
    engine::io::Reachability::Set(engine::io::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
