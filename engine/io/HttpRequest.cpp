/*
 * Runs HTTP GETs on one worker thread with curl and reports each outcome on the main thread. Get
 * checks the address and the network, then hands a Job to the worker, which drives the transfers,
 * follows redirects itself and posts a Completion to MainThreadQueue. The request object and its
 * counter belong to the main thread. The Job is shared by both sides: after the hand-over the main
 * thread touches only its cancelled flag. Aborting or dropping a request sets that flag and wakes
 * the worker, which then discards the transfer without reporting it.
 */
#include "engine/io/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/MainThreadQueue.h"
#include "engine/io/Reachability.h"
#include "engine/io/Url.h"
#include "engine/io/Utf8.h"

namespace engine::io {

struct HttpRequest::Job {
    std::string url;  // the address of the current hop (worker thread once started)
    HttpSettings settings;
    // Weak, so a running transfer doesn't keep the request alive and dropping the last handle can
    // cancel it.
    std::weak_ptr<HttpRequest> owner;
    // Set by the main thread and read by the worker without a lock, hence atomic.
    std::atomic<bool> cancelled{false};

    // Worker-side transfer state; the hop's part starts again with each redirect.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    int redirects = 0;
    bool secure = false;     // a hop went over https: plain http is refused from then on
    std::string redirectTo;  // the Location of a redirect answer, resolved against url
    std::string body;
    std::string statusLine;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Clears what the previous hop left, so its body doesn't count towards the size limit or end
    // up in the final answer. The deadline, redirect count and secure flag carry over. ParseUrl's
    // result is used unchecked, so the address must have gone through HttpRefusal first.
    void StartHop(std::string next) {
        url = std::move(next);
        if (ParseUrl(url)->scheme == "https") secure = true;
        redirectTo.clear();
        body.clear();
        statusLine.clear();
        tooLarge = false;
        errorBuffer[0] = '\0';
    }

