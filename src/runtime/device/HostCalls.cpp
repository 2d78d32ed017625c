/*
 * Links the program with the page or window around it. The bridge is looked up for each call, so
 * one that appears later is found.
 */
#include "runtime/device/HostCalls.h"

#include "runtime/device/Device.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

HostBridge& bridgeFor(const std::string& name) {
    if (HostBridge* bridge = device().hostBridge()) return *bridge;
    // Names the function wanted, so the error shows which call failed; `available()` lets a
    // program ask beforehand.
    throw Error("No page or window hosts the program, so there is no host call \"" + name + "\"");
}

}  // namespace

bool HostCalls::available() {
    return device().hostBridge() != nullptr;
}

Value HostCalls::call(const std::string& name, const Values& arguments) {
    return bridgeFor(name).call(name, arguments);
}

void HostCalls::addCallback(const std::string& name, Function callback) {
    bridgeFor(name).addCallback(name, std::move(callback));
}

}  // namespace tw
