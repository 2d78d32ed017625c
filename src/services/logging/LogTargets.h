#pragma once

#include "runtime/object/Object.h"
#include "services/logging/LogEvent.h"

namespace tw {

/// Selects the records that a target puts out.
class ILogFilter {
public:
    virtual ~ILogFilter() = default;

    [[nodiscard]] virtual bool accept(const LogEvent& event) const = 0;
};

/// Turns a record into a line.
class ILogFormat {
public:
    virtual ~ILogFormat() = default;

    [[nodiscard]] virtual std::string format(const LogEvent& event) const = 0;
    /// Whether lines are stamped with the server's clock instead of the device's.
    [[nodiscard]] virtual bool useServerTime() const = 0;
    virtual void setUseServerTime(bool use) = 0;
};

/// Where records go. Its filter and its format may be null.
class ILogTarget {
public:
    virtual ~ILogTarget() = default;

    [[nodiscard]] virtual Ref<ILogFilter> filter() const = 0;
    virtual void setFilter(Ref<ILogFilter> filter) = 0;
    [[nodiscard]] virtual Ref<ILogFormat> format() const = 0;
    virtual void setFormat(Ref<ILogFormat> format) = 0;
    virtual void log(const LogEvent& event) = 0;
};

/// The base of the targets: it puts out the line of each accepted record, or, without a format, the bare message.
class AbstractTarget : public Object, public ILogTarget {
public:
    Ref<ILogFilter> filter() const override { return _filter; }
    void setFilter(Ref<ILogFilter> filter) override { _filter = std::move(filter); }
    Ref<ILogFormat> format() const override { return _format; }
    void setFormat(Ref<ILogFormat> format) override { _format = std::move(format); }
    void log(const LogEvent& event) override;

protected:
    virtual void logString(const std::string& text) = 0;

private:
    Ref<ILogFilter> _filter;
    Ref<ILogFormat> _format;
};

/// The target for a debugger's eyes: it keeps the console quiet, and its output step is the place for a breakpoint.
class TraceTarget : public AbstractTarget {
protected:
    void logString(const std::string&) override {}
};

}  // namespace tw
