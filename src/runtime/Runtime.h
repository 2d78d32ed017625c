#pragma once

#include <memory>
#include <typeinfo>

#include "runtime/object/Object.h"

namespace tw {

class ClassRegistry;
class Host;
class Loop;
class Storage;

/// One run of a program on a host: its classes, its loop, its storage and the state of its process-wide services.
///
/// Only one exists at a time. Making a new one starts a fresh program.
class Runtime {
public:
    /// Registers the runtime's own classes; the layers above register theirs with `classes()`.
    explicit Runtime(Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when no program runs. A C++ destructor only frees, and so never asks for it.
    [[nodiscard]] static Runtime& current();

    [[nodiscard]] Host& host() const;
    [[nodiscard]] ClassRegistry& classes() const;
    [[nodiscard]] Loop& loop() const;
    [[nodiscard]] Storage& storage() const;

    /// This run's one T, made without arguments on first use (by `make`, if it is an `Object`). States are dropped
    /// with the runtime, the newest first.
    template <class T>
    [[nodiscard]] T& state() {
        if (void* found = findState(typeid(T))) return *static_cast<T*>(found);
        if constexpr (std::is_base_of_v<Object, T>) {
            return *static_cast<T*>(addState(typeid(T), make<T>()));
        } else {
            return *static_cast<T*>(addState(typeid(T), std::make_shared<T>()));
        }
    }

    /// For the host, after it has run what was due and delivered its input: runs the posted tasks and draws what
    /// changed.
    void finishTurn();

private:
    struct Parts;

    [[nodiscard]] void* findState(const std::type_info& type) const;
    void* addState(const std::type_info& type, Ref<void> state);

    std::unique_ptr<Parts> _parts;
};

/// The running program's one T: where a static facade keeps its state.
template <class T>
[[nodiscard]] T& programState() {
    return Runtime::current().state<T>();
}

/// Tells the user, through the host, of an error that the program has dealt with.
void reportError(const std::string& message);

}  // namespace tw
