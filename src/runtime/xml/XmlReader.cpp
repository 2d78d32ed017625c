/*
 * Parses UTF-8 XML with Expat and turns its callbacks into a node tree. `open` puts an element on
 * a flat stack and notes where its content begins, `addText` gathers characters until the next
 * tag, and `close` moves everything above the element into it. At the end only the root is left. A
 * callback that objects records a reason and stops the parser, and `feed` then throws it with the
 * position.
 */
#include <expat.h>

#include <algorithm>
#include <iterator>

#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw {

/// Builds the node tree of one document from Expat's callbacks.
class XmlReader {
public:
    /// `hiddenColumns` are those at the start of the first line that the author of the text did not write.
    explicit XmlReader(std::size_t hiddenColumns = 0) : _hiddenColumns(hiddenColumns) {
        if (!_parser) throw std::bad_alloc();
        XML_SetUserData(_parser.get(), this);
        XML_SetElementHandler(_parser.get(), call<&XmlReader::open>, call<&XmlReader::close>);
        XML_SetCharacterDataHandler(_parser.get(), call<&XmlReader::addText>);
        XML_SetStartDoctypeDeclHandler(_parser.get(), call<&XmlReader::checkDocumentType>);
    }

    /// Reads the pieces as one document.
    Xml read(std::initializer_list<std::string_view> pieces) {
        // Expat takes lengths as int, so longer input goes in by pieces that fit.
        constexpr std::size_t MAX_CHUNK = 1 << 30;
        for (auto piece : pieces) {
            for (; piece.size() > MAX_CHUNK; piece.remove_prefix(MAX_CHUNK)) feed(piece.substr(0, MAX_CHUNK), false);
            feed(piece, false);
        }
        // The empty last piece tells Expat that the input is over, which is when unclosed elements
        // become an error.
        feed({}, true);
        return _pending.front();
    }

private:
    static constexpr std::size_t MAX_DEPTH = 256;

    template <auto HANDLER, class... Args>
    static void call(void* reader, Args... args) {
        auto& self = *static_cast<XmlReader*>(reader);
        // Expat may still make some callbacks after it is told to stop; they must not touch the
        // tree.
        if (!self._refusal) (self.*HANDLER)(args...);
    }

    void feed(std::string_view bytes, bool last) {
        XML_Parser parser = _parser.get();
        if (XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()), last) == XML_STATUS_OK) return;
        const std::size_t line = XML_GetCurrentLineNumber(parser);
        std::size_t column = XML_GetCurrentColumnNumber(parser);
        // Expat counts columns from 0. With 10 hidden columns, column 12 of the first line is
        // reported as 12 - 10 + 1 = 3.
        if (line == 1) column -= std::min(column, _hiddenColumns);
        throw XmlError("Malformed XML at line " + std::to_string(line) + ", column " + std::to_string(column + 1) +
                       ": " + (_refusal ? _refusal : XML_ErrorString(XML_GetErrorCode(parser))));
    }

    void refuse(const char* reason) {
        _refusal = reason;
        XML_StopParser(_parser.get(), XML_FALSE);
    }

    void checkDocumentType(const char*, const char* systemId, const char*, int hasDeclarations) {
        // A bare `<!DOCTYPE name>` passes.
        if (systemId || hasDeclarations) refuse("a document type with declarations of its own is not allowed");
    }

    void open(const char* name, const char** attributes) {
        // The wrapper of a fragment counts as a level too.
        if (_contentStarts.size() == MAX_DEPTH) return refuse("elements are nested too deeply");
        finishText();
        Xml element = XmlNode::create(XmlNode::Kind::Element, name, {});
        // Expat counts names and values separately, hence the half.
        element->_attributes.reserve(XML_GetSpecifiedAttributeCount(_parser.get()) / 2);
        for (; *attributes; attributes += 2) {
            element->adopt(element->_attributes,
                           XmlNode::create(XmlNode::Kind::Attribute, attributes[0], attributes[1]));
        }
        _pending.push_back(std::move(element));
        _contentStarts.push_back(_pending.size());
    }

    void close(const char*) {
        finishText();
        // For `<a>x<b/></a>` the stack is [a, x, b] with starts [1, 3]. Closing b takes nothing;
        // closing a takes x and b from index 1 and leaves [a].
        const auto content = _pending.begin() + static_cast<std::ptrdiff_t>(_contentStarts.back());
        _contentStarts.pop_back();
        XmlNode& element = **std::prev(content);
        element._children.assign(std::make_move_iterator(content), std::make_move_iterator(_pending.end()));
        for (const auto& child : element._children) child->_parent = &element;
        _pending.erase(content, _pending.end());
    }

    /// White space that is written as a character reference is meant, and so is not trimmed.
    void addText(const char* bytes, int length) {
        std::string_view piece(bytes, length);
        // A carriage return and line feed arrive as one byte made from two, so only more than two
        // source bytes show a reference such as `&#32;`.
        const bool isReference = length == 1 && XML_GetCurrentByteCount(_parser.get()) > 2;
        if (_text.empty() && !isReference) piece = trimStart(piece);
        _text += piece;
        if (isReference) _meantLength = _text.size();
    }

    // Only tags end a text, so the parts on both sides of a comment become one node. Trimming
    // stops at `_meantLength`: "a&#32;" followed by plain blanks keeps exactly one blank.
    void finishText() {
        while (_text.size() > _meantLength && isSpace(_text.back())) _text.pop_back();
        if (!_text.empty()) _pending.push_back(XmlNode::newText(_text));
        _text.clear();
        _meantLength = 0;
    }

    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> _parser{XML_ParserCreate("UTF-8"), XML_ParserFree};
    std::size_t _hiddenColumns;
    const char* _refusal = nullptr;
    // Each open element followed by its children so far; handing them over at its end takes one allocation.
    XmlList _pending;
    std::vector<std::size_t> _contentStarts;
    std::string _text;
    std::size_t _meantLength = 0;
};

Xml parseXml(std::string_view document) {
    return XmlReader().read({document});
}

XmlList parseXmlFragment(std::string_view content) {
    constexpr std::string_view OPENING = "<fragment>";
    // An XML declaration may stand only at the very start, so such content can not go inside the
    // wrapper.
    if (content.starts_with("<?xml ")) return {parseXml(content)};
    // The list is copied before the wrapper dies, whose destructor then leaves the nodes without a
    // parent.
    return XmlReader(OPENING.size()).read({OPENING, content, "</fragment>"})->children();
}

}  // namespace tw
