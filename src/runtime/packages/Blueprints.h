#pragma once

#include "runtime/display/Geometry.h"
#include "runtime/object/Bytes.h"
#include "runtime/object/Value.h"
#include "runtime/text/TextFormat.h"

/// What a package's manifest says of each kind of object. A blueprint is the factory of a class: calling it makes an
/// instance. It holds the classes of its children and its files but no instance, so nothing here can form a cycle.
namespace tw {

class Archive;
class BitmapData;
class DisplayObject;
class SvgDocument;

/// One file of a package. Each form of it is made on first use and then kept.
class PackageFile {
public:
    PackageFile(Ref<Archive> archive, std::string path) : _archive(std::move(archive)), _path(std::move(path)) {}

    [[nodiscard]] Bytes bytes() const;
    [[nodiscard]] Ref<const SvgDocument> svg();
    /// A copy, which its owner may change or dispose.
    [[nodiscard]] Ref<BitmapData> newPicture();

private:
    Ref<Archive> _archive;
    std::string _path;
    Ref<const SvgDocument> _svg;
    Ref<const BitmapData> _picture;
};

/// An object of a class, and its place in its parent.
struct ChildBlueprint {
    ClassRef type;
    std::string name;
    Point position;
    Point scale;
    double rotation;
    double alpha;
    bool visible;

    [[nodiscard]] Ref<DisplayObject> operator()() const;
};

struct FrameBlueprint {
    std::string label;
    std::vector<ChildBlueprint> children;
};

struct ClipBlueprint {
    /// Those that stay on every frame; the first `frameDepth` lie under the frames' own.
    std::vector<ChildBlueprint> children;
    int frameDepth = 0;
    std::vector<Ref<const FrameBlueprint>> frames;
    std::optional<Rect> grid;

    Value operator()(const Values&) const;
};

struct TextBlueprint {
    std::string text;
    TextAttributes format;
    std::optional<double> width;
    std::optional<double> height;
    bool embedFonts = false;
    bool multiline = false;

    Value operator()(const Values&) const;
};

}  // namespace tw
