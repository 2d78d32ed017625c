/*
 * Builds a log line in one pass over the template, with the time of the server or of the device.
 * `format` asks `instant` once and derives both date and time from it, so the two cannot fall on
 * different sides of midnight.
 */
#include "services/logging/ExpressionFormat.h"

#include <algorithm>

#include "runtime/time/Clock.h"
#include "services/time/TimeSettings.h"
#include "services/time/TimeSynchronizer.h"

namespace tw {
namespace {

// 7 with two digits gives "07". The minimum keeps the subtraction from wrapping below zero, so a
// longer number such as 123 comes out whole.
std::string padded(int number, std::size_t digits) {
    const auto text = std::to_string(number);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string dateOf(const CalendarTime& time) {
    return padded(time.day, 2) + "/" + padded(time.month, 2) + "/" + std::to_string(time.year);
}

std::string timeOf(const CalendarTime& time) {
    return padded(time.hours, 2) + ":" + padded(time.minutes, 2) + ":" + padded(time.seconds, 2) + "." +
           padded(time.milliseconds, 3);
}

}  // namespace

std::string ExpressionFormat::format(const LogEvent& event) const {
    const CalendarTime time = Clock::local(instant());
    const std::pair<std::string_view, std::string> values[] = {
        {"{sender}", event.sender()},          {"{message}", event.message()}, {"{category}", event.category()},
        {"{level}", event.level().toString()}, {"{date}", dateOf(time)},       {"{time}", timeOf(time)},
    };

    std::string line;
    for (std::string_view rest = _expression; !rest.empty();) {
        const auto* found =
            std::ranges::find_if(values, [&](const auto& value) { return rest.starts_with(value.first); });
        const bool isPlaceholder = found != std::end(values);
        // In "[{level}]" the "[" is copied, the next seven characters become the level's name,
        // then "]" is copied. An unknown name in braces passes through character by character.
        line += isPlaceholder ? std::string_view(found->second) : rest.substr(0, 1);
        rest.remove_prefix(isPlaceholder ? found->first.size() : 1);
    }
    return line;
}

double ExpressionFormat::getServerTime() {
    return TimeSynchronizer::getServerTime() + TimeSettings::timeZoneOffset();
}

double ExpressionFormat::instant() const {
    // The 0 fails the check below, which selects the device's clock; a server time that is not
    // above zero leads there too.
    const double serverTime = _useServerTime ? getServerTime() : 0;
    return serverTime > 0 ? serverTime : Clock::now();
}

}  // namespace tw
