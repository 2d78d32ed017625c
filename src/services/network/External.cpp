/*
 * Passes calls to the host and registers callbacks for it, logging calls, results and failures
 * under the poker network category. A standard exception from a call is logged instead of passed
 * on, so the caller gets none both for a failed call and for a function that returns nothing.
 */
#include "services/network/External.h"

#include "runtime/Runtime.h"
#include "runtime/device/HostCalls.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/logging/Log.h"

namespace tw {
namespace {

struct BridgeLog {
    // Chosen once, when this state is made; renaming the category later does not move the log.
    Ref<ILogger> logger = Log::getLogger(LogCategories::current().POKER_NETWORK);
};

void record(LogLevel level, const std::string& message) {
    programState<BridgeLog>().logger->log(level, message, classSender<External>());
}

void announce(const std::string& title, const std::string& text) {
    constexpr std::size_t BANNER_LENGTH = 71;
    std::string banner = "=== [External " + title + "] ";
    // The banner for "call" has 20 characters, so 51 "=" fill it up to 71.
    banner.resize(BANNER_LENGTH, '=');
    record(LogLevel::INFO, "\n\n" + banner + "\n" + text + "\n");
}

}  // namespace

bool External::available() {
    return HostCalls::available();
}

void External::listen(std::string_view name, Function callback) {
    if (!attempt([&] { HostCalls::addCallback(std::string(name), std::move(callback)); })) {
        record(LogLevel::ERROR, "Can not add external callback: " + std::string(name));
    }
}

Value External::call(std::string_view name, const Values& arguments) {
    Values passed;
    std::vector<std::string> shown;
    for (const auto& argument : arguments) {
        // None shows as an empty place and is passed on as none. Everything else is passed as its
        // text, so "a", none and "b" show as "a,,b".
        shown.push_back(argument.isNone() ? "" : argument.toString());
        passed.push_back(argument.isNone() ? Value() : Value(shown.back()));
    }
    const auto description = std::string(name) + "(" + join(shown, ",") + ")";

    try {
        announce("call", description);
        Value result = HostCalls::call(std::string(name), passed);
        if (!result.isNone()) announce("return", result.toString());
        return result;
    } catch (const std::exception&) {
        record(LogLevel::ERROR, "Can not call external function: " + description);
        return {};
    }
}

}  // namespace tw
