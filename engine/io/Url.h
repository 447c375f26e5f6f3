#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

/// The parts of an absolute URL that decide where a request goes, read by the same parser that
/// connects (libcurl's), so a check on them is a check on the real destination.
struct UrlParts {
    std::string scheme;  ///< Lower case: "https", "http", ...
    std::string host;    ///< As the connection sees it: lower case, IPv4 in dotted form, IPv6 in brackets;
                         ///< empty for a scheme without one (file:).
};

/// Reads an absolute URL; nullopt when it is not one (no scheme, blanks or control bytes,
/// a malformed authority). Userinfo is no part of the host: "http://127.0.0.1:1@example.com/" has
/// the host "example.com". Thread-safe.
std::optional<UrlParts> ParseUrl(std::string_view url);

/// True for "localhost", an IPv4 address 127.x.y.z and the IPv6 address [::1].
bool IsLoopbackHost(std::string_view host);

/// Why an HTTP request to `url` is refused ("Malformed URL", "Unsupported URL scheme", "Insecure
/// connection not allowed"), or nothing when it may go: https always; plain http only when
/// `allowPlainHttp` is set, the parsed host is a loopback address, and no earlier hop of the same
/// request went over https (`afterHttps`). Checked for the first request and every redirect.
std::optional<std::string> HttpRefusal(std::string_view url, bool allowPlainHttp, bool afterHttps);

/// The URL for a log line with its host (and any userinfo and port) shown as "…", the rest escaped
/// for the log: "https://…/mycountry". Hosts are settings that no log shows. Thread-safe.
std::string UrlForLog(std::string_view url);

/// `text` with every occurrence of the host of `url` replaced by "…" (for error texts that name
/// the host, such as a connection failure). Thread-safe.
std::string MaskUrlHost(std::string_view text, std::string_view url);

}  // namespace engine::io
