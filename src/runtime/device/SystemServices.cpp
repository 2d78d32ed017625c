/*
 * Puts checks between the program and the device for the clipboard, saved files, links and
 * vibration. File names are repaired, while unsuitable addresses are refused with an error and
 * pointless vibrations are dropped silently.
 */
#include "runtime/device/SystemServices.h"

#include <algorithm>

#include "runtime/device/Device.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

bool isControl(char c) {
    // Without the cast, the bytes of a non-ASCII UTF-8 character would be negative where `char` is
    // signed, and would count as controls.
    return static_cast<unsigned char>(c) < ' ' || c == '\x7F';
}

std::string plainFileName(std::string_view proposed) {
    std::string name = decodeUtf8(proposed);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || isControl(c); }, '_');
    // An empty name becomes "_", since `replace` accepts position 0 there, and ".profile" becomes
    // "_profile". With the slashes already replaced, "../x" ends as "_._x".
    if (name.empty() || name.front() == '.') name.replace(0, 1, "_");
    return name;
}

bool isWebAddress(std::string_view address) {
    const std::size_t separator = address.find("://");
    if (separator == std::string_view::npos) return false;
    // Everything before the first "://" must be the scheme, in upper or lower case, so text in
    // front of it leads to refusal.
    const std::string scheme = toLower(address.substr(0, separator));
    const std::string_view rest = address.substr(separator + 3);
    // Something other than a slash must follow the separator, which rules out an address without a
    // host; blanks and controls are refused anywhere.
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.front() != '/' &&
           std::none_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || isControl(c); });
}

}  // namespace

std::string Clipboard::text() {
    return decodeUtf8(device().clipboardText());
}

void Clipboard::setText(const std::string& text) {
    device().setClipboardText(text);
}

void SaveDialog::open(std::string_view proposedName, const Bytes& bytes) {
    device().offerFile(plainFileName(proposedName), bytes);
}

void Browser::open(const std::string& address) {
    if (!isWebAddress(address)) throw Error("Can not open \"" + address + "\": it is not an http or https address");
    device().openLink(address);
}

bool Vibration::isSupported() {
    return device().facts().canVibrate;
}

void Vibration::vibrate(int milliseconds) {
    // Zero, negative times and devices that can't vibrate are ignored, so callers needn't ask
    // first.
    if (isSupported() && milliseconds > 0) device().vibrate(milliseconds);
}

}  // namespace tw
