#pragma once

#include "runtime/display/Container.h"

namespace tw {

class Timer;

/// A short message near the foot of the stage. Input passes through it, and it goes away by itself.
class Notice : public Container {
public:
    /// Takes the place of the one that shows. May be called at any time, even while the stage is drawn.
    static void show(const std::string& message);

protected:
    void construct() override;

private:
    void display(const std::string& message);
    void layOut();
    void hide();

    std::string _message;
    Ref<Timer> _timer;
};

}  // namespace tw
