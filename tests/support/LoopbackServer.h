#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tw {

class OffscreenHost;

/// A web server on a free port of this machine. A path that it was not given answers 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" and the path.
    [[nodiscard]] std::string address(const std::string& path = {}) const;

    void serve(const std::string& path, const std::string& body);
    void redirect(const std::string& path, const std::string& location);
    /// Announces the whole body and sends half of it; then it hangs up, or falls silent.
    void breakOff(const std::string& path, const std::string& body);
    void stall(const std::string& path, const std::string& body);

    /// The paths, with their queries, that have been asked for.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    struct Reply {
        std::string bytes;
        bool keepOpen = false;
    };

    void setReply(const std::string& path, Reply reply);
    [[nodiscard]] Reply replyTo(const std::string& path);
    void run();

    int _socket;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::vector<std::string> _requests;
    std::thread _thread;
};

/// Runs the program until a condition holds, and throws if it never does. Since a transfer takes real time, the host's
/// clock is stepped no faster than a real one.
void runUntil(OffscreenHost& host, const std::function<bool()>& condition);

}  // namespace tw
