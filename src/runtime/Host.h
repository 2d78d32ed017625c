#pragma once

#include <string>

namespace tw {

class Device;
class FileSystem;
class Screen;
class Speaker;

/// What the runtime needs of the machine under it. A host outlives the `Runtime` that it drives.
class Host {
public:
    virtual ~Host() = default;

    /// Milliseconds since the program started; never goes back.
    [[nodiscard]] virtual double runTime() const = 0;
    /// Milliseconds since the Unix epoch.
    [[nodiscard]] virtual double wallTime() const = 0;
    /// The minutes by which local time is ahead of UTC at a wall time, which lies within the calendar.
    [[nodiscard]] virtual int zoneOffset(double wallTime) const = 0;

    [[nodiscard]] virtual FileSystem& fileSystem() = 0;
    [[nodiscard]] virtual std::string storageDirectory() const = 0;

    [[nodiscard]] virtual Screen& screen() = 0;
    [[nodiscard]] virtual Speaker& speaker() = 0;
    [[nodiscard]] virtual Device& device() = 0;

    /// Tells the user of an error, without blocking anything.
    virtual void reportError(const std::string& message) = 0;
};

}  // namespace tw
