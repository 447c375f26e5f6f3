/*
 * Runs an HTTP server on a second thread, so a test can drive real requests. The constructor adds
 * the routes, binds, starts listening and waits until the server runs; the destructor frees held
 * answers, stops the server and joins. Handlers read the public answers when a request comes in,
 * without a lock, so a test sets them while no request is under way.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace consent_test {

/// The two consent endpoints on a loopback server: each answers the body and status the test set,
/// or holds its answer until the server stops ("stall"). Counts the requests it got.
class ConsentServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool stall = false;
    };

    ConsentServer() {
        Serve("/mycountry", geo, geoRequests);
        Serve("/cmpregions", regions, regionRequests);
        // One request per connection, so no worker sits on an idle connection when the server
        // stops.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConsentServer() {
        {
            // Set under the lock so a handler about to wait cannot miss the wake-up and hold up
            // the join.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
        server_.stop();
        thread_.join();
    }
    // The handlers hold this and references to members, which a copy would not carry over.
    ConsentServer(const ConsentServer&) = delete;
    ConsentServer& operator=(const ConsentServer&) = delete;

    [[nodiscard]] std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
    bool running() { return server_.is_running(); }

    Answer geo{200, R"({"country_code":"DE"})"};
    Answer regions{200, "at,be,de"};
    std::atomic<int> geoRequests{0};
    std::atomic<int> regionRequests{0};

private:
    void Serve(const char* path, Answer& answer, std::atomic<int>& count) {
        server_.Get(path, [this, &answer, &count](const httplib::Request&, httplib::Response& res) {
            ++count;
            if (answer.stall) {
                std::unique_lock lock(mutex_);
                // After ten seconds the set answer goes out even if the server was not stopped.
                cv_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            }
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool released_ = false;
};

}  // namespace consent_test
