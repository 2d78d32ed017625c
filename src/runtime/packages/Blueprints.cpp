/*
 * Makes display objects from blueprints that were filled in beforehand. A clip creates its lasting
 * children at once but gives its frames only functions that create theirs, while pictures and
 * drawings are decoded on first use and then kept. Each child is made by its class's factory and
 * then placed.
 */
#include "runtime/packages/Blueprints.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/VectorArt.h"
#include "runtime/object/Class.h"
#include "runtime/packages/Archive.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

ClipFrame lazyFrame(const Ref<const FrameBlueprint>& frame) {
    // The copied reference keeps the frame alive as long as the function; each call makes new
    // children.
    const auto makeChildren = [frame] {
        std::vector<Ref<DisplayObject>> children;
        for (const auto& child : frame->children) children.push_back(child());
        return children;
    };
    return {frame->label, makeChildren};
}

}  // namespace

Bytes PackageFile::bytes() const {
    return _archive->read(_path);
}

Ref<const SvgDocument> PackageFile::svg() {
    if (!_svg) _svg = std::make_shared<SvgDocument>(_path, bytes());
    return _svg;
}

Ref<BitmapData> PackageFile::newPicture() {
    if (!_picture) _picture = BitmapData::decodePng(bytes().view());
    // The kept picture is never handed out, so changes to a copy do not reach later ones.
    return _picture->clone();
}

Ref<DisplayObject> ChildBlueprint::operator()() const {
    // The cast must succeed: the manifest reader refuses child classes that do not derive from
    // DisplayObject.
    auto child = type->create().as<DisplayObject>();
    child->setName(name);
    if (name.empty()) child->setMouseEnabled(false);
    child->setX(position.x);
    child->setY(position.y);
    child->setScaleX(scale.x);
    child->setScaleY(scale.y);
    child->setRotation(rotation);
    child->setAlpha(alpha);
    child->setVisible(visible);
    return child;
}

Value ClipBlueprint::operator()(const Values&) const {
    const auto clip = make<Clip>();
    for (const auto& child : children) clip->addChild(child());
    if (!frames.empty()) {
        std::vector<ClipFrame> lazyFrames;
        for (const auto& frame : frames) lazyFrames.push_back(lazyFrame(frame));
        clip->setFrames(std::move(lazyFrames), frameDepth);
    }
    if (grid) clip->setScale9Grid(grid);
    return clip;
}

Value TextBlueprint::operator()(const Values&) const {
    const auto field = make<TextField>();
    field->setDefaultTextFormat(*make<TextFormat>(format));
    field->setEmbedFonts(embedFonts);
    field->setMultiline(multiline);
    field->setWordWrap(multiline);
    // Without a size in the manifest the field keeps its own.
    if (width) field->setWidth(*width);
    if (height) field->setHeight(*height);
    field->setText(text);
    return field;
}

}  // namespace tw
