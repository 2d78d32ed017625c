#include "runtime/display/Clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/time/Loop.h"

namespace tw {

void Clip::describe(ClassBuilder<Clip>& type) {
    using GoTo = void (Clip::*)(std::string_view);
    type.extends<Container>();
    type.property("totalFrames", &Clip::totalFrames);
    type.property("currentFrame", &Clip::currentFrame);
    type.property("currentFrameLabel", &Clip::currentFrameLabel);
    type.property("currentLabel", &Clip::currentLabel);
    type.property("isPlaying", &Clip::isPlaying);
    type.property("enabled", &Clip::enabled, &Clip::setEnabled);
    type.method("gotoAndStop", static_cast<GoTo>(&Clip::gotoAndStop));
    type.method("gotoAndPlay", static_cast<GoTo>(&Clip::gotoAndPlay));
    type.method("nextFrame", &Clip::nextFrame);
    type.method("prevFrame", &Clip::prevFrame);
    type.method("play", &Clip::play);
    type.method("stop", &Clip::stop);
}

void Clip::setFrames(std::vector<ClipFrame> frames, int depth) {
    hideCurrent();
    _pages.clear();
    for (auto& frame : frames) _pages.push_back({std::move(frame)});
    _depth = depth;
    _current = 1;
    showCurrent();
}

int Clip::totalFrames() const {
    return std::max(static_cast<int>(_pages.size()), 1);
}

std::optional<std::string> Clip::currentFrameLabel() const {
    if (_pages.empty() || _pages[_current - 1].frame.label.empty()) return std::nullopt;
    return _pages[_current - 1].frame.label;
}

std::optional<std::string> Clip::currentLabel() const {
    for (int frame = _pages.empty() ? 0 : _current; frame > 0; --frame) {
        if (const auto& label = _pages[frame - 1].frame.label; !label.empty()) return label;
    }
    return std::nullopt;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find_if(_pages, [label](const Page& page) { return page.frame.label == label; });
    if (label.empty() || found == _pages.end()) return std::nullopt;
    return static_cast<int>(found - _pages.begin()) + 1;
}

void Clip::gotoAndStop(int frame) {
    stop();
    turnTo(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(resolve(label));
}

void Clip::gotoAndPlay(int frame) {
    turnTo(frame);
    play();
}

void Clip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(resolve(label));
}

void Clip::play() {
    if (totalFrames() == 1) return;
    _playing = true;
    loop().frames().addEventListener(Event::FRAME, {this, &Clip::advance});
}

void Clip::stop() {
    if (std::exchange(_playing, false)) loop().frames().removeEventListener(Event::FRAME, {this, &Clip::advance});
}

std::optional<Cursor> Clip::pointerCursor() const {
    return enabled() ? Container::pointerCursor() : std::nullopt;
}

int Clip::resolve(std::string_view label) const {
    if (const auto frame = frameOf(label)) return *frame;
    const double number = parseNumber(label);
    if (label.empty() || std::isnan(number)) throw Error(toString() + " has no frame \"" + std::string(label) + "\"");
    return toInt32(number);
}

void Clip::turnTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _current) return;
    hideCurrent();
    _current = frame;
    showCurrent();
}

void Clip::hideCurrent() {
    if (_pages.empty()) return;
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
    for (const auto& child : std::vector(page.children))
        Container::addChildAt(child, std::clamp(index++, 0, numChildren()));
}

void Clip::advance() {
    turnTo(_current % totalFrames() + 1);
}

}  // namespace tw
