/*
 * Estimates the server's current time from its last answer and the time that has run since.
 * `start` sends a request, `onData` stores the answer and starts a delay, and the delay sends the
 * next request. The static getters compute from one clock kept as program state, so they need no
 * synchronizer at hand.
 */
#include "services/time/TimeSynchronizer.h"

#include "runtime/Runtime.h"
#include "runtime/time/Clock.h"
#include "services/delay/Delay.h"
#include "services/network/INetwork.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

/// As of the last answer.
struct ServerClock {
    double serverTime = 0;
    // The run-time counter at the moment when `serverTime` was set; the two are only meaningful as
    // a pair.
    double runTime = 0;
    double aheadOfLocal = 0;
    double utcOffset = 0;
};

ServerClock& serverClock() {
    return programState<ServerClock>();
}

}  // namespace

// Held weakly, so this object does not keep the network alive. The network must still exist when
// `construct` runs; later, `send` does nothing once it is gone.
TimeSynchronizer::TimeSynchronizer(INetwork& network) : _network(share(network)) {}

void TimeSynchronizer::construct() {
    Object::construct();
    _network.lock()->addEventListener(NetworkEvent::ASYNCH_DATA, {this, &TimeSynchronizer::onData});
    _send = make<Delay>(SEND_INTERVAL, callbackTo(*this, &TimeSynchronizer::send));
}

void TimeSynchronizer::start() {
    if (_run) return;
    _run = true;
    send();
}

// An answer still on its way sets the clock when it arrives, but starts no further delay.
void TimeSynchronizer::stop() {
    _run = false;
    _send->stop();
}

void TimeSynchronizer::setServerTime(double time) {
    ServerClock& clock = serverClock();
    clock.serverTime = time;
    clock.runTime = Clock::runTime();
    clock.aheadOfLocal = time - Clock::now();
}

// If 1,000,000 was set at counter 5,000, then at counter 8,000 this gives 1,003,000. The local
// clock is not read, so changing it does not shift the result.
double TimeSynchronizer::getServerTime() {
    return serverClock().serverTime + (Clock::runTime() - serverClock().runTime);
}

double TimeSynchronizer::getServerTimeOffset() {
    return serverClock().aheadOfLocal;
}

double TimeSynchronizer::getZeroServerTime() {
    return serverClock().serverTime;
}

double TimeSynchronizer::getUTCOffset() {
    return serverClock().utcOffset;
}

double TimeSynchronizer::getRemainingTime(double serverTime) {
    return serverTime - getServerTime();
}

// The local offset is in minutes and the server's in milliseconds, so only the first is
// multiplied. At 120 minutes and 3,600,000 milliseconds, a local 12:00 becomes 10:00 UTC and then
// 11:00.
double TimeSynchronizer::getTimeUTCOffsetTime(double time) {
    return time - Clock::zoneOffset(time) * Clock::MINUTE + getUTCOffset();
}

void TimeSynchronizer::send() {
    if (const auto network = _network.lock()) network->send(SocketProtocol::REQ_GET_SERVER_TIME);
}

void TimeSynchronizer::onData(NetworkEvent& event) {
    const Xml& answer = event.data();
    if (!answer || answer->name() != SocketProtocol::RES_SERVER_TIME) return;
    setServerTime(XPath::number(answer, "@time", 0));
    serverClock().utcOffset = XPath::number(answer, "@timeUTCOffset", 0);
    // The delay counts from the answer and not from the request, so a slow reply never overlaps
    // with this object's next timed request.
    if (_run) _send->start();
}

}  // namespace tw
