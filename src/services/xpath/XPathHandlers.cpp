#include "services/xpath/XPathHandlers.h"

#include <algorithm>
#include <utility>

#include "runtime/object/Numbers.h"
#include "services/xpath/NodeSteps.h"

namespace tw {
namespace {

/// Selections keep their duplicates, so each step of a short path can double the work.
constexpr std::size_t MOST_SELECTED = 250'000;

}  // namespace

void XPathAxisHandler::start(std::size_t index) {
    _axis = Axis::Child;
    _subaxis = Subaxis::None;
    _nameIndex = index;
    _list.clear();
    _descendants.reset();
}

void XPathAxisHandler::handle(char code, std::size_t index) {
    if (isName(code) || code == ASTERISK) return;

    if (code == DOT && (_subaxis == Subaxis::None || _subaxis == Subaxis::Self)) {
        _subaxis = _subaxis == Subaxis::None ? Subaxis::Self : Subaxis::Parent;
        return;
    }
    if (code == SLASH && _axis == Axis::Child) {
        _axis = Axis::DescendantOrSelf;
    } else if (code == AT) {
        _subaxis = Subaxis::Attribute;
    } else if (code == PIPE) {
        processName(index);
        _subaxis = Subaxis::None;
    } else {
        incorrectCharacter(index);
    }
    _nameIndex = index + 1;
}

void XPathAxisHandler::end(std::size_t index) {
    processName(index);
    _context.selected += _list.size();
    _context.list.swap(_list);
    _list.clear();
    _descendants.reset();
}

void XPathAxisHandler::processName(std::size_t index) {
    // Every alternative counts while it selects, since one step over a wide element can hold the square of its width.
    switch (_subaxis) {
        case Subaxis::Parent: getParents(_axis == Axis::Child ? _context.list : descendants(index), index); break;
        case Subaxis::Self:
            if (_axis != Axis::Child) incorrectAxis(index);
            if (_context.list.size() > room()) tooMany(index);
            _list = _context.list;
            break;
        case Subaxis::None:
            readName(index);
            if (!addElements()) tooMany(index);
            break;
        case Subaxis::Attribute:
            readName(index);
            if (!addAttributes(index)) tooMany(index);
            break;
    }
}

std::size_t XPathAxisHandler::room() const {
    return MOST_SELECTED - std::min(_context.selected, MOST_SELECTED);
}

void XPathAxisHandler::getParents(const XmlList& nodes, std::size_t index) {
    _list.clear();
    for (const Xml& node : nodes) {
        Xml parent = node->parent();
        if (!parent) continue;
        if (_list.size() == room()) tooMany(index);
        _list.push_back(std::move(parent));
    }
}

const XmlList& XPathAxisHandler::descendants(std::size_t index) {
    if (!_descendants && !selectDescendants(_context.list, ANY_NAME, _descendants.emplace(), room())) tooMany(index);
    return *_descendants;
}

void XPathAxisHandler::readName(std::size_t index) {
    _name = _context.cut(_nameIndex, index);
    if (_name.empty()) zeroLengthName(index);
}

bool XPathAxisHandler::addElements() {
    if (_axis == Axis::Child) return selectChildren(_context.list, _name, _list, room());

    for (const Xml& node : _context.list) {
        if (node->name() != _name) continue;
        if (_list.size() == room()) return false;
        _list.push_back(node);
    }
    return selectDescendants(_context.list, _name, _list, room());
}

bool XPathAxisHandler::addAttributes(std::size_t index) {
    if (!selectAttributes(_context.list, _name, _list, room())) return false;
    return _axis == Axis::Child || selectAttributes(descendants(index), _name, _list, room());
}

void XPathAxisHandler::incorrectCharacter(std::size_t index) const {
    std::string_view rest = _context.path.substr(index);
    fail("incorrect character " + std::to_string(takeCharacter(rest)), index);
}

void XPathAxisHandler::fail(const std::string& fault, std::size_t index) const {
    throw Error("XPath error: " + fault + " at index " + _context.position(index) + " of path " +
                std::string(_context.path));
}

void XPathAxisCheckHandler::processName(std::size_t index) {
    const std::size_t found = _list.size();
    XPathAxisHandler::processName(index);

    const bool named = _subaxis == Subaxis::None || _subaxis == Subaxis::Attribute;
    if (!named || _list.size() > found || _name == ANY_NAME) return;
    if (_context.list.size() > room() - _list.size()) tooMany(index);
    for (const Xml& node : _context.list) {
        if (node->isElement()) _list.push_back(createIn(*node));
    }
}

Xml XPathAxisCheckHandler::createIn(XmlNode& parent) const {
    if (_subaxis == Subaxis::Attribute) {
        parent.setAttribute(_name, "");
        return parent.attributeNode(_name);
    }
    Xml element = XmlNode::newElement(_name);
    parent.appendChild(element);
    return element;
}

void XPathPredicateHandler::start(std::size_t index) {
    _start = _index = index;
    _digit = _quote = _attribute = false;
    _name = _value = std::nullopt;
}

void XPathPredicateHandler::handle(char code, std::size_t index) {
    if (index == _start) {
        _digit = isDigit(code);
        _attribute = code == AT;
        if (_attribute) _index = index + 1;
    } else if (_digit) {
        if (!isDigit(code)) throw Error("Digit expected at " + _context.position(index));
    } else if (code == EQUAL && !_quote) {
        _name = _context.cut(_index, index);
    } else if (isQuote(code)) {
        handleQuote(index);
    }
}

void XPathPredicateHandler::handleQuote(std::size_t index) {
    if (_quote) {
        _value = _context.cut(_index, index);
    } else {
        _quote = true;
        _index = index + 1;
    }
}

void XPathPredicateHandler::end(std::size_t index) {
    if (_index == index || (_name && !_value)) throw Error("Incorrect predicate");

    const std::string_view name = _name.value_or(_context.cut(_index, index));
    if (_digit) {
        keepPosition(name);
    } else {
        std::erase_if(_context.list, [&](const Xml& node) { return !accepts(node, name); });
    }
}

void XPathPredicateHandler::keepPosition(std::string_view digits) {
    XmlList& list = _context.list;
    const double position = parseNumber(digits);
    list = position < static_cast<double>(list.size()) ? XmlList{list[static_cast<std::size_t>(position)]} : XmlList();
}

bool XPathPredicateHandler::accepts(const Xml& node, std::string_view name) const {
    // Two matches are as many as the test tells apart.
    XmlList matches;
    (void)(_attribute ? selectAttributes : selectChildren)({&node, 1}, name, matches, 2);
    return _value ? matches.size() == 1 && matches.front()->text() == *_value : !matches.empty();
}

}  // namespace tw
