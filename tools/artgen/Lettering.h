#pragma once

#include <memory>
#include <string>

#include "runtime/xml/Xml.h"

namespace tw::tools {

/// Turns the text of drawings into outlines, so that they need no font where they are shown.
class Lettering {
public:
    /// Writes in the family whose files are in the folder, and in no other. Throws when the folder holds no font.
    explicit Lettering(const std::string& fontFolder);
    ~Lettering();

    /// Replaces every `text` element below the node by a `path`. A text is centred on its `x` and stands on its `y`;
    /// its `font-size`, `font-weight` and `letter-spacing` are plain numbers, and its other attributes pass to the
    /// path.
    void outline(XmlNode& drawing) const;

private:
    [[nodiscard]] Xml pathOf(const XmlNode& text) const;

    struct Fonts;
    std::unique_ptr<Fonts> _fonts;
};

}  // namespace tw::tools
