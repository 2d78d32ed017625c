#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/object/Bytes.h"

namespace tw {

/// An SVG document, shared by all that show it and parsed only when it is drawn. It can refer to no other file.
class SvgDocument {
public:
    /// The name is for the error that is reported, once, if the document can not be drawn.
    SvgDocument(std::string name, Bytes source) : _name(std::move(name)), _source(std::move(source)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const Bytes& source() const { return _source; }

private:
    std::string _name;
    Bytes _source;
};

/// Shows an SVG document, drawn at the screen's own scale and placed on whole pixels.
class VectorArt : public DisplayObject {
public:
    /// The document's view box is stretched over `bounds`, which are also the hit area.
    VectorArt(Ref<const SvgDocument> document, const Rect& bounds);
    static void describe(ClassBuilder<VectorArt>& type);

    [[nodiscard]] const Ref<const SvgDocument>& document() const { return _document; }

protected:
    Rect contentBounds() const override { return _bounds; }
    void paint(const Canvas& canvas) const override;
    bool fadesItself() const override { return true; }
    Rect opaqueArea(const Canvas& canvas) const override;

private:
    Ref<const SvgDocument> _document;
    Rect _bounds;
};

}  // namespace tw
