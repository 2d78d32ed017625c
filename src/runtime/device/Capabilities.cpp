/*
 * Answers questions about the machine from the running program's device. Nothing is cached: each
 * call asks the device again, so a changed fact shows at once, and without a running program the
 * calls throw.
 */
#include "runtime/device/Capabilities.h"

#include "runtime/device/Device.h"
#include "runtime/object/Texts.h"

namespace tw {

std::string Capabilities::systemName() {
    return device().facts().systemName;
}

std::string Capabilities::version() {
    const DeviceFacts facts = device().facts();
    if (!facts.runtimeVersion.empty()) return facts.runtimeVersion;
    // Only the first word of the system name is used: "Windows 10" gives "Windows 1,0,0,0".
    return split(facts.systemName, " ").front() + " 1,0,0,0";
}

bool Capabilities::isDebugger() {
    return device().facts().debugger;
}

std::string Capabilities::language() {
    const auto preferred = languages();
    // The fallback lives here alone; `languages()` still returns the empty list.
    return preferred.empty() ? "en" : preferred.front();
}

std::vector<std::string> Capabilities::languages() {
    return device().facts().languages;
}

double Capabilities::screenDpi() {
    return device().facts().screenDpi;
}

int Capabilities::screenWidth() {
    return device().facts().screenWidth;
}

int Capabilities::screenHeight() {
    return device().facts().screenHeight;
}

std::size_t Capabilities::memoryInUse() {
    return device().memoryInUse();
}

}  // namespace tw
