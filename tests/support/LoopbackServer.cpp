/*
 * Answers HTTP requests from a background thread with replies that the test has stored as finished
 * bytes. The test's thread fills the replies and reads the log of requests, the server's thread
 * does the opposite, and one mutex guards both. Connections are served one at a time until the
 * destructor shuts the listening socket down. Apart from that, runUntil steps the host while such
 * a transfer is under way.
 */
#include "support/LoopbackServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

// Each of the extra fields must bring its own line end, because the blank line that closes the
// head follows directly.
std::string head(const std::string& status, std::size_t length, const std::string& fields = {}) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(length) + "\r\n" +
           fields + "\r\n";
}

std::string firstHalf(const std::string& body) {
    return head("200 OK", body.size()) + body.substr(0, body.size() / 2);
}

/// Empty when the client hangs up before it has asked.
std::string readPath(int connection) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n"); request += byte) {
        // A timeout or an error ends here as well as a hang-up.
        if (recv(connection, &byte, 1, 0) != 1) return {};
    }
    // The second word of "GET /a?b=1 HTTP/1.1" is the path with its query.
    return split(request, " ").at(1);
}

}  // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* name = reinterpret_cast<sockaddr*>(&local);
    // The port was left at zero, so bind picks a free one and getsockname reads it back. The order
    // matters.
    if (bind(_socket, name, size) != 0 || listen(_socket, SOMAXCONN) != 0 || getsockname(_socket, name, &size) != 0) {
        throw Error("Can not listen on the loopback interface");
    }
    _port = ntohs(local.sin_port);
    _thread = std::thread(&LoopbackServer::run, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting down makes the waiting accept fail, which ends the thread. The descriptor is closed
    // after the join, so its number can not be reused while the thread still needs it.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}

std::string LoopbackServer::address(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::serve(const std::string& path, const std::string& body) {
    setReply(path, {head("200 OK", body.size()) + body});
}

void LoopbackServer::redirect(const std::string& path, const std::string& location) {
    setReply(path, {head("302 Found", 0, "Location: " + location + "\r\n")});
}

void LoopbackServer::breakOff(const std::string& path, const std::string& body) {
    setReply(path, {firstHalf(body)});
}

void LoopbackServer::stall(const std::string& path, const std::string& body) {
    setReply(path, {firstHalf(body), true});
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::setReply(const std::string& path, Reply reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

LoopbackServer::Reply LoopbackServer::replyTo(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _requests.push_back(path);
    const auto found = _replies.find(path);
    // Returns a copy, so the lock is free again before the slow sending begins.
    return found == _replies.end() ? Reply{head("404 Not Found", 0)} : found->second;
}

void LoopbackServer::run() {
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        // A client that neither asks nor reads must not keep the test from ending.
        const timeval patience{.tv_sec = 10};
        for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            setsockopt(connection, SOL_SOCKET, direction, &patience, sizeof patience);
        }
        const std::string path = readPath(connection);
        // Without a request nothing is logged or sent.
        const Reply reply = path.empty() ? Reply() : replyTo(path);
        // MSG_NOSIGNAL keeps a client that has already gone from ending the process with SIGPIPE.
        send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        if (reply.keepOpen) {
            stalled.push_back(connection);
        } else {
            close(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

// A condition that already holds returns without a step.
void runUntil(OffscreenHost& host, const std::function<bool()>& condition) {
    constexpr int MAX_MILLISECONDS = 20'000;
    for (int waited = 0; !condition(); ++waited) {
        if (waited == MAX_MILLISECONDS) throw Error("What the test waits for did not happen");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.advanceTime(1);
    }
}

}  // namespace tw
