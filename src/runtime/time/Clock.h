#pragma once

namespace tw {

/// An instant as a calendar shows it. Months and days count from 1.
struct CalendarTime {
    int year;
    int month;
    int day;
    int hours;
    int minutes;
    int seconds;
    int milliseconds;
};

/// The host's clocks. An instant is a number of milliseconds since the Unix epoch.
class Clock {
public:
    /// In milliseconds.
    static constexpr double MINUTE = 60'000;

    /// The run-time counter: milliseconds since the program started. It never goes back.
    [[nodiscard]] static double runTime();
    [[nodiscard]] static double now();
    /// The minutes by which local time is ahead of UTC at an instant.
    [[nodiscard]] static int zoneOffset(double instant);

    /// An instant that is not a number reads as the epoch.
    [[nodiscard]] static CalendarTime utc(double instant);
    [[nodiscard]] static CalendarTime local(double instant);
};

}  // namespace tw
