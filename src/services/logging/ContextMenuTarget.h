#pragma once

#include <deque>
#include <vector>

#include "services/logging/LogTargets.h"

namespace tw {

class Container;
class ContextMenuItem;
class KeyboardEvent;

/// Keeps the latest log lines and, while it is enabled, lets the user copy them, save them or save a screenshot:
/// through the container's context menu, or with Ctrl+L, Alt+L and Shift+L, once for each press.
class ContextMenuTarget : public AbstractTarget {
public:
    static constexpr std::size_t MAX_LENGTH = 5000;

    /// Throws for a container that is null or the stage.
    explicit ContextMenuTarget(const Ref<Container>& container);

    [[nodiscard]] std::string getLog() const;
    /// "" while there is none.
    [[nodiscard]] std::string getLastMessage() const;

    [[nodiscard]] bool enabled() const { return _enabled; }
    /// Each switching on appends the three menu items; switching off removes them all.
    void setEnabled(bool enabled);

    /// These three do nothing while the target is disabled.
    void copyLogToClipboard();
    void saveLog();
    /// Offers a PNG picture of the container, at the logical size of the screen.
    void saveScreen();

protected:
    void construct() override;
    void logString(const std::string& text) override;

private:
    void addMenuItem(std::string caption, void (ContextMenuTarget::*action)());
    void listenToKeys();
    void onKeyDown(KeyboardEvent& event);
    void onKeyUp(KeyboardEvent& event);

    Weak<Container> _container;
    std::deque<std::string> _log;
    std::vector<Ref<ContextMenuItem>> _menuItems;
    bool _enabled = false;
    bool _keyHeld = false;
};

}  // namespace tw
