#pragma once

#include "runtime/display/InputEvents.h"
#include "runtime/text/TextBreaks.h"
#include "runtime/text/TextField.h"

// Private to runtime/text.
namespace tw {

class Timer;

/// Turns the user's input into selections and edits of the field that owns it, and blinks the caret.
class TextEditor : public Object {
public:
    explicit TextEditor(TextField& field) : _field(field) {}

    void handle(Event& event);
    [[nodiscard]] bool caretLit() const;

private:
    void onMouse(const MouseEvent& event);
    void press(const MouseEvent& event);
    [[nodiscard]] int placeAt(Point stagePoint) const;

    void onKey(const KeyboardEvent& event);
    void runShortcut(int key);
    /// Where a key takes the caret; none for a key that does not move it.
    [[nodiscard]] std::optional<int> destinationOf(const KeyboardEvent& event) const;
    [[nodiscard]] int placeLinesAway(int lines) const;
    [[nodiscard]] int endOfLine(int line) const;
    [[nodiscard]] TextBreaks breaks() const;

    void copy() const;
    void cut();
    /// Enters text that the field's listeners have not seen yet, unless one of them objects.
    void offer(const std::string& text);
    void enter(const std::string& text);
    [[nodiscard]] std::u32string admitted(const std::string& text) const;
    /// Removes the selection or, when there is none, the text between the caret and a place.
    void eraseTo(int place);
    void edit(const std::u32string& replacement);

    void select(int anchor, int caret);
    void restartBlinking();
    void onBlink();

    TextField& _field;
    Ref<Timer> _blink;
    bool _dragging = false;
};

}  // namespace tw
