/*
 * Expands templates by walking a parsed source tree and building a new one, with the variables in
 * scope passed down as a map. Control elements add their results straight to the target, without
 * an element of their own; everything else is copied with its braces filled in. Parsed files,
 * macros and tables belong to the Templates object and outlive a single expansion, so a definition
 * must be reached before its use and then holds in later files too.
 */
#include "tools/artgen/Templates.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "runtime/object/Numbers.h"

namespace tw::tools {
namespace {

using Variables = Templates::Variables;
using Words = std::vector<std::string>;

template <class Map>
const auto& lookUp(const Map& map, const std::string& name, const std::string& kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw Error("No " + kind + " is named \"" + name + "\"");
    return found->second;
}

// Inserted values are not searched again, so braces inside a value stay as they are. With x = 3
// and y = 4, "M{x} {y}" gives "M3 4".
std::string substitute(const std::string& text, const Variables& variables) {
    std::string result;
    std::size_t done = 0;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', done)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) throw Error("A brace is not closed in \"" + text + "\"");
        result += text.substr(done, open - done);
        result += lookUp(variables, text.substr(open + 1, close - open - 1), "variable");
        done = close + 1;
    }
    return result + text.substr(done);
}

// Every value is computed from the outer variables, not from its neighbours: with x = 1 and y = 2,
// the attributes x="{y}" y="{x}" swap the two.
Variables attributesOf(const XmlNode& element, const Variables& variables) {
    Variables attributes;
    for (const Xml& attribute : element.attributes()) {
        attributes[attribute->name()] = substitute(attribute->text(), variables);
    }
    return attributes;
}

// Inserting never overwrites, so inner values win: {x: 5} over {x: 1, y: 2} gives {x: 5, y: 2}.
Variables overlay(Variables inner, const Variables& outer) {
    inner.insert(outer.begin(), outer.end());
    return inner;
}

Words wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// `count` words from `first` on, round and round.
Words cycle(const Words& words, const std::string& first, int count) {
    // From "A B C D", starting at C with a count of 5, come C D A B C. An empty list throws here,
    // before its size could divide.
    const auto start = std::find(words.begin(), words.end(), first);
    if (start == words.end()) throw Error("A loop starts from \"" + first + "\", which is not in its list");
    Words result;
    for (int i = 0; i < count; ++i) result.push_back(words[(start - words.begin() + i) % words.size()]);
    return result;
}

/// What a `for` with an `each` runs over.
Words valuesOf(const Variables& loop) {
    const auto attribute = [&](const char* name) { return lookUp(loop, name, "attribute of <for>"); };
    const auto number = [&](const char* name) { return toInt32(parseNumber(attribute(name))); };
    if (loop.contains("in")) {
        const Words words = wordsOf(attribute("in"));
        // Without a `from` the whole list is used once and `count` is not read.
        return loop.contains("from") ? cycle(words, attribute("from"), number("count")) : words;
    }
    Words numbers;
    // A `from` of 3 and a `count` of 4 give 3, 4, 5, 6.
    for (int i = 0; i < number("count"); ++i) numbers.push_back(std::to_string(number("from") + i));
    return numbers;
}

bool holds(const Variables& condition) {
    const Words words = wordsOf(lookUp(condition, "in", "attribute of <if>"));
    return std::count(words.begin(), words.end(), lookUp(condition, "value", "attribute of <if>")) > 0;
}

}  // namespace

Xml Templates::expandFile(const std::string& path, const Variables& variables) {
    try {
        return expandElement(document(path), variables);
    } catch (const Error& error) {
        // Each including file adds its path in front, so the message reads from the outermost file
        // to the one that failed.
        throw Error(path + ": " + error.what());
    }
}

Variables Templates::variablesOf(const std::string& path) {
    // The file is expanded without variables, so a brace in its root's attributes throws.
    return attributesOf(*expandFile(path, {}), {});
}

const XmlNode& Templates::document(const std::string& path) {
    Xml& root = _documents[path];
    // A file is read and parsed once. If that throws, the entry stays empty and the next request
    // tries again. Expansion must not change this tree, since later ones reuse it.
    if (!root) root = parseXml(_reader(path));
    return *root;
}

// A file's root comes here directly, so a control name such as `for` has no effect on a root.
Xml Templates::expandElement(const XmlNode& source, const Variables& variables) {
    Xml element = XmlNode::newElement(source.name());
    for (const Xml& attribute : source.attributes()) {
        element->setAttribute(attribute->name(), substitute(attribute->text(), variables));
    }
    expandChildren(source, variables, *element);
    return element;
}

void Templates::expandChildren(const XmlNode& source, const Variables& variables, XmlNode& target) {
    for (const Xml& child : source.children()) expandNode(child, variables, target);
}

void Templates::expandNode(const Xml& source, const Variables& variables, XmlNode& target) {
    const std::string& name = source->name();
    // Computed on demand, since filling in attributes can throw and only `call` and `include` need
    // it. The caller's variables remain visible beneath the arguments.
    const auto arguments = [&] { return overlay(attributesOf(*source, variables), variables); };
    if (source->isText()) {
        target.appendChild(XmlNode::newText(substitute(source->text(), variables)));
    } else if (name == "for") {
        // The rounds are copies, so a `table` in the body can replace the one being looped over.
        for (const Variables& round : roundsOf(*source, variables)) {
            expandChildren(*source, overlay(round, variables), target);
        }
    } else if (name == "if") {
        if (holds(attributesOf(*source, variables))) expandChildren(*source, variables, target);
    } else if (name == "table") {
        defineTable(*source, variables);
    } else if (name == "define") {
        // The body is stored unexpanded and sees the variables of each call, not those in force
        // here. A later definition of the same name replaces it.
        _definitions[source->attribute("macro")] = source;
    } else if (name == "call") {
        expandChildren(*lookUp(_definitions, source->attribute("macro"), "macro"), arguments(), target);
    } else if (name == "include") {
        target.appendChild(expandFile(substitute(source->attribute("file"), variables), arguments()));
    } else {
        target.appendChild(expandElement(*source, variables));
    }
}

void Templates::defineTable(const XmlNode& table, const Variables& variables) {
    Variables defaults = attributesOf(table, variables);
    // The other attributes are defaults for every row. The table's own name must not be among
    // them, or it would hide an outer variable called `name` in loops over the rows.
    defaults.erase("name");
    std::vector<Variables> rows;
    for (const Xml& row : table.elements()) rows.push_back(overlay(attributesOf(*row, variables), defaults));
    _tables[table.attribute("name")] = std::move(rows);
}

std::vector<Variables> Templates::roundsOf(const XmlNode& loop, const Variables& variables) const {
    const Variables attributes = attributesOf(loop, variables);
    std::vector<Variables> rounds;
    if (attributes.contains("rows")) {
        // Several tables may be listed; their rows follow one another in that order.
        for (const std::string& name : wordsOf(attributes.at("rows"))) {
            const auto& rows = lookUp(_tables, name, "table");
            rounds.insert(rounds.end(), rows.begin(), rows.end());
        }
    } else {
        const std::string variable = lookUp(attributes, "each", "attribute of <for>");
        for (const std::string& value : valuesOf(attributes)) rounds.push_back({{variable, value}});
    }
    return rounds;
}

}  // namespace tw::tools
