#pragma once

#include "runtime/display/Container.h"

namespace tw::app {

/// The splash. It is shown once: on leaving the stage it lets go of its graphic.
class Saver : public Container {
public:
    /// The class must make a display container.
    Saver(ClassRef graphic, double width, double height)
        : _graphicClass(std::move(graphic)), _width(width), _height(height) {}

    /// Stretches the graphic over the size given at construction. Setting the width or height scales the whole.
    void drawLayout();

protected:
    void construct() override;

private:
    void onRemovedFromStage();

    ClassRef _graphicClass;
    Ref<Container> _graphic;
    double _width;
    double _height;
};

}  // namespace tw::app
