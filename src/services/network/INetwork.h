#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// The names of the messages of a server connection.
struct SocketProtocol {
    static constexpr std::string_view REQ_GET_SERVER_TIME = "GetServerTime";
    static constexpr std::string_view RES_SERVER_TIME = "ServerTime";
    static constexpr std::string_view RES_GAME_STATE = "GameState";
    static constexpr std::string_view RES_WAITING_LIST = "WaitingList";
};

/// A message from the server, or a change of the connection.
class NetworkEvent : public Event {
public:
    static constexpr std::string_view SYNCH_DATA = "net_synch_data";
    static constexpr std::string_view ASYNCH_DATA = "net_asynch_data";
    static constexpr std::string_view CONNECTION_LOST = "connection_lost";
    static constexpr std::string_view CONNECTION_ESTABLISHED = "connection_established";

    explicit NetworkEvent(std::string_view type, Xml data = nullptr, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _data(std::move(data)) {}

    /// May be null.
    [[nodiscard]] const Xml& data() const { return _data; }

private:
    Xml _data;
};

/// Sorts what the server sent into the messages that wait their turn and those that are delivered at once.
class INetworkDataParser {
public:
    virtual ~INetworkDataParser() = default;

    virtual void parse(const Xml& data, XmlList& synchronous, XmlList& asynchronous) = 0;
};

/// A message connection to a server, which sends `NetworkEvent`s.
class INetwork : public EventDispatcher, public IDestructor {
public:
    /// Opens the connection, closes it, and gives it up as broken.
    virtual void enter() = 0;
    virtual void exit() = 0;
    virtual void error() = 0;
    /// False when the message could not be sent.
    virtual bool send(const Value& message, const Value& parameters = {}) = 0;

    [[nodiscard]] virtual bool reconnect() const = 0;
    virtual void setReconnect(bool reconnect) = 0;
    [[nodiscard]] virtual bool connected() const = 0;
    [[nodiscard]] virtual Ref<INetworkDataParser> parser() const = 0;

    virtual void queueClear() = 0;
    /// The pause between queued messages: milliseconds, or frames with `queueUseFrames`.
    [[nodiscard]] virtual int queueDelay() const = 0;
    virtual void setQueueDelay(int delay) = 0;
    [[nodiscard]] virtual bool queueUseFrames() const = 0;
    virtual void setQueueUseFrames(bool use) = 0;
    virtual void processQueue() = 0;
};

}  // namespace tw
