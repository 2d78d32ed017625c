#pragma once

namespace tw {

/// A wait that can be started, halted and started again.
class IDelay {
public:
    virtual ~IDelay() = default;

    /// The length of the wait, in the unit of its class.
    [[nodiscard]] virtual double delay() const = 0;
    [[nodiscard]] virtual bool running() const = 0;
    virtual void reset() = 0;
    /// Waits the full length from now.
    virtual void start() = 0;
    virtual void stop() = 0;
};

}  // namespace tw
