/*
 * Collects log lines in a bounded queue and offers them, or a picture of the container, through
 * menu items and shortcuts. Construction builds the items and waits for a stage to hear keys from,
 * but the items reach the menu only through `setEnabled`. Keys are heard regardless, so each
 * action checks the enabled flag itself. The container is held weakly, so logging does not keep it
 * alive.
 */
#include "services/logging/ContextMenuTarget.h"

#include <utility>

#include "runtime/device/SystemServices.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Clock.h"
#include "services/resolution/Resolution.h"
#include "services/tools/BuildInfo.h"
#include "services/tools/KeyTest.h"
#include "services/tools/VersionFormat.h"

namespace tw {
namespace {

constexpr int SHORTCUT_KEY = 'L';
constexpr KeyTest COPY_KEY(SHORTCUT_KEY, /*shift=*/false, /*control=*/true);
constexpr KeyTest SAVE_KEY(SHORTCUT_KEY, /*shift=*/false, /*control=*/false, /*alt=*/true);
constexpr KeyTest SCREENSHOT_KEY(SHORTCUT_KEY, /*shift=*/true);

// Month and day are not padded: 7 March 2024 starts the name with "d2024.3.7_v". The ending brings
// its own underscore and extension.
std::string proposedName(std::string_view ending) {
    const CalendarTime today = Clock::local(Clock::now());
    const auto date = std::to_string(today.year) + "." + std::to_string(today.month) + "." + std::to_string(today.day);
    const auto version = VersionFormat({Version::MAJOR, Version::MINOR, BuildInfo::revision()}).toString();
    return "d" + date + "_v" + version + "_" + BuildInfo::clone() + "_" + BuildInfo::type() + std::string(ending);
}

Size logicalSize(const Stage& stage) {
    if (const auto resolution = Resolution::instance(stage)) return {resolution->width(), resolution->height()};
    return {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
}

// Shift+L in an input field is a capital letter being typed, so the screenshot shortcut has to
// give way there.
bool isTyping(const Stage& stage) {
    const auto field = as<TextField>(stage.focus());
    return field && field->type() == TextFieldType::Input;
}

Ref<ContextMenu> newMenu() {
    auto menu = make<ContextMenu>();
    menu->hideBuiltInItems();
    return menu;
}

}  // namespace

ContextMenuTarget::ContextMenuTarget(const Ref<Container>& container) : _container(container) {
    if (!container) throw Error("Logger should be initialized with not null container");
    if (as<Stage>(container)) throw Error("Container of logger should not be an instance of Stage");
}

void ContextMenuTarget::construct() {
    AbstractTarget::construct();
    addMenuItem("Copy log to clipboard (Ctrl+L)", &ContextMenuTarget::copyLogToClipboard);
    addMenuItem("Save log (Alt+L)", &ContextMenuTarget::saveLog);
    addMenuItem("Save screenshot (Shift+L)", &ContextMenuTarget::saveScreen);

    const auto container = _container.lock();
    if (container->stage()) {
        listenToKeys();
    } else {
        // `listenToKeys` takes this listener off again, so leaving and re-entering the stage does
        // not register the keys twice.
        container->addEventListener(DisplayObject::ADDED_TO_STAGE, {this, &ContextMenuTarget::listenToKeys});
    }
}

// Joins the lines without a separator, so line breaks have to come with the format, like the "\n"
// that ends the one in `TWLog`.
std::string ContextMenuTarget::getLog() const {
    std::string text;
    for (const auto& line : _log) text += line;
    return text;
}

std::string ContextMenuTarget::getLastMessage() const {
    return _log.empty() ? "" : _log.back();
}

void ContextMenuTarget::setEnabled(bool enabled) {
    // Set before the menu is touched, so the shortcuts follow the switch even on a device without
    // menus.
    _enabled = enabled;
    const auto container = _container.lock();
    if (!container) return;
    // Not every device has context menus.
    if (!container->contextMenu() && !attempt([&] { container->setContextMenu(newMenu()); })) return;

    auto& items = container->contextMenu()->customItems;
    for (const auto& item : _menuItems) {
        if (enabled) {
            items.push_back(item);
        } else {
            // Takes out every entry of the same item, so one switching off undoes several
            // switchings on.
            std::erase(items, item);
        }
    }
}

void ContextMenuTarget::copyLogToClipboard() {
    if (_enabled) Clipboard::setText(getLog());
}

void ContextMenuTarget::saveLog() {
    if (_enabled) SaveDialog::open(proposedName("_log.txt"), Bytes(getLog()));
}

void ContextMenuTarget::saveScreen() {
    const auto container = _container.lock();
    if (!_enabled || !container) return;
    const Size size = logicalSize(stage());
    // Starts fully transparent, so places that the container leaves empty stay transparent in the
    // PNG.
    const auto picture = make<BitmapData>(toInt32(size.width), toInt32(size.height), true, 0U);
    picture->draw(*container);
    SaveDialog::open(proposedName("_screen.png"), Bytes(picture->encodePng()));
}

void ContextMenuTarget::logString(const std::string& text) {
    _log.push_back(text);
    if (_log.size() > MAX_LENGTH) _log.pop_front();
}

void ContextMenuTarget::addMenuItem(std::string caption, void (ContextMenuTarget::*action)()) {
    // Only the first item finds the list empty, so one separator sets the whole group apart from
    // what is above it.
    const auto item = make<ContextMenuItem>(std::move(caption), /*separatorBefore=*/_menuItems.empty());
    item->addEventListener(ContextMenuItem::SELECT, {this, action});
    _menuItems.push_back(item);
}

void ContextMenuTarget::listenToKeys() {
    const auto container = _container.lock();
    container->removeEventListener(DisplayObject::ADDED_TO_STAGE, {this, &ContextMenuTarget::listenToKeys});
    // Capturing hears a key before the focused object can keep it, but not one that is aimed at the stage itself.
    for (const bool capture : {true, false}) {
        container->stage()->addEventListener(KeyboardEvent::KEY_UP, {this, &ContextMenuTarget::onKeyUp}, {capture});
        container->stage()->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ContextMenuTarget::onKeyDown}, {capture});
    }
}

void ContextMenuTarget::onKeyDown(KeyboardEvent& event) {
    // A press passes the stage on its way down and up again, and repeats for as long as the key is held.
    if (event.keyCode != SHORTCUT_KEY || _keyHeld) return;
    // Set before the actions run, so a failing one is not tried again while the key stays down.
    _keyHeld = true;
    attempt([&] {
        if (COPY_KEY.accept(event)) copyLogToClipboard();
        if (SAVE_KEY.accept(event)) saveLog();
        if (SCREENSHOT_KEY.accept(event) && !isTyping(stage())) saveScreen();
    });
}

void ContextMenuTarget::onKeyUp(KeyboardEvent& event) {
    // Modifiers are not looked at: letting go of Shift before L still ends the press.
    if (event.keyCode == SHORTCUT_KEY) _keyHeld = false;
}

}  // namespace tw
