#pragma once

#include "runtime/display/Geometry.h"
#include "runtime/object/Object.h"

namespace tw {

class Resolution;

/// Keeps the application, the stage's first child, in its place on the stage while the service is constrained.
class ResolutionAlignment : public Object {
public:
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view CENTER = "center";
    static constexpr std::string_view TOP = "top";
    static constexpr std::string_view BOTTOM = "bottom";
    static constexpr std::string_view MIDDLE = "middle";

    explicit ResolutionAlignment(Resolution& resolution);
    static void describe(ClassBuilder<ResolutionAlignment>& type);

    /// A text that names no edge centres.
    [[nodiscard]] const std::string& vertical() const { return _vertical; }
    void setVertical(std::string_view vertical) { _vertical = vertical; }
    [[nodiscard]] const std::string& horizontal() const { return _horizontal; }
    void setHorizontal(std::string_view horizontal) { _horizontal = horizontal; }

    /// The top left corner of the logical area: whole pixels, never negative.
    [[nodiscard]] Point windowPosition() const;
    void align();

protected:
    void construct() override;

private:
    Weak<Resolution> _resolution;
    std::string _vertical{MIDDLE};
    std::string _horizontal{CENTER};
};

}  // namespace tw
