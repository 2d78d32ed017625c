/*
 * Keeps files as a map from path to bytes and counts each operation, so that a fault can be set to
 * strike at a chosen one. Every operation passes through countCall() exactly once, directly or by
 * way of exists(), and that is where the error is thrown.
 */
#include "hosts/offscreen/MemoryFileSystem.h"

#include "runtime/object/Error.h"

namespace tw {

void MemoryFileSystem::failCall(int n, Fault fault) {
    // After 3 calls, failCall(2) stores 5: the fourth call succeeds and the fifth fails.
    _failAt = _calls + n;
    _fault = fault;
}

void MemoryFileSystem::repair() {
    _failAt = 0;
}

void MemoryFileSystem::countCall() {
    ++_calls;
    // A single fault matches only at the exact count, a lasting one from there on. A _failAt of 0
    // never matches, because the count has already been raised.
    if (_calls == _failAt || (hasFailed() && _fault == Fault::Lasting)) throw Error("Input/output error");
}

bool MemoryFileSystem::exists(const std::string& path) {
    countCall();
    return contents.contains(path);
}

std::optional<std::string> MemoryFileSystem::read(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    return contents.at(path);
}

std::string MemoryFileSystem::finalTarget(const std::string& path) {
    countCall();
    return path;
}

void MemoryFileSystem::createDirectories(const std::string&) {
    countCall();
}

void MemoryFileSystem::write(const std::string& path, std::string_view bytes) {
    // Half is stored before the call that may throw: a failed write of 10 bytes leaves the first 5
    // in place of the old contents.
    contents[path] = bytes.substr(0, bytes.size() / 2);
    countCall();
    contents[path] = bytes;
}

void MemoryFileSystem::copyPermissions(const std::string&, const std::string&) {
    countCall();
}

void MemoryFileSystem::sync(const std::string&) {
    countCall();
}

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
    if (!exists(from)) throw Error("No such file or directory");
    contents[to] = std::move(contents.extract(from).mapped());
}

void MemoryFileSystem::remove(const std::string& path) {
    countCall();
    contents.erase(path);
}

}  // namespace tw
