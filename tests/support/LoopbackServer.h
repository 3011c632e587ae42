#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// An HTTP server on a free port of this machine, which notes what it is asked.
class LoopbackServer {
public:
    /// Runs on the server's thread. False leaves the request unanswered for as long as the server lives.
    using Handler = std::function<bool(const httplib::Request&, httplib::Response&)>;

    explicit LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_requests.push_back(request.target + (request.body.empty() ? "" : " " + request.body));
            if (!m_handler(request, response)) m_stopping.wait(lock, [this] { return m_stopped; });
        };
        m_server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopped = true;
        }
        m_stopping.notify_all();
        m_server.stop();
    }

    int Port() const { return m_port; }

    void SetHandler(Handler handler) {
        const std::scoped_lock lock(m_mutex);
        m_handler = std::move(handler);
    }

    /// Since the last call: each request's target as it was sent, and after a blank its body.
    std::vector<std::string> TakeRequests() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    Handler m_handler;
    std::vector<std::string> m_requests;
    httplib::Server m_server;
    int m_port = 0;
    std::jthread m_thread;
};
