#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// The trace of a build's steps, off at first. It has no output; the latest line is kept for a debugger to read.
class ObjectBuilderLog {
public:
    static constexpr std::size_t MAX_MSG_LNG = 128;

    /// Logs a step and indents what is logged until it ends.
    class Step {
    public:
        Step(const Value& sender, std::string_view message);
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step();

    private:
        std::size_t& _indentation;
    };

    [[nodiscard]] static bool enabled();
    static void setEnabled(bool enabled);

    /// One level deeper, and back.
    static void left();
    static void right();
    static void log(const Value& sender, std::string_view message);
    [[nodiscard]] static const std::string& lastLine();
};

}  // namespace tw
