/*
 * Keeps one node for each category asked for, with its logger and its targets, and carries records
 * up the tree. Each logger dispatches its records to `deliver`, which visits the category's own
 * targets and then those of its ancestors up to the root. Any access through `nodeOf` creates a
 * missing node, even a removal, but `deliver` only looks nodes up.
 */
#include "services/logging/Log.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

bool isCategory(std::string_view text) {
    const auto isName = [](const std::string& name) {
        return !name.empty() && std::ranges::all_of(name, isWordCharacter);
    };
    return text.empty() || std::ranges::all_of(split(text, "."), isName);
}

// "a.b" gives "a", and "a" gives the root "", where the walk of `deliver` ends.
std::string_view parentOf(std::string_view category) {
    const auto dot = category.rfind('.');
    return category.substr(0, dot == std::string_view::npos ? 0 : dot);
}

struct LogNode {
    Ref<ILogger> logger;
    std::vector<Ref<ILogTarget>> targets;
};

class LogTree : public Object {
public:
    // The reference stays valid as later categories are added, since `std::map` does not move its
    // elements.
    LogNode& node(std::string_view category) {
        // Checked before the map is touched, so a wrong text leaves no node behind.
        if (!isCategory(category)) throw Error("Incorrect category value \"" + std::string(category) + "\"");
        LogNode& node = _nodes[std::string(category)];
        if (!node.logger) {
            node.logger = make<Logger>(std::string(category));
            node.logger->addEventListener(LogEvent::LOG, {this, &LogTree::deliver});
        }
        return node;
    }

private:
    void deliver(LogEvent& event) {
        for (std::string_view category = event.category();; category = parentOf(category)) {
            if (const auto found = _nodes.find(category); found != _nodes.end()) {
                // A copy, since a target may attach or detach targets.
                for (const auto& target : std::vector(found->second.targets)) target->log(event);
            }
            // Tested after the delivery, so the root's targets are served before the walk stops.
            if (category.empty()) return;
        }
    }

    std::map<std::string, LogNode, std::less<>> _nodes;
};

LogNode& nodeOf(std::string_view category) {
    return programState<LogTree>().node(category);
}

}  // namespace

LogCategories& LogCategories::current() {
    return programState<LogCategories>();
}

Ref<ILogger> Log::getLogger(std::string_view category) {
    return nodeOf(category).logger;
}

Ref<ILogger> Log::getClassLogger(const Class& type) {
    return getLogger(replaceFirst(type.qualifiedName(), "::", "."));
}

Ref<ILogger> Log::getPackageLogger(const Class& type) {
    return getLogger(split(type.qualifiedName(), "::").front());
}

void Log::addTarget(Ref<ILogTarget> target, std::string_view category) {
    if (!target) throw Error("No log target was given for the category \"" + std::string(category) + "\"");
    // Keeps a target from getting a record twice within one category. Attached to both "a" and
    // "a.b", it still gets the records of "a.b" twice.
    removeTarget(*target, category);
    nodeOf(category).targets.push_back(std::move(target));
}

void Log::removeTarget(const ILogTarget& target, std::string_view category) {
    std::erase_if(nodeOf(category).targets, [&](const auto& attached) { return attached.get() == &target; });
}

void Log::removeTargets(std::string_view category) {
    nodeOf(category).targets.clear();
}

}  // namespace tw
