#pragma once

#include "runtime/display/Shape.h"

namespace tw {

/// The outline of a layout node's rectangle, for inspection. Its frame stays one pixel wide at any size.
class TreeLayoutTestShape : public Shape {
public:
    explicit TreeLayoutTestShape(const Ref<Container>& container) : _container(container) {}

    /// The colour 0xRRGGBB of the outlines that are drawn from now on; black at first.
    [[nodiscard]] static std::uint32_t color();
    static void setColor(std::uint32_t color);

    [[nodiscard]] Ref<Container> container() const { return _container.lock(); }
    /// Draws the outline and adds it to its container.
    void create();
    /// Clears the drawing and takes it out of its container.
    void destroy();

private:
    Weak<Container> _container;
};

}  // namespace tw