    /// Hands the outcome to the main thread; dropped if the request is gone or already done.
    static void Deliver(std::weak_ptr<HttpRequest> owner, Completion outcome) {
        // The weak pointer is locked only inside the posted function. The worker thus never holds
        // a strong reference, and the request's destructor, which changes the main thread's
        // counter, can't run on the worker.
        MainThreadQueue::Post([owner = std::move(owner), outcome = std::move(outcome)]() mutable {
            if (auto request = owner.lock()) request->Complete(std::move(outcome));
        });
    }
};

namespace {

using Job = std::shared_ptr<HttpRequest::Job>;

// Curl calls this with each piece of the body, already decompressed, so the limit counts unpacked
// bytes. A body of exactly maxBodyBytes still passes.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<HttpRequest::Job*>(user);
    const std::size_t n = size * count;
    if (job->body.size() + n > job->settings.maxBodyBytes) {
        job->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    job->body.append(data, n);
    return n;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* job = static_cast<HttpRequest::Job*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // The last status line wins (redirects, 100 Continue).
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        // Kept as the error text for a status of 400 or more. Trimming matters where the reason
        // phrase is absent: "HTTP/2 404 " becomes "HTTP/2 404".
        job->statusLine = std::string(line);
    }
    // Any other count would make curl abort the transfer.
    return n;
}

// Turns a finished transfer into a Completion and notes a redirect target in the job. It must run
// before the easy handle is cleaned up, since it still queries it.
HttpRequest::Completion Finish(HttpRequest::Job& job, CURL* easy, CURLcode code) {
    HttpRequest::Completion outcome;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    outcome.responseCode = status;
    // Curl gives the target as an absolute address. A 3xx answer without a Location, such as 304,
    // leaves redirectTo empty and counts as a success.
    if (code == CURLE_OK && status >= 300 && status < 400) {
        char* location = nullptr;
        curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
        if (location != nullptr) job.redirectTo = location;
    }
    outcome.body = std::move(job.body);
    if (code == CURLE_OK) {
        if (status >= 400) {
            outcome.result = HttpResult::ProtocolError;
            outcome.error = job.statusLine.empty() ? "HTTP " + std::to_string(status) : job.statusLine;
        } else {
            outcome.result = HttpResult::Success;
        }
        return outcome;
    }
    outcome.result = HttpResult::ConnectionError;
    // Tested before the curl code, because stopping in OnBody would otherwise show up as a plain
    // write error.
    if (job.tooLarge) {
        outcome.error = "Response larger than " + std::to_string(job.settings.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        outcome.error = "Request timeout";
    } else {
        outcome.error = curl_easy_strerror(code);
        if (job.errorBuffer[0] != '\0') {
            outcome.error += ": ";
            outcome.error += job.errorBuffer;
        }
    }
    return outcome;
}

// One worker thread runs every transfer through a curl multi handle, so an abort or a new
// request wakes it at once and nothing blocks the main thread.
class Client {
public:
    // The first call starts the worker thread; static destruction stops and joins it.
    static Client& Instance() {
        static Client client;
        return client;
    }

    void Start(Job job) {
        // Without a multi handle no worker runs, so the failure is posted from here and reaches
        // the request like any other outcome.
        if (!multi_) {
            HttpRequest::Job::Deliver(job->owner, {HttpResult::ConnectionError, 0, "HTTP is not available", {}});
            return;
        }
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
        // Cuts short the worker's poll. This is the one multi-handle call that curl allows from
        // another thread while the handle is in use.
        curl_multi_wakeup(multi_);
    }

    void Wake() {
        if (multi_) curl_multi_wakeup(multi_);
    }

private:
    Client() {
        MainThreadQueue::Pending();  // the queue must outlive this worker, which posts to it
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        if (multi_) thread_ = std::thread([this] { Run(); });
    }

    ~Client() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // The worker must have ended before the multi handle it uses is freed.
        if (multi_) {
            curl_multi_wakeup(multi_);
            thread_.join();
            curl_multi_cleanup(multi_);
        }
        curl_global_cleanup();
    }

    // The handle keeps raw pointers to the job and its error buffer, so the job must outlive it.
    // The shared pointer stored in active_ sees to that.
    CURL* MakeEasy(HttpRequest::Job& job, long timeoutMs) {
        CURL* easy = curl_easy_init();
        if (!easy) return nullptr;
        // Redirects are followed here, not by curl, so each hop's address passes the same check.
        const char* schemes = job.settings.allowPlainHttp ? "http,https" : "https";
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, schemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Curl must not use signals for time-outs here, since they don't work well in a program
        // with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // An empty string offers every encoding this curl build supports and has it decompress the
        // body.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &job);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &job);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &job);
        return easy;
    }

    // Starts the job's current hop with what is left of its time-out.
    void Add(Job job) {
        long timeoutMs = 0;  // 0: no limit
        if (job->deadline != std::chrono::steady_clock::time_point::max()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(job->deadline - std::chrono::steady_clock::now());
            // The cast drops fractions, so 0.4 ms left becomes 0. That has to fail here, because
            // curl would read 0 as no limit.
            if (left.count() <= 0) {
                HttpRequest::Job::Deliver(job->owner, {HttpResult::ConnectionError, 0, "Request timeout", {}});
                return;
            }
            timeoutMs = static_cast<long>(left.count());
        }
        CURL* easy = MakeEasy(*job, timeoutMs);
        if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            if (easy) curl_easy_cleanup(easy);
            HttpRequest::Job::Deliver(job->owner, {HttpResult::ConnectionError, 0, "Could not start the request", {}});
            return;
        }
        active_.emplace_back(easy, std::move(job));
    }

    // A redirect answer: the next hop when its address is allowed, else the request fails.
    void Redirect(Job job, long status) {
        // With a limit of 10, ten redirects are followed and the eleventh redirect answer fails.
        if (job->redirects >= job->settings.maxRedirects) {
            HttpRequest::Job::Deliver(job->owner, {HttpResult::ConnectionError, status, "Too many redirects", {}});
            return;
        }
        // Passing secure on is what stops a chain that has used https from going back to plain
        // http.
        if (auto refused = HttpRefusal(job->redirectTo, job->settings.allowPlainHttp, job->secure)) {
            HttpRequest::Job::Deliver(job->owner,
                                      {HttpResult::ConnectionError, status, "Redirect refused: " + *refused, {}});
            return;
        }
        ++job->redirects;
        // StartHop takes its own copy of the address, so it can clear redirectTo. Add then gives
        // the new hop only the time left before the shared deadline.
        job->StartHop(job->redirectTo);
        Add(std::move(job));
    }

    void Remove(CURL* easy) {
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        active_.erase(std::remove_if(active_.begin(), active_.end(), [&](const auto& a) { return a.first == easy; }),
                      active_.end());
    }

