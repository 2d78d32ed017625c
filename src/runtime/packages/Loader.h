#pragma once

#include <functional>
#include <optional>

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Bytes.h"
#include "runtime/packages/LoadEvents.h"
#include "runtime/packages/Request.h"

namespace tw {

class DisplayObject;

/// Gets bytes without blocking the loop, which keeps it alive meanwhile, and turns them into something of use.
///
/// A load sends `ProgressEvent`s and ends with either `Event::COMPLETE`, after at least one of them, or a
/// `LoadErrorEvent`; an error that nobody listens to is reported to the host. No event comes before the call that
/// started the load has returned. A new load cancels the one under way and forgets the last result.
class Loader : public EventDispatcher {
public:
    void load(const Request& request);
    void loadBytes(const Bytes& bytes);
    /// The load under way, if any, sends no further event.
    void cancel();

    [[nodiscard]] bool loading() const { return _job != nullptr; }
    [[nodiscard]] double bytesLoaded() const { return _bytesLoaded; }
    /// 0 while the size is not known.
    [[nodiscard]] double bytesTotal() const { return _bytesTotal; }

protected:
    /// Makes the result. Throws for bytes that can not be used.
    virtual void decode(const Bytes& bytes) = 0;
    virtual void forget() = 0;

private:
    struct Job;

    void start(std::string source);
    void poll();
    /// False when a listener has ended the load.
    bool announce(std::size_t loaded, std::size_t total);
    void finish(const Bytes& bytes);
    /// Runs a step of the load, which fails if the step throws.
    bool succeeds(const std::function<void()>& step);

    Ref<Job> _job;
    double _bytesLoaded = 0;
    double _bytesTotal = 0;
};

/// Loads an asset package or a PNG picture.
class ContentLoader final : public Loader {
public:
    /// A `Package` or a `Bitmap`; null until a load has succeeded.
    [[nodiscard]] const Ref<DisplayObject>& content() const { return _content; }

private:
    void decode(const Bytes& bytes) override;
    void forget() override { _content = nullptr; }

    Ref<DisplayObject> _content;
};

/// Loads a UTF-8 text.
class TextLoader final : public Loader {
public:
    /// None until a load has succeeded.
    [[nodiscard]] const std::optional<std::string>& text() const { return _text; }

private:
    void decode(const Bytes& bytes) override;
    void forget() override { _text.reset(); }

    std::optional<std::string> _text;
};

}  // namespace tw
