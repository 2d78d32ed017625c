/*
 * Holds one program run together. The constructor fills the class registry and publishes the
 * object through `running`; free functions such as `loop()` and `storage()` then reach their
 * service by way of `Runtime::current()`, and throw outside a run. The host closes each turn with
 * `finishTurn`, and the destructor takes the run apart in a fixed order.
 */
#include "runtime/Runtime.h"

#include <vector>

#include "runtime/Host.h"
#include "runtime/device/Device.h"
#include "runtime/display/DisplayClasses.h"
#include "runtime/display/InputRouter.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/sound/Sound.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextClasses.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

// Not owned: set last in the constructor and cleared last in the destructor's body.
Runtime* running = nullptr;

void registerRuntimeClasses(ClassRegistry& classes) {
    registerClass<EventDispatcher>(classes, "runtime.events::EventDispatcher");
    registerClass<ByteBlock>(classes, "runtime.object::ByteBlock");
    registerClass<BinaryAsset>(classes, "runtime.object::BinaryAsset");
    registerClass<MovieAsset>(classes, "runtime.object::MovieAsset");
    registerDisplayClasses(classes);
    registerTextClasses(classes);
    registerClass<SoundChannel>(classes, "runtime.sound::SoundChannel");
    registerClass<Sound>(classes, "runtime.sound::Sound");
}

}  // namespace

// Kept behind a pointer because the header only forward-declares the registry, the storage and the
// loop. Members die in reverse order, so the loop goes before the storage.
struct Runtime::Parts {
    struct State {
        const std::type_info* type;
        Ref<void> object;
    };

    explicit Parts(Host& host) : host(host), storage(host.fileSystem(), host.storageDirectory()), loop(host) {}

    Host& host;
    ClassRegistry classes;
    Storage storage;
    Loop loop;
    std::vector<State> states;
};

Runtime::Runtime(Host& host) : _parts(std::make_unique<Parts>(host)) {
    // A throwing constructor gets no destructor call, so `running` goes on pointing to the first
    // program.
    if (running) throw Error("A program is running already");
    registerRuntimeClasses(_parts->classes);
    running = this;
}

Runtime::~Runtime() {
    _parts->loop.clear();
    while (!_parts->states.empty()) {
        // Moved out first, so that the object dies at the end of this pass, when the vector no
        // longer lists it.
        const auto newest = std::move(_parts->states.back());
        _parts->states.pop_back();
    }
    // `current()` works until here, while the states are being dropped; `_parts` is freed only
    // afterwards.
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw Error("No program is running");
    return *running;
}

Host& Runtime::host() const {
    return _parts->host;
}

ClassRegistry& Runtime::classes() const {
    return _parts->classes;
}

Loop& Runtime::loop() const {
    return _parts->loop;
}

Storage& Runtime::storage() const {
    return _parts->storage;
}

void Runtime::finishTurn() {
    loop().runPosted();
    input().refresh();
    // Gives tasks posted during the input refresh their run before the picture is drawn.
    loop().runPosted();
    if (host().screen().isWatched()) loop().guard([] { stage().render(); });
}

void* Runtime::findState(const std::type_info& type) const {
    // Comparing two types that differ reads their names, which is too slow for every call of a facade.
    for (const auto& state : _parts->states) {
        if (state.type == &type) return state.object.get();
    }
    // C++ allows one type to have several `type_info` objects, so differing addresses don't prove
    // that the state is missing.
    for (const auto& state : _parts->states) {
        if (*state.type == type) return state.object.get();
    }
    return nullptr;
}

// `state()` builds the object before this call. If A asks for B while it is being made, B is
// listed first and A is dropped before it.
void* Runtime::addState(const std::type_info& type, Ref<void> state) {
    _parts->states.push_back({&type, std::move(state)});
    return _parts->states.back().object.get();
}

ClassRegistry& classRegistry() {
    return Runtime::current().classes();
}

Loop& loop() {
    return Runtime::current().loop();
}

Device& device() {
    return Runtime::current().host().device();
}

Storage& storage() {
    return Runtime::current().storage();
}

void reportError(const std::string& message) {
    Runtime::current().host().reportError(message);
}

}  // namespace tw
