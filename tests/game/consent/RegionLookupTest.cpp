/*
 * Checks the two lookups behind the consent flow, the player's region and the list of countries
 * that need a form, against the loopback server. A typical test sets the server's answer, seeds or
 * clears the Prefs caches, runs a lookup coroutine to its end and then looks at the result, the
 * stored keys, the request count or the log. A good answer is cached with its date and spares
 * further requests that day; a failed one falls back to the cache, and the country list in the end
 * to a built-in one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/io/Prefs.h"
#include "game/consent/ConsentPlatform.h"
#include "game/consent/RegionUtility/RegionCode.h"
#include "game/consent/UserConsentRunner.h"
#include "game/consent/UserConsentSettings.h"
#include "platform/Services.h"
#include "tests/game/consent/ConsentFixture.h"
#include "tests/game/consent/ConsentServer.h"

using engine::LogType;
using engine::io::Prefs;

namespace {

class RegionLookupTest : public consent_test::ConsentFixture {
protected:
    void SetUp() override {
        ConsentFixture::SetUp();
        ASSERT_TRUE(server_.running());
        platform::PlatformSettings settings;
        settings.keys.geoIpHost = server_.Host();
        // One host is given without and one with a closing slash; both have to lead to a path with
        // a single slash, or the server would not find the route.
        settings.keys.cmpRegionsHost = server_.Host() + "/";
        platform::Services::Install(settings);
    }

    std::optional<std::string> Region() {
        // Shared with the coroutine, which writes into it. The marker tells a lookup that never
        // wrote a result from one that reports no region.
        auto result = std::make_shared<std::optional<std::string>>(std::string("<not set>"));
        engine::Coroutine run = UserConsentRunner::Host().StartCoroutine(RegionCode::Get(result));
        EXPECT_TRUE(StepUntil([&] { return !run.running(); }));
        return *result;
    }

    std::vector<std::string> Countries() {
        engine::Coroutine run = UserConsentRunner::Host().StartCoroutine(settings_.UpdateCountries());
        EXPECT_TRUE(StepUntil([&] { return !run.running(); }));
        return settings_.CmpCountryCodes();
    }

    consent_test::ConsentServer server_;
    UserConsentSettings settings_;
};

TEST_F(RegionLookupTest, GoodAnswerIsTrimmedLowerCaseAndCachedForTheDay) {
    server_.geo.body = R"({"country_code":" DE ","ip":"203.0.113.9"})";
    EXPECT_EQ(Region(), "de");
    EXPECT_EQ(Prefs::GetString("CMP_region_code"), "de");
    EXPECT_EQ(Prefs::GetString("CMP_date_country_fetched"), "2024-04-10");
    EXPECT_EQ(server_.geoRequests, 1);

    // Later the same day: no request.
    SetNow(2024, 4, 10, 23, 59, 0);
    // The server now says FR, so getting "de" proves that the cache answered.
    server_.geo.body = R"({"country_code":"FR"})";
    EXPECT_EQ(Region(), "de");
    EXPECT_EQ(server_.geoRequests, 1);
    EXPECT_TRUE(log_.Contains("Not fetching geoip, since last successful fetch was less than 1 day ago."));

    // The next day it asks again.
    SetNow(2024, 4, 11, 0, 0, 1);
    // This is 61 seconds after the last call: the calendar date decides, not 24 hours.
    EXPECT_EQ(Region(), "fr");
    EXPECT_EQ(server_.geoRequests, 2);
}

TEST_F(RegionLookupTest, BadAnswersFallBackToTheCachedCode) {
    struct Case {
        int status;
        const char* body;
        const char* logged;
    };
    // An absent or blank code has its own log line, while broken JSON and a code that is not text
    // both count as parse errors.
    for (const Case& c :
         {Case{200, "{}", "GeoIP missing country_code. url="},
          Case{200, R"({"country_code":"  "})", "GeoIP missing country_code."}, Case{200, "   \n", "reason=empty_body"},
          Case{200, "<html>busy</html>", "GeoIP parse error. url="},
          Case{200, R"({"country_code":7})", "GeoIP parse error."}, Case{503, "down", "reason=request_failed"}}) {
        // Each answer runs once with nothing cached, which gives no region, and once with "pl",
        // which comes back.
        for (bool cached : {false, true}) {
            Prefs::DeleteAll();
            if (cached) Prefs::SetString("CMP_region_code", "pl");  // no date: fetched again
            server_.geo = {c.status, c.body};
            engine::LogCapture log;
            const std::optional<std::string> region = Region();
            EXPECT_EQ(region, cached ? std::optional<std::string>("pl") : std::nullopt) << c.body;
            EXPECT_TRUE(log.Contains(c.logged)) << c.body;
            // A cached code given back is valid, so it is stamped with today's date again.
            EXPECT_EQ(Prefs::HasKey("CMP_date_country_fetched"), cached) << c.body;
        }
    }
    EXPECT_TRUE(log_.Contains("http=200"));  // the missing-code line names the status
}

TEST_F(RegionLookupTest, AnAnswerPastItsCapIsRefusedBeforeItIsParsed) {
    // Both hold a good code: the guard, not the parser, turns them away.
    const std::string code = R"({"country_code":"DE"})";
    // The first body has 65,536 blanks before 21 bytes of JSON and so passes 64 KiB. The second
    // nests ten arrays in the object, 11 levels where 8 are allowed.
    for (const auto& [body, logged] :
         {std::pair{std::string(64u << 10, ' ') + code, "reason=body larger than 64 KiB"},
          std::pair{R"({"country_code":"DE","x":)" + std::string(10, '[') + std::string(10, ']') + "}",
                    "reason=body nested deeper than 8 levels"}}) {
        Prefs::DeleteAll();
        server_.geo = {200, body};
        engine::LogCapture log;
        EXPECT_EQ(Region(), std::nullopt) << logged;
        EXPECT_TRUE(log.Contains(logged)) << logged;
    }
}

TEST_F(RegionLookupTest, OnlyTwoAsciiLettersAreCached) {
    struct Case {
        const char* body;
        std::string region;
        bool valid;
    };
    // The accented letter is two bytes in UTF-8 yet not two ASCII letters, so a length check alone
    // would let it through. The last row needs the explicit length 2, since a plain C string would
    // end at the zero byte.
    for (const Case& c :
         {Case{R"({"country_code":" De "})", "de", true}, Case{R"({"country_code":"DEU"})", "deu", false},
          Case{R"({"country_code":"\u00e9"})", "\xc3\xa9", false}, Case{R"({"country_code":"12"})", "12", false},
          Case{R"({"country_code":"d\u0000"})", std::string("d\0", 2), false}}) {
        Prefs::DeleteAll();
        server_.geo.body = c.body;
        EXPECT_EQ(Region(), c.region) << c.body << ": passed on as it came";
        EXPECT_EQ(RegionCode::IsValid(c.region), c.valid) << c.body;
        // An invalid code reaches the caller but not the cache, so it cannot answer a later
        // lookup.
        EXPECT_EQ(Prefs::HasKey("CMP_region_code"), c.valid) << c.body;
    }
}

TEST_F(RegionLookupTest, StalledRequestTimesOutAfterSevenSecondsOfRealTime) {
    server_.geo.stall = true;
    server_.regions.stall = true;
    // Neither cache has a date, so both requests go out and the stored codes serve as fallback.
    Prefs::SetString("CMP_region_code", "it");
    Prefs::SetString("CMP_CountryCodes", "it,fr");
    auto result = std::make_shared<std::optional<std::string>>();
    engine::Coroutine lookup = UserConsentRunner::Host().StartCoroutine(RegionCode::Get(result));
    engine::Coroutine list = UserConsentRunner::Host().StartCoroutine(settings_.UpdateCountries());
    // After 6.9 seconds both still wait; 0.2 more pass the limit of 7 and end both, as they
    // started together.
    harness_->StepSeconds(6.9f);
    EXPECT_TRUE(lookup.running());
    EXPECT_TRUE(list.running());
    harness_->StepSeconds(0.2f);
    EXPECT_FALSE(lookup.running());
    EXPECT_FALSE(list.running());
    EXPECT_EQ(*result, "it");
    EXPECT_TRUE(log_.Contains("reason=timeout"));
    EXPECT_TRUE(log_.Contains("UpdateCountries: manual timeout"));
    EXPECT_EQ(settings_.CmpCountryCodes(), (std::vector<std::string>{"it", "fr"}));
}

TEST_F(RegionLookupTest, NoNetworkUsesCachesOrTheBuiltInList) {
    engine::io::Reachability::Set(engine::io::NetworkReachability::NotReachable);
    EXPECT_EQ(Region(), std::nullopt);
    EXPECT_EQ(Countries(), UserConsentSettings::BuiltInCmpCountryCodes());
    EXPECT_EQ(settings_.CmpCountryCodes().size(), 34u);
    EXPECT_TRUE(log_.Contains("Using built-in CMP countries list"));

    // settings_ still holds the built-in list from the first call, so the cached one has to
    // replace it.
    Prefs::SetString("CMP_region_code", "se");
    Prefs::SetString("CMP_CountryCodes", "se,no");
    EXPECT_EQ(Region(), "se");
    EXPECT_EQ(Countries(), (std::vector<std::string>{"se", "no"}));
    EXPECT_EQ(server_.geoRequests + server_.regionRequests, 0);
}

TEST_F(RegionLookupTest, CountryListEntriesAreTrimmedAndLowerCase) {
    // The blank piece after the last comma is dropped, and what gets stored is the tidied list,
    // not the body.
    server_.regions.body = "  at, BE ,bg,\n";
    EXPECT_EQ(Countries(), (std::vector<std::string>{"at", "be", "bg"}));
    EXPECT_TRUE(settings_.IsCmpRequiredForCountry("be"));
    EXPECT_EQ(Prefs::GetString("CMP_CountryCodes"), "at,be,bg");
    EXPECT_EQ(Prefs::GetString("CMP_CountryCodesDate"), "2024-04-10");

    // The same day the cached list is used without a request.
    UserConsentSettings again;
    // A new object has not fetched a list yet, so with no second request this one comes from
    // Prefs.
    engine::Coroutine run = UserConsentRunner::Host().StartCoroutine(again.UpdateCountries());
    EXPECT_TRUE(StepUntil([&] { return !run.running(); }));
    EXPECT_EQ(again.CmpCountryCodes(), (std::vector<std::string>{"at", "be", "bg"}));
    EXPECT_EQ(server_.regionRequests, 1);
}

TEST_F(RegionLookupTest, EmptyOrImplausibleListFallsBack) {
    // One bad entry rejects a whole list: "at,deu,fr" fails on "deu", and "at;be;bg" has no comma
    // and stays a single entry.
    for (const char* body : {"", " , ,", "<html>Service Unavailable</html>", "at,deu,fr", "at;be;bg"}) {
        Prefs::DeleteAll();
        UserConsentSettings settings;
        server_.regions.body = body;
        engine::Coroutine run = UserConsentRunner::Host().StartCoroutine(settings.UpdateCountries());
        EXPECT_TRUE(StepUntil([&] { return !run.running(); }));
        EXPECT_EQ(settings.CmpCountryCodes(), UserConsentSettings::BuiltInCmpCountryCodes()) << body;
        // A refused list is not stored, or it could be served from the cache later in place of the
        // built-in one.
        EXPECT_FALSE(Prefs::HasKey("CMP_CountryCodes")) << body;
    }
    EXPECT_EQ(log_.Count(LogType::Warning, "Downloaded CMP countries list is empty"), 1);
}

// No log line names a consent host or passes a server's control bytes through.
TEST_F(RegionLookupTest, FailureLinesMaskTheHostAndEscapeServerBytes) {
    auto clean = [](const std::string& line) {
        // Bytes are read unsigned, since a signed char would make the UTF-8 bytes of "…" negative
        // and count them as control characters.
        for (unsigned char c : line)
            if (c < 0x20 || c == 0x7f) return false;
        return true;
    };
    auto lineWith = [](const engine::LogCapture& log, std::string_view fragment) -> std::string {
        for (const auto& line : log.lines())
            if (line.text.find(fragment) != std::string::npos) return line.text;
        return "<no line with " + std::string(fragment) + ">";
    };
    {
        // Nothing listens on port 1: curl's error names the host, the line must not.
        platform::PlatformSettings down;
        down.keys.geoIpHost = down.keys.cmpRegionsHost = "http://127.0.0.1:1";
        platform::Services::Install(down);
        engine::LogCapture log;
        Region();
        Countries();
        const std::string geo = lineWith(log, "GeoIP failure. reason=request_failed");
        // http=0 stands for no answer at all; the path stays visible while the host is masked.
        EXPECT_NE(geo.find(" url=http://…/mycountry http=0 error="), std::string::npos) << geo;
        EXPECT_NE(geo.find("Failed to connect to … port 1"), std::string::npos) << geo;
        const std::string list = lineWith(log, "Failed to download CMP countries list: ");
        EXPECT_NE(list.find("Failed to connect to … port 1"), std::string::npos) << list;
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
    }
    platform::PlatformSettings up;
    up.keys.geoIpHost = up.keys.cmpRegionsHost = server_.Host();
    platform::Services::Install(up);
    engine::LogCapture log;
    // The length is given because the text holds a zero byte, which would otherwise end it before
    // "down".
    server_.geo = {503, std::string("\x1b[2J\0down", 9)};
    server_.regions.body = std::string("at,\x1b]0;pwned\x07,de\0", 17);
    Region();
    server_.geo = {200, "{\"country_code\":\x1b[1m}"};
    // The failure above stored no date, so this call asks the server again.
    Region();
    Countries();
    EXPECT_NE(lineWith(log, "reason=request_failed").find("bodyPreview=\\x1B[2J\\x00down"), std::string::npos);
    EXPECT_NE(lineWith(log, "GeoIP parse error.").find("bodyPreview={\"country_code\":\\x1B[1m}"), std::string::npos);
    EXPECT_NE(lineWith(log, "not a list of country codes").find("at,\\x1B]0;pwned\\x07,de\\x00"), std::string::npos);
    for (const auto& line : log.lines()) EXPECT_TRUE(clean(line.text)) << line.text;
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("127.0.0.1"), std::string::npos) << line.text;
}

TEST(RegionCodeTest, PreviewIsOneShortLine) {
    EXPECT_EQ(RegionCode::Preview(""), "<empty>");
    // Carriage return and line feed each turn into a blank, so the pair leaves two.
    EXPECT_EQ(RegionCode::Preview("a\r\nb\nc"), "a  b c");
    std::string longBody(350, 'x');
    longBody[10] = '\n';
    const std::string preview = RegionCode::Preview(longBody);
    // 300 characters are kept and three dots added; the line feed at index 10 lies in the kept
    // part and has to be replaced too.
    EXPECT_EQ(preview.size(), 303u);
    EXPECT_EQ(preview.substr(300), "...");
    EXPECT_EQ(preview.find('\n'), std::string::npos);
}

}  // namespace
