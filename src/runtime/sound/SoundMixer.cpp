#include "runtime/sound/SoundMixer.h"

#include <algorithm>

#include "runtime/Host.h"
#include "runtime/Runtime.h"
#include "runtime/sound/Speaker.h"

namespace tw {
namespace {

/// The host outlives the program, so the program leaves the speaker as it found it.
class GlobalVolume {
public:
    ~GlobalVolume() { _speaker.setVolume(1); }

    [[nodiscard]] double value() const { return _value; }

    void set(double value) {
        _value = value > 0 ? std::min(value, 1.0) : 0;
        _speaker.setVolume(_value);
    }

private:
    Speaker& _speaker = Runtime::current().host().speaker();
    double _value = 1;
};

}  // namespace

double SoundMixer::volume() {
    return programState<GlobalVolume>().value();
}

void SoundMixer::setVolume(double volume) {
    programState<GlobalVolume>().set(volume);
}

}  // namespace tw
