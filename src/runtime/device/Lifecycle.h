#pragma once

#include "runtime/events/EventDispatcher.h"

namespace tw {

class Timer;

/// The application as the system sees it: in front or behind, keeping the screen awake or not, running or ending.
/// `lifecycle()` is the one in use.
class Lifecycle : public EventDispatcher {
public:
    /// The application has come to the front. The first one is sent once the stage has its size.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    /// There has been no input for `idleThreshold` seconds; sent once for each such pause.
    static constexpr std::string_view USER_IDLE = "user_idle";

    [[nodiscard]] bool active() const { return _active; }

    [[nodiscard]] bool keepAwake() const { return _keepAwake; }
    void setKeepAwake(bool keepAwake);

    /// Whether closing the application ends it, on a device that could leave it running unseen. False at first.
    [[nodiscard]] bool exitOnClose() const { return _exitOnClose; }
    void setExitOnClose(bool exitOnClose) { _exitOnClose = exitOnClose; }

    /// In seconds; 0, as at first, when idleness is not watched.
    [[nodiscard]] int idleThreshold() const { return _idleThreshold; }
    void setIdleThreshold(int seconds);

    /// Ends the program once the current turn is over.
    void exit(int code = 0);

    /// For the host. An event is sent only for a change, and its listeners' errors are reported.
    void setActive(bool active);
    /// For the host: the user has closed the application.
    void close();
    /// For the input layer: the user is there.
    void noteInput();

private:
    void onIdle();

    bool _active = false;
    bool _keepAwake = false;
    bool _exitOnClose = false;
    int _idleThreshold = 0;
    Ref<Timer> _idleTimer;
};

/// The lifecycle of the running program.
[[nodiscard]] Lifecycle& lifecycle();

}  // namespace tw
