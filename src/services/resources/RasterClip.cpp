/*
 * Draws the frames of a clip into bitmap data once and then plays them as pictures, driven by the
 * frame event of the loop. The stored frames are never shown themselves: each step shows a copy
 * and disposes of the one before. `RasterManager` keeps a master for each id and gives out clones,
 * so the teardown of one clone leaves the master's frames intact. Clones share the label map,
 * which is not changed once built.
 */
#include "services/resources/RasterClip.h"

#include <cmath>
#include <utility>

#include "runtime/display/Clip.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Loop.h"
#include "services/resources/ClassLibrary.h"

namespace tw {
namespace {

Ref<BitmapData> copyOf(const Ref<BitmapData>& picture) {
    return picture ? picture->clone() : nullptr;
}

void dispose(const Ref<BitmapData>& picture) {
    if (picture) picture->dispose();
}

}  // namespace

void RasterClip::buildCacheFromLibrary(const std::string& id) {
    const auto clip = ClassLibrary::createObject(id).as<Clip>();
    if (!clip) throw Error("Can not rasterise " + id + ": it is not the class of a clip");
    buildCacheByClip(id, *clip);
}

void RasterClip::buildCacheByClip(const std::string& id, Clip& clip) {
    // The area is measured once, at the frame the clip is on when called, so all pictures have one
    // size. The translation moves its corner to the origin: an area at (-10, 5) is shifted by (10,
    // -5).
    const Rect area = clip.matrix().apply(clip.bounds());
    const Matrix matrix = clip.matrix().then(Matrix::translation(-area.x, -area.y));

    Frames frames;
    Labels labels;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        // If several frames report the same label, the last one wins.
        if (const auto label = clip.currentFrameLabel()) labels[*label] = frame;
        frames.push_back(make<BitmapData>(toInt32(area.width), toInt32(area.height), true, 0));
        frames.back()->draw(clip, matrix);
    }
    // The fields are replaced only after every frame is drawn, so an exception on the way leaves
    // the earlier cache in place.
    _id = id;
    _frames = std::move(frames);
    _labels = std::make_shared<Labels>(std::move(labels));
}

// Position and playback are not carried over: the clone starts at frame 1, stopped.
Ref<RasterClip> RasterClip::clone() const {
    auto frames = _frames;
    if (frames) {
        for (auto& frame : *frames) frame = copyOf(frame);
    }
    return make<RasterClip>(_id, std::move(frames), _labels);
}

int RasterClip::totalFrames() const {
    if (!_frames) throw Error("The raster clip " + _id + " has no frames");
    return static_cast<int>(_frames->size());
}

void RasterClip::play() {
    showCurrentFrame();
    loop().frames().addEventListener(Event::FRAME, {this, &RasterClip::advance});
}

void RasterClip::stop() {
    showCurrentFrame();
    loop().frames().removeEventListener(Event::FRAME, {this, &RasterClip::advance});
}

void RasterClip::gotoAndStop(const Value& frame) {
    // A label goes before a number: the text "3" leads to frame 7 if that frame is labelled "3",
    // and to frame 3 if no label matches.
    const bool labelled = frame.isText() && _labels && _labels->contains(frame.toString());
    _currentFrame = labelled ? _labels->at(frame.toString()) : frame.toNumber();
    showCurrentFrame();
}

void RasterClip::gotoAndPlay(const Value& frame) {
    gotoAndStop(frame);
    play();
}

void RasterClip::destructor() {
    // `_frames` is emptied first, so that `stop` does not try to show a disposed frame; the
    // picture still on display is released last.
    for (const auto& frame : std::exchange(_frames, std::nullopt).value_or(Frames())) dispose(frame);
    _labels = nullptr;
    stop();
    releasePicture();
}

void RasterClip::advance() {
    if (!_frames) return;
    // A fractional position shows nothing until it wraps: with 4 frames, 2.5 goes to 3.5, then 4.5
    // exceeds 4 and becomes 1.
    if (++_currentFrame > totalFrames()) _currentFrame = 1;
    showCurrentFrame();
}

void RasterClip::showCurrentFrame() {
    if (!_frames || _frames->empty()) return;
    releasePicture();
    const bool exists =
        _currentFrame >= 1 && _currentFrame <= totalFrames() && _currentFrame == std::floor(_currentFrame);
    // Frame numbers start at 1 and the vector at 0. A copy is shown because `releasePicture`
    // disposes of whatever is on display, which would destroy the stored frame.
    if (exists) setBitmapData(copyOf((*_frames)[static_cast<std::size_t>(_currentFrame) - 1]));
}

void RasterClip::releasePicture() {
    dispose(bitmapData());
    setBitmapData(nullptr);
}

Ref<RasterClip> RasterManager::addClipAnimation(const std::string& id, Clip& clip) {
    const auto master = make<RasterClip>(id);
    master->buildCacheByClip(id, clip);
    return enter(master);
}

Ref<RasterClip> RasterManager::addAnimation(const std::string& id) {
    const auto master = make<RasterClip>(id);
    master->buildCacheFromLibrary(id);
    return enter(master);
}

// The clip is used only when the id is new; for a known id the earlier pictures are returned,
// whatever the scale of this clip.
Ref<RasterClip> RasterManager::getAnimationByClip(const std::string& id, Clip& clip) {
    const auto found = _animations.find(id);
    return found != _animations.end() ? found->second->clone() : addClipAnimation(id, clip);
}

Ref<RasterClip> RasterManager::getAnimation(const std::string& id) {
    const auto found = _animations.find(id);
    return found != _animations.end() ? found->second->clone() : addAnimation(id);
}

Ref<RasterClip> RasterManager::enter(const Ref<RasterClip>& master) {
    _animations[master->id()] = master;
    return master->clone();
}

}  // namespace tw
