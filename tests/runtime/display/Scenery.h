#pragma once

#include "runtime/display/Stage.h"
#include "runtime/display/VectorArt.h"
#include "support/ProgramTest.h"

namespace tw {

inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t RED = 0xFF0000;
inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t BLUE = 0x0000FF;

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

/// A test that puts things on the stage and looks at them.
class Scenery : public ProgramTest {
protected:
    template <class T = Container>
    static Ref<T> box(Container& parent, const Rect& area, std::uint32_t color = RED, const std::string& name = {}) {
        auto object = make<T>();
        object->graphics().beginFill(color);
        object->graphics().drawRect(0, 0, area.width, area.height);
        object->setMatrix(Matrix::translation(area.x, area.y));
        object->setName(name);
        parent.addChild(object);
        return object;
    }

    /// A document whose view box is 30 by 30.
    static Ref<const SvgDocument> svg(const std::string& body) {
        return std::make_shared<SvgDocument>(
            "art.svg", Bytes("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 30 30'>" + body + "</svg>"));
    }

    /// Notes "name:type" in `heard` for each such event that reaches the object.
    void listen(DisplayObject& object, std::initializer_list<std::string_view> types) {
        const Listener note([this, name = object.name()](Event& event) { heard.push_back(name + ":" + event.type()); });
        for (const auto type : types) object.addEventListener(type, note);
    }

    std::uint32_t pixel(int x, int y) { return host.screen().pixel(x, y); }

    std::vector<std::string> heard;
};

}  // namespace tw
