#include "services/time/TimeTracer.h"

#include <algorithm>
#include <optional>

#include "runtime/Runtime.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/time/Clock.h"

namespace tw {
namespace {

struct Measurement {
    /// Not a number from a drop to the next start.
    double sum = NOT_A_NUMBER;
    double start = 0;
    int count = 0;
    Ref<ITimeTracerTarget> target;
};

struct Stopwatch {
    std::map<std::string, Measurement> measurements;
    std::optional<double> firstMark;
};

Measurement& measurementOf(const Value& key) {
    return programState<Stopwatch>().measurements[key.toString()];
}

bool isSlot(const std::string& key) {
    return std::ranges::all_of(key, isDigit) && formatNumber(parseNumber(key)) == key;
}

}  // namespace

void TimeTracer::calculateStart(const Value& key, Ref<ITimeTracerTarget> target) {
    Measurement& measurement = measurementOf(key);
    measurement = {0, Clock::now(), 1, target ? target : measurement.target};
    if (!target) return;
    target->setLabel("0");
    target->startTimer();
}

void TimeTracer::calculateStop(const Value& key) {
    Measurement& measurement = measurementOf(key);
    measurement.sum += Clock::now() - measurement.start;
    if (const auto target = measurement.target) target->stopTimer();
}

void TimeTracer::dropCalculate(const Value& key) {
    Measurement& measurement = measurementOf(key);
    measurement.sum = NOT_A_NUMBER;
    measurement.target = nullptr;
}

std::string TimeTracer::calculateResult(const Value& key) {
    const Measurement& measurement = measurementOf(key);
    return formatNumber(measurement.sum) + " - " + std::to_string(measurement.count);
}

std::string TimeTracer::calculateStopAndDrop(const Value& key) {
    calculateStop(key);
    const double sum = measurementOf(key).sum;
    dropCalculate(key);
    return formatNumber(sum);
}

std::string TimeTracer::getResultByTarget(const ITimeTracerTarget& target) {
    std::map<double, double> startsBySlot;
    for (const auto& [key, measurement] : programState<Stopwatch>().measurements) {
        if (measurement.target.get() == &target && isSlot(key)) startsBySlot[parseNumber(key)] = measurement.start;
    }
    return formatNumber(startsBySlot.empty() ? NOT_A_NUMBER : Clock::now() - startsBySlot.begin()->second);
}

void TimeTracer::traceTime(std::string_view /*label*/) {
    auto& firstMark = programState<Stopwatch>().firstMark;
    if (!firstMark) firstMark = Clock::now();
}

std::string TimeTracer::applicationComplete() {
    const double elapsed = Clock::now() - programState<Stopwatch>().firstMark.value_or(0);
    return "APPLICATION LOADED    [   " + formatNumber(elapsed) + "   ]";
}

}  // namespace tw
