/*
 * Queues one delayed step per object, with a wait that grows by one frame at each call, so objects
 * added together are drawn in successive frames.
 */
#include "app/screen/Rehearsal.h"

#include "runtime/display/Stage.h"
#include "runtime/time/Loop.h"
#include "services/delay/Frame.h"

namespace tw::app {

void Rehearsal::add(Ref<DisplayObject> object, std::function<void()> prepare) {
    Frame::wait(++_frames, [owner = _owner, object = std::move(object), prepare = std::move(prepare)] {
        if (!owner.lock()) return;
        if (prepare) prepare();
        loop().post([object] { tw::stage().rehearse(*object); });
    });
}

}  // namespace tw::app
