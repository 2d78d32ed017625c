/*
 * Stands in for a page and for part of a device: calls are looked up in maps that the test can
 * fill, and offered files are kept.
 */
#include "hosts/offscreen/RecordingDevice.h"

#include "runtime/object/Error.h"

namespace tw {

Value ScriptedPage::call(const std::string& name, const Values& arguments) {
    const auto found = functions.find(name);
    if (found == functions.end()) throw Error("The page has no function \"" + name + "\"");
    return found->second(arguments);
}

void ScriptedPage::addCallback(const std::string& name, Function callback) {
    callbacks.insert_or_assign(name, std::move(callback));
}

void RecordingDevice::offerFile(const std::string& name, const Bytes& bytes) {
    // Copies the bytes, so the record doesn't depend on the caller's buffer.
    savedFiles.push_back({name, std::string(bytes.view())});
}

}  // namespace tw
