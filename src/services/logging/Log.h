#pragma once

#include "services/logging/LogTargets.h"
#include "services/logging/Logger.h"

namespace tw {

/// The framework's log categories, which a program may rename before it uses them.
struct LogCategories {
    std::string TW = "com.tarnwick";
    std::string NETWORK = "com.tarnwick.network";
    std::string POKER = "com.tarnwick.poker";
    std::string POKER_NETWORK = "com.tarnwick.poker.network";

    /// Those of the running program.
    [[nodiscard]] static LogCategories& current();
};

/// The tree of log categories. A record reaches the targets of its own category, then those of each ancestor.
///
/// A category is words joined by single dots, or "" for the root; every operation throws for any other text.
class Log {
public:
    /// Always the same logger for one category.
    [[nodiscard]] static Ref<ILogger> getLogger(std::string_view category);
    /// The logger of "a.b.Name" for the class "a.b::Name".
    [[nodiscard]] static Ref<ILogger> getClassLogger(const Class& type);
    /// The logger of "a.b"; for a class outside any package, that of its name.
    [[nodiscard]] static Ref<ILogger> getPackageLogger(const Class& type);

    /// A target that is attached there already moves to the end.
    static void addTarget(Ref<ILogTarget> target, std::string_view category = {});
    static void removeTarget(const ILogTarget& target, std::string_view category = {});
    /// Detaches the targets of this one category.
    static void removeTargets(std::string_view category = {});
};

}  // namespace tw
