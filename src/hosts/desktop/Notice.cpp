/*
 * Shows one message at a time in a panel that is reused for the next. A call to show only posts
 * the shortened text to the loop; there display restarts the timer, lays the panel out anew if
 * needed and puts it on the stage, until the timer's completion calls hide.
 */
#include "hosts/desktop/Notice.h"

#include "hosts/desktop/Overlay.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

constexpr double MILLISECONDS_SHOWN = 6000;
constexpr std::size_t MAX_CHARACTERS = 240;

std::string shortened(const std::string& message) {
    const std::string line = replaceAll(decodeUtf8(message), "\n", " ");
    // A line of 300 characters keeps 240 and gains the ellipsis, 241 in all.
    return characterCount(line) > MAX_CHARACTERS ? std::string(firstCharacters(line, MAX_CHARACTERS)) + "…" : line;
}

}  // namespace

void Notice::show(const std::string& message) {
    // Reporting a failure to show a notice would only ask for another one.
    loop().post([text = shortened(message)] { attempt([&] { programState<Notice>().display(text); }); });
}

void Notice::construct() {
    Container::construct();
    setMouseEnabled(false);
    setMouseChildren(false);
    _timer = make<Timer>(MILLISECONDS_SHOWN, 1);
    _timer->addEventListener(Event::COMPLETE, {this, &Notice::hide});
}

void Notice::display(const std::string& message) {
    _timer->reset();
    _timer->start();
    // A repeated message only gets its full time again. The parent is checked too, because
    // _message keeps its text after the notice is hidden.
    if (parent() && message == _message) return;
    _message = message;
    layOut();
    tw::stage().addChild(share(*this));
}

void Notice::layOut() {
    const Stage& screen = tw::stage();
    const double em = overlay::em();
    // In the bottom left corner, clear of the button with which the user will want to try again.
    const auto text = overlay::label(_message, screen.stageWidth() / 3.0);
    removeChildren();
    addChild(text);
    graphics().clear();
    // The panel reaches one em past the text at the sides and half an em above and below, so the
    // offsets of 2 em leave about 1 em free at the left of the stage and 1.5 em at the bottom.
    overlay::drawPanel(graphics(), Rect{0, 0, text->width(), text->height()}.inflated(em, em / 2));
    setX(roundHalfUp(2 * em));
    setY(roundHalfUp(screen.stageHeight() - text->height() - 2 * em));
}

void Notice::hide() {
    if (parent()) parent()->removeChild(share(*this));
}

}  // namespace tw
