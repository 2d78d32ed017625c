#pragma once

#include <map>

#include "runtime/storage/FileSystem.h"

namespace tw {

/// Files in memory, whose operations can be made to fail.
class MemoryFileSystem final : public FileSystem {
public:
    enum class Fault { Once, Lasting };

    /// Every file's bytes by path, to look at or to change behind the program's back.
    std::map<std::string, std::string> contents;

    /// Makes the n-th operation from now fail (1 is the next) and, if the fault lasts, all that follow. A write that
    /// fails leaves half of its bytes.
    void failCall(int n, Fault fault = Fault::Once);
    /// Ends any fault.
    void repair();
    /// Whether an operation has failed since `failCall`.
    [[nodiscard]] bool hasFailed() const { return _failAt > 0 && _calls >= _failAt; }
    /// The number of operations so far.
    [[nodiscard]] int calls() const { return _calls; }

    bool exists(const std::string& path) override;
    std::optional<std::string> read(const std::string& path) override;
    /// There are no links in memory: every path is its own target.
    std::string finalTarget(const std::string& path) override;
    void createDirectories(const std::string& path) override;
    void write(const std::string& path, std::string_view bytes) override;
    void copyPermissions(const std::string& from, const std::string& to) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    void countCall();

    int _calls = 0;
    int _failAt = 0;
    Fault _fault = Fault::Once;
};

}  // namespace tw
