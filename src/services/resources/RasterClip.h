#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

namespace tw {

class Clip;

/// A clip whose frames were drawn once and are played as pictures. It shows nothing until it is told to go to a frame.
class RasterClip : public Bitmap, public IDestructor {
public:
    /// A null frame is blank.
    using Frames = std::vector<Ref<BitmapData>>;
    using Labels = std::map<std::string, int, std::less<>>;

    explicit RasterClip(std::string id, std::optional<Frames> frames = {}, Ref<const Labels> labels = nullptr)
        : _id(std::move(id)), _frames(std::move(frames)), _labels(std::move(labels)) {}

    /// Throws unless the id is the name of a clip's class.
    void buildCacheFromLibrary(const std::string& id);
    /// Draws each frame at the clip's present scale, and leaves the clip at its last. Throws for a clip without area.
    void buildCacheByClip(const std::string& id, Clip& clip);
    /// A clip with its own copy of every frame.
    [[nodiscard]] Ref<RasterClip> clone() const;

    [[nodiscard]] const std::string& id() const { return _id; }
    /// Throws before the frames are built and after the teardown.
    [[nodiscard]] int totalFrames() const;

    void play();
    void stop();
    /// Shows the frame of a label or a number, and nothing when there is no such frame. A clip that plays goes on.
    void gotoAndStop(const Value& frame);
    void gotoAndPlay(const Value& frame);

    void destructor() override;

private:
    void advance();
    void showCurrentFrame();
    void releasePicture();

    std::string _id;
    std::optional<Frames> _frames;
    Ref<const Labels> _labels;
    double _currentFrame = 1;
};

/// Keeps one master clip for each id, and hands out clones of it.
class RasterManager {
public:
    /// These two build a new master, in place of any earlier one.
    Ref<RasterClip> addClipAnimation(const std::string& id, Clip& clip);
    Ref<RasterClip> addAnimation(const std::string& id);

    /// These two build one only for an id that has none.
    [[nodiscard]] Ref<RasterClip> getAnimationByClip(const std::string& id, Clip& clip);
    [[nodiscard]] Ref<RasterClip> getAnimation(const std::string& id);

private:
    Ref<RasterClip> enter(const Ref<RasterClip>& master);

    std::map<std::string, Ref<RasterClip>> _animations;
};

}  // namespace tw
