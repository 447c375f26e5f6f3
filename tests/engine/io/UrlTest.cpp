/*
 * Table-driven checks of the URL parsing, the rule for plain http, and the text that goes into log
 * lines. ParseUrl supplies the host, HttpRefusal returns the reason to refuse a URL or nullopt to
 * let it through, and the log helpers hide hosts and escape bytes that could upset a terminal or
 * split a line. The functions are called directly on literals, with no network and no state shared
 * between tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/LogEscape.h"
#include "engine/io/Url.h"

namespace engine::io {
namespace {

// Plain http goes only where the parsed host is loopback: userinfo that looks like a loopback
// address, and a loopback prefix on another host, must not pass.
TEST(UrlTest, PlainHttpOnlyToAParsedLoopbackHost) {
    struct Case {
        std::string_view url;
        std::string_view host;                ///< As parsed; "-" when the URL is refused by the parser.
        std::optional<std::string_view> why;  ///< HttpRefusal with plain http allowed.
    };
    constexpr std::string_view kInsecure = "Insecure connection not allowed";
    for (const Case& c : {
             Case{"http://127.0.0.1:8080/mycountry", "127.0.0.1", std::nullopt},
             Case{"http://localhost/x", "localhost", std::nullopt},
             Case{"HTTP://LOCALHOST:9/x", "localhost", std::nullopt},
             Case{"http://[::1]:8080/", "[::1]", std::nullopt},
             Case{"http://127.1.2.3/", "127.1.2.3", std::nullopt},
             Case{"http://127.0.0.1:1@example.com/", "example.com", kInsecure},
             Case{"http://localhost:@example.com/", "example.com", kInsecure},
             Case{"http://localhost@example.com:80/", "example.com", kInsecure},
             Case{"http://127.0.0.1.example.com/", "127.0.0.1.example.com", kInsecure},
             Case{"http://localhost.example.com/", "localhost.example.com", kInsecure},
             Case{"http://128.0.0.1/", "128.0.0.1", kInsecure},
             Case{"http://[::2]/", "[::2]", kInsecure},
             Case{"http://example.com/", "example.com", kInsecure},
             Case{"https://example.com/", "example.com", std::nullopt},
             Case{"https://127.0.0.1:1@example.com/", "example.com", std::nullopt},
             Case{"ftp://127.0.0.1/", "127.0.0.1", "Unsupported URL scheme"},
             Case{"http://127.0.0.1 @example.com/", "-", "Malformed URL"},
             Case{std::string_view("http://127.0.0.1\0@example.com/", 30), "-", "Malformed URL"},
             Case{"127.0.0.1/no-scheme", "-", "Malformed URL"},
         }) {
        const std::optional<UrlParts> parts = ParseUrl(c.url);
        EXPECT_EQ(parts ? parts->host : "-", c.host) << c.url;
        EXPECT_EQ(HttpRefusal(c.url, true, false), c.why) << c.url;
        // Only http URLs that were accepted are tried again, since these are the ones that
        // stricter flags can change. Even a loopback host is refused once plain http is off or an
        // https hop came first.
        if (c.why == std::nullopt && parts && parts->scheme == "http") {
            EXPECT_EQ(HttpRefusal(c.url, false, false), kInsecure) << c.url << ": plain http not allowed";
            EXPECT_EQ(HttpRefusal(c.url, true, true), kInsecure) << c.url << ": after an https hop";
        }
    }
}

TEST(UrlTest, LogLinesShowNoHost) {
    struct Case {
        std::string_view url;
        std::string_view logged;
    };
    // One ellipsis stands for userinfo, host and port together, while path, query and fragment
    // stay. Raw bytes in the path come out escaped, so 0x1B becomes \x1B.
    for (const Case& c :
         {Case{"https://geo.example.com/mycountry", "https://…/mycountry"},
          Case{"https://user:pw@geo.example.com:8443/a?b#c", "https://…/a?b#c"},
          Case{"https://geo.example.com", "https://…"}, Case{"https://h/\x1b[2Jx\xff", "https://…/\\x1B[2Jx\\xFF"}}) {
        EXPECT_EQ(UrlForLog(c.url), c.logged) << c.url;
    }
    EXPECT_EQ(MaskUrlHost("Could not resolve host: geo.example.com", "https://geo.example.com/mycountry"),
              "Could not resolve host: …");
    EXPECT_EQ(MaskUrlHost("Failed to connect to 127.0.0.1 port 1: refused", "http://127.0.0.1:1/cmpregions"),
              "Failed to connect to … port 1: refused");
    // The URL writes the IPv6 host as [::1] but the message has it without brackets, and it must
    // be masked all the same.
    EXPECT_EQ(MaskUrlHost("Failed to connect to ::1 port 1", "http://[::1]:1/"), "Failed to connect to … port 1");
    // Text that does not parse as a URL yields no host to look for, so the message is unchanged.
    EXPECT_EQ(MaskUrlHost("no host here", "not a url"), "no host here");
    // With the one-letter host "h", the h in "host" and "Check" stays; only the two that stand
    // alone are masked.
    EXPECT_EQ(MaskUrlHost("Could not resolve host: h. Check h", "https://h/x"), "Could not resolve host: …. Check …")
        << "whole names only";
    EXPECT_EQ(MaskUrlHost("ahead of h2", "https://h/x"), "ahead of h2");
    EXPECT_EQ(MaskUrlHost("see http://127.0.0.1:9/a", "http://127.0.0.1:9/b"), "see http://…:9/a");
}

TEST(LogEscapeTest, ControlCharactersAndInvalidUtf8AreEscaped) {
    struct Case {
        std::string_view text;
        std::string_view logged;
    };
    for (const Case& c : {
             Case{"plain text, ü and 日本", "plain text, ü and 日本"}, Case{std::string_view("d\0", 2), "d\\x00"},
             Case{"a\r\nb\tc\\d", "a\\r\\nb\\tc\\\\d"}, Case{"\x1b[31mred\x1b[0m", "\\x1B[31mred\\x1B[0m"},
             Case{"del\x7f", "del\\x7F"},
             Case{"\xc2\x9b"
                  "2J",
                  "\\u009B2J"},  // C1 control sequence introducer
             Case{"ab\xe2\x80\xae"
                  "cd",
                  "ab\\u202Ecd"},  // right-to-left override
             Case{"line\xe2\x80\xa8"
                  "sep",
                  "line\\u2028sep"},
             Case{"\xff\xfe", "\\xFF\\xFE"}, Case{"\xc3", "\\xC3"},  // cut short
             Case{"\xed\xa0\x80", "\\xED\\xA0\\x80"},                // a surrogate
             Case{"\xe9", "\\xE9"},                                  // Latin-1 é
         }) {
        EXPECT_EQ(EscapeForLog(c.text), c.logged) << c.logged;
    }
    EXPECT_EQ(EscapeForLog("abcdef", 4), "abcd...");
    // The text is 5 bytes long and a cut at 4 would split the two-byte ü, so it moves back to 3.
    EXPECT_EQ(EscapeForLog("abc\xc3\xbc", 4), "abc...") << "cut on a character boundary";
    // A text exactly as long as the limit is not shortened and gets no dots.
    EXPECT_EQ(EscapeForLog("abcd", 4), "abcd");
}

}  // namespace
}  // namespace engine::io
