#include <httplib.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/io/HttpRequest.h"
#include "engine/io/MainThreadQueue.h"
#include "engine/io/Reachability.h"

namespace engine::io {
namespace {

using namespace std::chrono_literals;

// A loopback server: /ok answers at once, /missing is a 404, /stall holds the answer until the
// test ends (bounded by 5 s in case a test forgets to release it); /hop redirects to /hop2, which
// redirects to the address the test set, and /loop redirects to itself.
class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello \xc3\xbc \xff end", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            ++stalled_;
            cv_.notify_all();
            cv_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/hop", [this](const httplib::Request&, httplib::Response& res) {
            ++hops_;
            res.set_redirect(Url("/hop2"));
        });
        server_.Get("/hop2", [this](const httplib::Request&, httplib::Response& res) {
            ++hops_;
            std::lock_guard lock(mutex_);
            res.set_redirect(redirectTarget_);
        });
        server_.Get("/loop", [this](const httplib::Request&, httplib::Response& res) {
            ++hops_;
            res.set_redirect(Url("/loop"));
        });
        server_.set_keep_alive_max_count(1);  // close after each answer, so stop() need not wait
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the listen loop runs would be lost, and the join would hang.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server_.is_running());
        settings_.allowPlainHttp = true;
        settings_.timeoutMs = 5000;
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
        server_.stop();
        thread_.join();
        Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
        MainThreadQueue::Drain();
    }

    [[nodiscard]] std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // Plays frames until the request is done or 5 s pass.
    static bool DrainUntilDone(const HttpRequest& request) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!request.isDone() && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::Drain();
            std::this_thread::sleep_for(2ms);
        }
        return request.isDone();
    }

    void WaitUntilStalled() {
        std::unique_lock lock(mutex_);
        ASSERT_TRUE(cv_.wait_for(lock, 5s, [this] { return stalled_ > 0; }));
    }

    void RedirectTo(std::string target) {
        std::lock_guard lock(mutex_);
        redirectTarget_ = std::move(target);
    }

    httplib::Server server_;
    HttpSettings settings_;
    int port_ = 0;
    std::atomic<int> hops_{0};

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    int stalled_ = 0;
    bool released_ = false;
    std::string redirectTarget_;
};

TEST_F(HttpRequestTest, AnswerArrivesOnlyAtTheNextDrain) {
    auto request = HttpRequest::Get(Url("/ok"), settings_);
    int calls = 0;
    request->OnCompleted([&](const HttpRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
    });
    // The worker finishes and posts; nothing changes until the main thread drains.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (MainThreadQueue::Pending() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    ASSERT_EQ(MainThreadQueue::Pending(), 1u);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::InProgress);
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(MainThreadQueue::Drain(), 1u);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->result(), HttpResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "hello \xc3\xbc \xef\xbf\xbd end");  // the stray byte is replaced
}

TEST_F(HttpRequestTest, ErrorStatusKeepsCodeTextAndBody) {
    auto request = HttpRequest::Get(Url("/missing"), settings_);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_EQ(request->result(), HttpResult::ProtocolError);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(HttpRequestTest, StalledServerTimesOut) {
    settings_.timeoutMs = 300;
    const auto start = std::chrono::steady_clock::now();
    auto request = HttpRequest::Get(Url("/stall"), settings_);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->error(), "Request timeout");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(HttpRequestTest, AbortEndsTheRequestAtOnce) {
    auto request = HttpRequest::Get(Url("/stall"), settings_);
    int calls = 0;
    request->OnCompleted([&](const HttpRequest&) { ++calls; });
    WaitUntilStalled();
    MainThreadQueue::Drain();
    ASSERT_FALSE(request->isDone());
    request->Abort();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::Aborted);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(calls, 1);
    request->Abort();  // a second abort changes nothing
    std::this_thread::sleep_for(50ms);
    MainThreadQueue::Drain();
    EXPECT_EQ(request->result(), HttpResult::Aborted);
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpRequestTest, DroppedRequestIsCancelledQuietly) {
    bool called = false;
    {
        auto request = HttpRequest::Get(Url("/stall"), settings_);
        request->OnCompleted([&](const HttpRequest&) { called = true; });
        WaitUntilStalled();
    }
    std::this_thread::sleep_for(50ms);
    MainThreadQueue::Drain();
    EXPECT_FALSE(called);
}

TEST_F(HttpRequestTest, TransfersInFlightCountsRunningTransfersOnly) {
    EXPECT_EQ(HttpRequest::TransfersInFlight(), 0);
    auto done = HttpRequest::Get(Url("/ok"), settings_);
    auto aborted = HttpRequest::Get(Url("/stall"), settings_);
    auto dropped = HttpRequest::Get(Url("/stall"), settings_);
    auto refused = HttpRequest::Get("file:///etc/passwd", settings_);  // never reaches the worker
    EXPECT_EQ(HttpRequest::TransfersInFlight(), 3);
    ASSERT_TRUE(DrainUntilDone(*done));
    EXPECT_EQ(HttpRequest::TransfersInFlight(), 2);
    aborted->Abort();
    dropped.reset();
    EXPECT_EQ(HttpRequest::TransfersInFlight(), 0);
}

