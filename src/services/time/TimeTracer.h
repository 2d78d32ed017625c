#pragma once

#include "runtime/object/Value.h"

namespace tw {

class Event;

/// A display of one running measurement.
class ITimeTracerTarget {
public:
    virtual ~ITimeTracerTarget() = default;

    virtual void setLabel(const std::string& label) = 0;
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    /// For a timer that the display runs on its own; the stopwatch never calls it.
    virtual void updateTimer(Event& tick) = 0;
};

/// A developer's stopwatch, in milliseconds of the wall clock. Keys are compared by their text form; those that are
/// whole numbers from 0 upward are slots.
class TimeTracer {
public:
    /// Measures afresh. A target stays with the key until it is dropped.
    static void calculateStart(const Value& key, Ref<ITimeTracerTarget> target = nullptr);
    /// Adds the time since the key's start to its sum.
    static void calculateStop(const Value& key);
    /// Forgets the key's sum and target.
    static void dropCalculate(const Value& key);
    /// The sum and the number of starts, as "153 - 1". A missing sum reads "NaN", here and below.
    [[nodiscard]] static std::string calculateResult(const Value& key);
    /// Gives the final sum.
    static std::string calculateStopAndDrop(const Value& key);
    /// The time since the start of the lowest slot that holds the target.
    [[nodiscard]] static std::string getResultByTarget(const ITimeTracerTarget& target);

    /// Marks a point in time; the first mark is the zero of `applicationComplete`.
    static void traceTime(std::string_view label = {});
    [[nodiscard]] static std::string applicationComplete();
};

}  // namespace tw
