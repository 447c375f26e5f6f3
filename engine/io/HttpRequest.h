#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine::io {

/// How a request ended.
enum class HttpResult {
    InProgress,       ///< Not done yet.
    Success,          ///< An answer with a status below 400.
    ConnectionError,  ///< No answer: refused URL, no network, DNS, connect, TLS, time-out, too large.
    ProtocolError,    ///< An answer with a status of 400 or more; its body is kept.
    Aborted,          ///< Abort() was called.
};

/// Options of one GET; the defaults suit the game's endpoints.
struct HttpSettings {
    int timeoutMs = 7000;                         ///< Whole request, connect included; 0 waits forever.
    bool allowPlainHttp = false;                  ///< Plain http:// to a loopback host (local test servers);
                                                  ///< any other http host is refused whatever this says.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;  ///< A longer answer fails as a connection error.
    int maxRedirects = 10;                        ///< Redirects followed; each target passes the same check,
                                                  ///< and none after an https hop may be plain http.
};

/// One HTTP GET. It runs on a worker thread with normal certificate validation; its outcome is
/// handed to the main thread through MainThreadQueue, so isDone() turns true (and the completion
/// callback runs) only in a MainThreadQueue::Drain after the transfer ended. Main thread only,
/// except where noted. Dropping the last handle of an unfinished request aborts it quietly.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    /// Starts a GET of `url`. A refused URL or an unreachable network fails the same way as a
    /// network error: at the next Drain. The host checked is the one the connection goes to (the
    /// parsed host, never userinfo: "http://127.0.0.1:1@example.com/" is example.com).
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpSettings settings = {});
    /// Transfers running on the worker (started and not yet done). A program that steps
    /// simulated time faster than real time keeps real time while this is above 0, so a
    /// time-out counted in frames means as much as one counted by the network.
    static int TransfersInFlight();

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    /// Stops the transfer. An unfinished request is done at once as Aborted with the error
    /// "Request aborted", and its completion callback runs inside this call.
    void Abort();
    /// Runs `fn` once on the main thread when the request is done (at once if it already is).
    void OnCompleted(std::function<void(const HttpRequest&)> fn);

    bool isDone() const { return result_ != HttpResult::InProgress; }
    HttpResult result() const { return result_; }
    /// HTTP status of the last answer; 0 when none came.
    long responseCode() const { return responseCode_; }
    /// Empty on success; else a short text such as "HTTP/1.1 404 Not Found" or "Request timeout".
    const std::string& error() const { return error_; }
    /// The body as UTF-8 text (invalid sequences replaced by U+FFFD); empty while in progress.
    const std::string& text() const { return text_; }
    const std::string& url() const { return url_; }

    /// What the worker hands over; internal.
    struct Completion {
        HttpResult result = HttpResult::ConnectionError;
        long responseCode = 0;
        std::string error;
        std::string body;
    };
    /// The worker's side of a request; internal.
    struct Job;

private:
    HttpRequest(std::string url, HttpSettings settings);
    void Complete(Completion outcome);

    std::string url_;
    HttpSettings settings_;
    std::shared_ptr<Job> job_;
    HttpResult result_ = HttpResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string text_;
    std::function<void(const HttpRequest&)> onCompleted_;
};

}  // namespace engine::io
