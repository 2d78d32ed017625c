#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// Applies one element to one object: each attribute and child element that names a member assigns it or calls it.
///
/// Values are texts, booleans, or references into the target such as "{elements.title}". They are worked out once,
/// when the applier is prepared, and applied again as they were found. An applier keeps neither its target nor any
/// object that a reference led to alive: such an object, and a method bound to one, reads as none once it has died.
class XMLPropertiesProcessor {
public:
    /// Throws when a reference can not be followed, before anything is assigned.
    XMLPropertiesProcessor(Object& target, const XmlNode& element);

    /// With `cache`, the applier is prepared once for as long as the element and the target live.
    static void process(const Xml& element, Object& target, bool cache);
    /// Assigns the fields, then makes the calls. Does nothing once the target has died.
    void process() const;

private:
    /// A value as the applier keeps it; gives the value to apply.
    using Operand = std::function<Value()>;

    struct Call {
        std::string method;
        std::vector<Operand> arguments;
    };

    void parse(Object& target, const XmlNode& node);
    [[nodiscard]] static Operand resolveValue(Object& target, const std::string& text);

    Weak<Object> _context;
    std::vector<std::pair<std::string, Operand>> _fields;
    std::vector<Call> _calls;
};

}  // namespace tw
