/*
 * Drives a load from its start to its end event. A timer polls a requested `Download` step by
 * step, while bytes given directly are posted to the loop; both ways meet in `finish`, which
 * announces the full size, decodes and sends `Event::COMPLETE`. `_job` stands for the load under
 * way, and since a listener may cancel or start another load, its identity is checked again after
 * a progress event.
 */
#include "runtime/packages/Loader.h"

#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "runtime/packages/Download.h"
#include "runtime/packages/Package.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

constexpr double POLL_MILLISECONDS = 5;
constexpr std::string_view PNG_SIGNATURE = "\x89PNG";

}  // namespace

struct Loader::Job {
    std::string source;
    double timeout = 0;
    double lastArrival = Clock::runTime();
    Ref<Timer> timer;
    std::optional<Download> download;
};

void Loader::load(const Request& request) {
    start(request.address);
    _job->timeout = request.timeout;
    _job->timer = make<Timer>(POLL_MILLISECONDS);
    _job->timer->addEventListener(Timer::TICK, {this, &Loader::poll});
    _job->timer->start();
}

void Loader::loadBytes(const Bytes& bytes) {
    start("the given bytes");
    // Holding `job` tells this load from a later one: after `cancel` or a new load, `_job` differs
    // and the bytes are dropped.
    loop().post([self = share(*this), job = _job, bytes] {
        if (self->_job == job) self->finish(bytes);
    });
}

void Loader::cancel() {
    // Without a job there was no `retain`, so returning here keeps `retain` and `release` in
    // pairs.
    if (!_job) return;
    if (_job->timer) _job->timer->stop();
    _job = nullptr;
    loop().release(*this);
}

void Loader::start(std::string source) {
    cancel();
    forget();
    _bytesLoaded = _bytesTotal = 0;
    _job = std::make_shared<Job>();
    _job->source = std::move(source);
    loop().retain(*this);
}

void Loader::poll() {
    // Keeps the job and its download alive to the end of this call, though `succeeds` and `finish`
    // can clear `_job`.
    const auto job = _job;
    bool whole = false;
    bool grown = false;
    const auto advance = [&] {
        // Made on the first poll and inside the step, so that an error from the constructor ends
        // the load with an event instead of leaving `load`.
        if (!job->download) job->download.emplace(job->source);
        whole = job->download->advance();
        grown = static_cast<double>(job->download->received()) > _bytesLoaded;
        if (whole || grown) job->lastArrival = Clock::runTime();
        // Counts from the last arrival, not from the start: with a timeout of 30000, a slow
        // transfer may take minutes as long as no gap exceeds 30 seconds.
        if (Clock::runTime() - job->lastArrival > job->timeout) throw Error("It timed out");
    };
    if (!succeeds(advance)) return;

    if (whole) {
        finish(job->download->takeBytes());
    } else if (grown) {
        announce(job->download->received(), job->download->total());
    }
}

bool Loader::announce(std::size_t loaded, std::size_t total) {
    const auto job = _job;
    _bytesLoaded = static_cast<double>(loaded);
    _bytesTotal = static_cast<double>(total);
    // A listener's error must not leave the load without an end.
    loop().guard([this] { dispatchEvent(ProgressEvent(_bytesLoaded, _bytesTotal)); });
    return _job == job;
}

void Loader::finish(const Bytes& bytes) {
    const auto size = bytes.view().size();
    // When a listener has ended the load during the progress event, the bytes are not decoded.
    if (!announce(size, size) || !succeeds([&] { decode(bytes); })) return;
    // Clears the job before the event, so that a listener can start a new load without having it
    // cancelled here.
    cancel();
    dispatchEvent(Event(Event::COMPLETE));
}

bool Loader::succeeds(const std::function<void()>& step) {
    std::string message;
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Built before `cancel`, which clears the `_job` that holds the source.
        message = "Can not load " + _job->source + ": " + error.what();
    }
    cancel();
    if (hasEventListener(LoadErrorEvent::LOAD_ERROR)) {
        dispatchEvent(LoadErrorEvent(message));
    } else {
        reportError(message);
    }
    return false;
}

void ContentLoader::decode(const Bytes& bytes) {
    if (bytes.view().starts_with(PNG_SIGNATURE)) {
        _content = make<Bitmap>(BitmapData::decodePng(bytes.view()));
    } else {
        _content = make<Package>(bytes);
    }
}

void TextLoader::decode(const Bytes& bytes) {
    _text = decodeUtf8(bytes.view());
}

}  // namespace tw
