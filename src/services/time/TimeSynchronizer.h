#pragma once

#include "runtime/object/Object.h"

namespace tw {

class Delay;
class INetwork;
class NetworkEvent;

/// Keeps the server's clock: while it runs, each answer is followed by a new request. All synchronizers of a program
/// set the same clock. Times are milliseconds since the Unix epoch.
class TimeSynchronizer : public Object {
public:
    /// Milliseconds from an answer to the next request.
    static constexpr int SEND_INTERVAL = 30000;

    explicit TimeSynchronizer(INetwork& network);

    /// Asks at once, unless it runs already.
    void start();
    void stop();
    void setServerTime(double time);

    /// The last answer, advanced by the run-time counter; before any, that counter itself.
    [[nodiscard]] static double getServerTime();
    /// How far the server was ahead of the local clock at the last answer.
    [[nodiscard]] static double getServerTimeOffset();
    /// The time that the last answer carried.
    [[nodiscard]] static double getZeroServerTime();
    /// The milliseconds by which the server's zone is ahead of UTC.
    [[nodiscard]] static double getUTCOffset();
    [[nodiscard]] static double getRemainingTime(double serverTime);
    /// A reading of the local clock, turned into UTC and then shifted into the server's zone.
    [[nodiscard]] static double getTimeUTCOffsetTime(double time);

protected:
    void construct() override;

private:
    void send();
    void onData(NetworkEvent& event);

    Weak<INetwork> _network;
    Ref<Delay> _send;
    bool _run = false;
};

}  // namespace tw
