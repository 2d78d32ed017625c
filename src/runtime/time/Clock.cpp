/*
 * Reads the time from the running program's host and splits instants into calendar fields. Local
 * time is the UTC breakdown of an instant moved by the zone offset.
 */
#include "runtime/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "runtime/Host.h"
#include "runtime/Runtime.h"

namespace tw {
namespace {

/// Whole milliseconds, within a hundred million days of the epoch.
double representable(double instant) {
    constexpr double LIMIT = 8.64e15;
    // NaN has to be caught first, because clamp would let it through to the integer cast in `utc`.
    return std::isnan(instant) ? 0 : std::floor(std::clamp(instant, -LIMIT, LIMIT));
}

}  // namespace

double Clock::runTime() {
    return Runtime::current().host().runTime();
}

double Clock::now() {
    return Runtime::current().host().wallTime();
}

int Clock::zoneOffset(double instant) {
    return Runtime::current().host().zoneOffset(representable(instant));
}

CalendarTime Clock::utc(double instant) {
    instant = representable(instant);
    // Rounding down, not toward zero, keeps milliseconds from 0 to 999 before the epoch: -1 gives
    // second -1 and millisecond 999.
    const double wholeSeconds = std::floor(instant / 1000);
    const auto seconds = static_cast<std::time_t>(wholeSeconds);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hours = fields.tm_hour,
            .minutes = fields.tm_min,
            .seconds = fields.tm_sec,
            .milliseconds = static_cast<int>(instant - wholeSeconds * 1000)};
}

CalendarTime Clock::local(double instant) {
    return utc(representable(instant) + zoneOffset(instant) * MINUTE);
}

}  // namespace tw