TEST_F(HttpRequestTest, RefusedRequestsFailWithoutTraffic) {
    struct Case {
        std::string url;
        bool allowPlainHttp;
        NetworkReachability reach;
        std::string_view error;
    };
    for (const auto& c :
         {Case{Url("/ok"), false, NetworkReachability::ReachableViaLocalAreaNetwork, "Insecure connection not allowed"},
          Case{"file:///etc/passwd", true, NetworkReachability::ReachableViaLocalAreaNetwork, "Unsupported URL scheme"},
          Case{Url("/ok"), true, NetworkReachability::NotReachable,
               "Cannot connect to destination host: no network"}}) {
        settings_.allowPlainHttp = c.allowPlainHttp;
        Reachability::Set(c.reach);
        auto request = HttpRequest::Get(c.url, settings_);
        EXPECT_FALSE(request->isDone()) << c.url;  // failures too arrive at the next frame
        MainThreadQueue::Drain();
        ASSERT_TRUE(request->isDone()) << c.url;
        EXPECT_EQ(request->result(), HttpResult::ConnectionError) << c.url;
        EXPECT_EQ(request->error(), c.error) << c.url;
    }
}

// Every hop is checked as the first request is: a loopback server cannot send plain http on to
// another host, however the address dresses it up.
TEST_F(HttpRequestTest, RedirectsAreCheckedHopByHop) {
    struct Case {
        std::string target;
        HttpResult result;
        std::string_view error;
    };
    constexpr std::string_view kInsecure = "Redirect refused: Insecure connection not allowed";
    for (const Case& c :
         {Case{Url("/ok"), HttpResult::Success, ""},
          Case{"http://127.0.0.1:1@example.invalid/", HttpResult::ConnectionError, kInsecure},
          Case{"http://localhost:@example.invalid/", HttpResult::ConnectionError, kInsecure},
          Case{"http://example.invalid/mycountry", HttpResult::ConnectionError, kInsecure},
          Case{"file:///etc/passwd", HttpResult::ConnectionError, "Redirect refused: Unsupported URL scheme"}}) {
        RedirectTo(c.target);
        hops_ = 0;
        auto request = HttpRequest::Get(Url("/hop"), settings_);
        ASSERT_TRUE(DrainUntilDone(*request)) << c.target;
        EXPECT_EQ(request->result(), c.result) << c.target;
        EXPECT_EQ(request->error(), c.error) << c.target;
        EXPECT_EQ(hops_, 2) << c.target << ": both loopback hops were followed";
        if (c.result == HttpResult::Success) {
            EXPECT_EQ(request->text(), "hello \xc3\xbc \xef\xbf\xbd end");
        } else {
            EXPECT_EQ(request->responseCode(), 302) << c.target;
            EXPECT_EQ(request->text(), "") << c.target;
        }
    }

    settings_.maxRedirects = 3;
    hops_ = 0;
    auto looping = HttpRequest::Get(Url("/loop"), settings_);
    ASSERT_TRUE(DrainUntilDone(*looping));
    EXPECT_EQ(looping->error(), "Too many redirects");
    EXPECT_EQ(hops_, 4);
}

TEST_F(HttpRequestTest, OversizedAnswerFails) {
    settings_.maxBodyBytes = 4;
    auto request = HttpRequest::Get(Url("/ok"), settings_);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_NE(request->error().find("larger than 4 bytes"), std::string::npos);
}

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(certPath.c_str(), "w");
        FILE* k = std::fopen(keyPath.c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) == 1 &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

TEST(HttpsRequest, UntrustedCertificateIsRejected) {
    const auto dir = std::filesystem::temp_directory_path();
    const std::string cert = (dir / ("sniper-io-cert-" + std::to_string(getpid()) + ".pem")).string();
    const std::string key = (dir / ("sniper-io-key-" + std::to_string(getpid()) + ".pem")).string();
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    int served = 0;
    server.Get("/ok", [&](const httplib::Request&, httplib::Response& res) {
        ++served;
        res.set_content("secret", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);

    auto request = HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/ok");
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        MainThreadQueue::Drain();
        std::this_thread::sleep_for(2ms);
    }
    server.stop();
    thread.join();
    std::filesystem::remove(cert);
    std::filesystem::remove(key);

    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), HttpResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(served, 0);
}

TEST(Reachability, SettingAndCommandLineNames) {
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaLocalAreaNetwork);
    struct Case {
        std::string_view text;
        std::optional<NetworkReachability> value;
    };
    for (auto [text, value] : {Case{"none", NetworkReachability::NotReachable},
                               Case{"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
                               Case{"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork},
                               Case{"wifi", std::nullopt}}) {
        EXPECT_EQ(Reachability::Parse(text), value) << text;
    }
    Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(Reachability::Get(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace engine::io
