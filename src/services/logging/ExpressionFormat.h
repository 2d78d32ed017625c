#pragma once

#include "services/logging/LogTargets.h"

namespace tw {

/// Writes a record into a template with the placeholders {sender}, {message}, {category}, {level}, {date} and {time}.
/// Other text stays as it is, and what was inserted is not searched again.
class ExpressionFormat : public ILogFormat {
public:
    explicit ExpressionFormat(std::string expression) : _expression(std::move(expression)) {}

    std::string format(const LogEvent& event) const override;
    bool useServerTime() const override { return _useServerTime; }
    void setUseServerTime(bool use) override { _useServerTime = use; }

protected:
    /// The server's clock, shifted into the user's chosen zone.
    [[nodiscard]] static double getServerTime();

private:
    [[nodiscard]] double instant() const;

    std::string _expression;
    bool _useServerTime = false;
};

}  // namespace tw
