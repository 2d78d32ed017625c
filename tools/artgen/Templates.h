#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/xml/Xml.h"

namespace tw::tools {

/// Expands XML templates: `{name}` in attributes and texts, and the elements `for`, `if`, `table`, `define`, `call` and
/// `include`, which docs/art.md describes.
class Templates {
public:
    using Variables = std::map<std::string, std::string>;
    /// Gives the text of the template that has a path.
    using Reader = std::function<std::string(const std::string& path)>;

    explicit Templates(Reader reader) : _reader(std::move(reader)) {}

    /// The expanded root element. An error names the files that led to it.
    [[nodiscard]] Xml expandFile(const std::string& path, const Variables& variables);

    /// The attributes of a file's root element.
    [[nodiscard]] Variables variablesOf(const std::string& path);

private:
    [[nodiscard]] const XmlNode& document(const std::string& path);
    [[nodiscard]] Xml expandElement(const XmlNode& source, const Variables& variables);
    void expandChildren(const XmlNode& source, const Variables& variables, XmlNode& target);
    void expandNode(const Xml& source, const Variables& variables, XmlNode& target);
    void defineTable(const XmlNode& table, const Variables& variables);
    [[nodiscard]] std::vector<Variables> roundsOf(const XmlNode& loop, const Variables& variables) const;

    Reader _reader;
    std::map<std::string, Xml> _documents;
    std::map<std::string, Xml> _definitions;
    std::map<std::string, std::vector<Variables>> _tables;
};

}  // namespace tw::tools
