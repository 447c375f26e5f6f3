/*
 * Decides from a URL's scheme and host whether an HTTP request may go out, and hides hosts in text
 * meant for logs. HttpRefusal reads the URL with ParseUrl and puts the parsed host, not the
 * written one, through IsLoopbackHost. MaskUrlHost also calls ParseUrl, next to the plain text
 * scan of WrittenHost, because a message may carry either spelling. UrlForLog works on the text
 * alone, so it also takes a URL that the parser refuses. No state is kept between calls.
 */
#include "engine/io/Url.h"

#include <curl/curl.h>

#include <memory>

#include "engine/io/LogEscape.h"

namespace engine::io {

namespace {

constexpr std::string_view kMask = "\xE2\x80\xA6";  // …

// Changes A to Z whatever the locale; other bytes, such as those of UTF-8 sequences, pass through.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool IsHostChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == ':';
}

// The host part of `url` as written (no parser): between "://" plus any userinfo and the port.
std::string_view WrittenHost(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = url.substr(scheme + 3);
    // Cut at the path first, so that an '@' or ':' in the path or query is not taken for userinfo
    // or a port.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An IPv6 host keeps its brackets, as its colons mark no port. Without a closing bracket, npos
    // + 1 wraps to 0 and the result is empty.
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    // A zero byte is caught here too, so c_str() below hands over the whole text.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle) return std::nullopt;
    const std::string text(url);
    // Accepting unknown schemes here lets HttpRefusal tell an unsupported scheme from a malformed
    // URL.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    auto get = [&](CURLUPart part) -> std::optional<std::string> {
        char* value = nullptr;
        if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || value == nullptr) return std::nullopt;
        std::string text = Lower(value);
        curl_free(value);
        return text;
    };
    std::optional<std::string> scheme = get(CURLUPART_SCHEME);
    if (!scheme) return std::nullopt;
    return UrlParts{std::move(*scheme), get(CURLUPART_HOST).value_or("")};
}

bool IsLoopbackHost(std::string_view host) {
    if (host == "localhost" || host == "[::1]") return true;
    // Dotted IPv4: four decimal parts of 0 to 255, the first 127.
    int parts = 0, value = -1, first = -1;
    for (std::size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            // An empty part, as in "127..1" or "127.0.0.", arrives here with value still at -1.
            if (value < 0) return false;
            if (parts == 0) first = value;
            ++parts;
            value = -1;
            continue;
        }
        if (host[i] < '0' || host[i] > '9') return false;
        value = (value < 0 ? 0 : value * 10) + (host[i] - '0');
        // Tested after each digit, so value never passes 2559 and a long run of digits cannot
        // overflow it.
        if (value > 255) return false;
    }
    return parts == 4 && first == 127;
}

std::optional<std::string> HttpRefusal(std::string_view url, bool allowPlainHttp, bool afterHttps) {
    const std::optional<UrlParts> parts = ParseUrl(url);
    if (!parts) return std::string("Malformed URL");
    if (parts->scheme == "https") return std::nullopt;
    if (parts->scheme != "http") return std::string("Unsupported URL scheme");
    if (allowPlainHttp && !afterHttps && IsLoopbackHost(parts->host)) return std::nullopt;
    return std::string("Insecure connection not allowed");
}

std::string UrlForLog(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return EscapeForLog(url);
    // The search starts behind "://", or its slashes would be taken for the path.
    const auto path = url.find_first_of("/?#", scheme + 3);
    return EscapeForLog(url.substr(0, scheme + 3)) + std::string(kMask) +
           (path == std::string_view::npos ? "" : EscapeForLog(url.substr(path)));
}

std::string MaskUrlHost(std::string_view text, std::string_view url) {
    std::string out(text);
    // The host as written and as the parser reads it (brackets, case and IPv4 forms may differ).
    std::string hosts[2] = {std::string(WrittenHost(url)), {}};
    if (auto parts = ParseUrl(url)) hosts[1] = parts->host;
    for (const std::string& host : hosts) {
        if (host.empty()) continue;
        std::string bare = host;
        if (bare.size() > 2 && bare.front() == '[') bare = bare.substr(1, bare.size() - 2);
        for (const std::string& needle : {host, bare}) {
            for (std::size_t at = out.find(needle); at != std::string::npos; at = out.find(needle, at + 1)) {
                // Whole names only: a short host must not eat the letters of other words.
                const bool starts = at == 0 || !IsHostChar(out[at - 1]);
                const std::size_t end = at + needle.size();
                // A dot or colon may follow the name: for the host "example.com",
                // "example.com:443" becomes "…:443", while "myexample.com" stays as it is.
                if (starts && (end == out.size() || !IsHostChar(out[end]) || out[end] == '.' || out[end] == ':'))
                    out.replace(at, needle.size(), kMask);
            }
        }
    }
    return out;
}

}  // namespace engine::io