    // The worker's loop: take new jobs, drop cancelled ones, let curl move data, handle finished
    // transfers, then sleep until there is activity or a wake-up, one second at most. On stopping,
    // open transfers are freed without an outcome.
    void Run() {
        for (;;) {
            std::vector<Job> incoming;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                // Swapping keeps the lock short, so Start isn't held up while the jobs are set up.
                incoming.swap(incoming_);
            }
            // A job cancelled before it started is dropped silently: its request is already done
            // as Aborted, or gone.
            for (Job& job : incoming)
                if (!job->cancelled) Add(std::move(job));
            // Collected first, because Remove erases from active_ and would break the loop running
            // over it.
            std::vector<CURL*> cancelled;
            for (const auto& [easy, job] : active_) {
                if (job->cancelled) cancelled.push_back(easy);
            }
            for (CURL* easy : cancelled) Remove(easy);

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                const CURLcode code = msg->data.result;
                const auto it =
                    std::find_if(active_.begin(), active_.end(), [&](const auto& a) { return a.first == easy; });
                if (it == active_.end()) continue;
                // This copy keeps the job alive after Remove erases its entry. The handle and
                // result code were copied out above because the curl message is no longer valid
                // once the handle is removed.
                Job job = it->second;
                HttpRequest::Completion outcome = Finish(*job, easy, code);
                Remove(easy);
                // The main thread may have cancelled while curl was working; this also keeps a
                // cancelled job from following its redirect.
                if (job->cancelled) continue;
                if (!job->redirectTo.empty())
                    Redirect(std::move(job), outcome.responseCode);
                else
                    HttpRequest::Job::Deliver(job->owner, std::move(outcome));
            }
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (const auto& [easy, job] : active_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        active_.clear();
    }

    // Guards incoming_ and stopping_, the members both threads change.
    std::mutex mutex_;
    std::vector<Job> incoming_;
    bool stopping_ = false;
    CURLM* multi_ = nullptr;
    std::vector<std::pair<CURL*, Job>> active_;  // worker thread only
    std::thread thread_;
};

// Transfers handed to the worker and not yet done (main thread only).
int transfersInFlight = 0;

}  // namespace

int HttpRequest::TransfersInFlight() { return transfersInFlight; }

HttpRequest::HttpRequest(std::string url, HttpSettings settings) : url_(std::move(url)), settings_(settings) {}

// Dropping an unfinished request gives back its place in the count and cancels the transfer; the
// completion callback doesn't run. An outcome already queued finds the weak pointer expired and
// does nothing.
HttpRequest::~HttpRequest() {
    if (job_ && !isDone()) {
        --transfersInFlight;
        job_->cancelled = true;
        Client::Instance().Wake();
    }
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, HttpSettings settings) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), settings));
    // On both early failures job_ stays null, so Complete knows that this request was never
    // counted. Posting the outcome instead of completing here gives the caller time to set
    // OnCompleted.
    if (auto refused = HttpRefusal(request->url_, settings.allowPlainHttp, false)) {
        Job::Deliver(request, {HttpResult::ConnectionError, 0, *refused, {}});
        return request;
    }
    if (Reachability::Get() == NetworkReachability::NotReachable) {
        Job::Deliver(request, {HttpResult::ConnectionError, 0, "Cannot connect to destination host: no network", {}});
        return request;
    }
    request->job_ = std::make_shared<Job>();
    request->job_->url = request->url_;
    request->job_->settings = settings;
    request->job_->secure = ParseUrl(request->url_)->scheme == "https";
    // The clock starts now, so time spent waiting for the worker counts too.
    if (settings.timeoutMs > 0)
        request->job_->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(settings.timeoutMs);
    request->job_->owner = request;
    // If Start fails, its posted outcome still goes through Complete, which takes this count back.
    ++transfersInFlight;
    Client::Instance().Start(request->job_);
    return request;
}

void HttpRequest::Abort() {
    if (isDone()) return;
    if (job_) {
        job_->cancelled = true;
        Client::Instance().Wake();
    }
    // Marks the request done at once, so an outcome the worker had already queued is ignored when
    // it arrives.
    Complete({HttpResult::Aborted, responseCode_, "Request aborted", {}});
}

// Holds one callback: a second call before the end replaces the first.
void HttpRequest::OnCompleted(std::function<void(const HttpRequest&)> fn) {
    if (isDone()) {
        if (fn) fn(*this);
        return;
    }
    onCompleted_ = std::move(fn);
}

// The first outcome wins and later ones are ignored, so the count drops only once per request. The
// result fields are all set before the callback runs, which can therefore read them.
void HttpRequest::Complete(Completion outcome) {
    if (isDone()) return;
    if (job_) --transfersInFlight;
    result_ = outcome.result;
    responseCode_ = outcome.responseCode;
    error_ = std::move(outcome.error);
    text_ = SanitizeUtf8(outcome.body);
    // Keep the object alive while its callback runs; the callback may drop the last handle.
    auto self = shared_from_this();
    if (auto fn = std::move(onCompleted_)) fn(*this);
}

}  // namespace engine::io
