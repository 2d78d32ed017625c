/*
 * Swaps the children of frames in and out of a container. Only the current frame's children are
 * put among the container's own, so a switch hides the old frame, changes the number and shows the
 * new one, in that order. A frame's children are made at its first showing and kept afterwards, so
 * they come back in the state in which they were left.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {

void Clip::describe(ClassBuilder<Clip>& type) {
    using GoTo = void (Clip::*)(std::string_view);
    type.extends<Container>();
    type.property("totalFrames", &Clip::totalFrames);
    type.property("currentFrame", &Clip::currentFrame);
    type.property("currentFrameLabel", &Clip::currentFrameLabel);
    type.property("enabled", &Clip::enabled, &Clip::setEnabled);
    type.method("gotoAndStop", static_cast<GoTo>(&Clip::gotoAndStop));
}

void Clip::setFrames(std::vector<ClipFrame> frames, int depth) {
    // Has to precede the clearing, since it looks up the children in the old pages.
    hideCurrent();
    _pages.clear();
    for (auto& frame : frames) _pages.push_back({std::move(frame)});
    _depth = depth;
    _current = 1;
    showCurrent();
}

int Clip::totalFrames() const {
    // A clip without pages counts as having one frame, which keeps the range for clamping valid.
    return std::max(static_cast<int>(_pages.size()), 1);
}

std::optional<std::string> Clip::currentFrameLabel() const {
    if (_pages.empty() || _pages[_current - 1].frame.label.empty()) return std::nullopt;
    return _pages[_current - 1].frame.label;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find_if(_pages, [label](const Page& page) { return page.frame.label == label; });
    // An empty label would otherwise match the first frame that has none.
    if (label.empty() || found == _pages.end()) return std::nullopt;
    return static_cast<int>(found - _pages.begin()) + 1;
}

void Clip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _current) return;
    hideCurrent();
    _current = frame;
    showCurrent();
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(resolve(label));
}

std::optional<Cursor> Clip::pointerCursor() const {
    return enabled() ? Container::pointerCursor() : std::nullopt;
}

// Labels win over numbers: "7" goes to a frame so labelled, else it is the number 7, which
// gotoAndStop then limits to 5 in a clip of five frames.
int Clip::resolve(std::string_view label) const {
    if (const auto frame = frameOf(label)) return *frame;
    const double number = parseNumber(label);
    if (label.empty() || std::isnan(number)) throw Error(toString() + " has no frame \"" + std::string(label) + "\"");
    return toInt32(number);
}

void Clip::hideCurrent() {
    if (_pages.empty()) return;
    // Works on a copy, as removal runs listeners that may change the page. A child that the
    // program has moved to another parent is left there.
    for (const auto& child : std::vector(_pages[_current - 1].children)) {
        if (child->parent() == this) Container::removeChild(child);
    }
}

void Clip::showCurrent() {
    if (_pages.empty()) return;
    Page& page = _pages[_current - 1];
    if (page.frame.makeChildren) {
        page.children = page.frame.makeChildren();
        page.frame.makeChildren = nullptr;
    }
    int index = _depth;
    // Clamped because fewer other children than the depth may be left: with depth 2 and one other
    // child, two frame children go to 1 and 2. A child that was moved elsewhere is fetched back.
    for (const auto& child : std::vector(page.children))
        Container::addChildAt(child, std::clamp(index++, 0, numChildren()));
}

}  // namespace tw
