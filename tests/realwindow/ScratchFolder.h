#pragma once

#include <string>

namespace tw::realwindow {

/// A new, empty folder that is removed, with all in it, along with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::string& path() const { return _path; }
    /// The bytes of a file inside; empty when there is none.
    [[nodiscard]] std::string read(const std::string& name) const;
    /// Makes a program "bin/<name>" of a shell script's lines.
    void install(const std::string& name, const std::string& script) const;

private:
    std::string _path;
};

}  // namespace tw::realwindow
