/*
 * Turns the XML description of a node into a TreeLayout tree. For each node the factory asks its
 * virtual createParser for a reader, fills the node's settings and box from the reader's keys,
 * then recurses into the nested layout elements with the same context and picks the distributor
 * last. The reader leaves plain text as document data, but follows text that opens with a brace as
 * a dotted path from the context. The context must therefore already hold what the document names,
 * since a step that leads nowhere throws and no tree is returned.
 */
#include "treelayout/TreeLayoutFactory.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Container.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"
#include "services/tools/StringUtils.h"
#include "treelayout/TreeLayoutFactorySyntax.h"

namespace tw {
namespace {

using Syntax = TreeLayoutFactorySyntax;
using Parser = ITreeLayoutFactoryParser;

// Ties a key of the document to the integer field of the box that it sets, so that readBox can
// handle them all in one loop.
struct BoxKey {
    std::string_view name;
    int TreeLayoutBox::*field;
};

constexpr BoxKey BOX_PROPS[] = {
    {"x", &TreeLayoutBox::x},
    {"y", &TreeLayoutBox::y},
    {"width", &TreeLayoutBox::width},
    {"height", &TreeLayoutBox::height},
    {"minWidth", &TreeLayoutBox::minWidth},
    {"maxWidth", &TreeLayoutBox::maxWidth},
    {"minHeight", &TreeLayoutBox::minHeight},
    {"maxHeight", &TreeLayoutBox::maxHeight},
    {"top", &TreeLayoutBox::top},
    {"bottom", &TreeLayoutBox::bottom},
    {"left", &TreeLayoutBox::left},
    {"right", &TreeLayoutBox::right},
};

// These keys set a field as the ones above do, but the presence of even one of them also switches
// on restrictPosition.
constexpr BoxKey BOX_RESTRICT_POSITION[] = {
    {"minLeft", &TreeLayoutBox::minLeft},     {"maxLeft", &TreeLayoutBox::maxLeft},
    {"minRight", &TreeLayoutBox::minRight},   {"maxRight", &TreeLayoutBox::maxRight},
    {"minTop", &TreeLayoutBox::minTop},       {"maxTop", &TreeLayoutBox::maxTop},
    {"minBottom", &TreeLayoutBox::minBottom}, {"maxBottom", &TreeLayoutBox::maxBottom},
};

/// The value of a key such as `align`.
class Code {
public:
    // The text is lowered before it is split, so "L|Top" gives "l" and "top".
    Code(const Parser& parser, std::string_view key) : _tokens(split(toLower(parser.getString(key)), "|")) {
        // A token with fewer than four spellings is padded with empty words. An empty piece left
        // by the split, as in "l||t", would match that padding and switch on meanings that nobody
        // wrote.
        std::erase(_tokens, "");
    }

    [[nodiscard]] bool has(const Syntax::Token& token) const {
        return std::ranges::find_first_of(_tokens, token) != _tokens.end();
    }

    // Joins the values of all meanings that are present, so "left|top" gives LEFT and TOP
    // together. Words that match no token add nothing and raise no error.
    [[nodiscard]] int bits(std::initializer_list<std::pair<Syntax::Token, int>> meanings) const {
        int bits = 0;
        for (const auto& [token, value] : meanings) bits |= has(token) ? value : 0;
        return bits;
    }

private:
    std::vector<std::string> _tokens;
};

int readAlignment(const Parser& parser) {
    using Bits = LayoutAlignment;
    return Code(parser, Syntax::ALIGN)
        .bits({{Syntax::left, Bits::LEFT},
               {Syntax::right, Bits::RIGHT},
               {Syntax::top, Bits::TOP},
               {Syntax::bottom, Bits::BOTTOM},
               {Syntax::horizontal, Bits::HORIZONTAL},
               {Syntax::vertical, Bits::VERTICAL},
               {Syntax::all, Bits::ALL}});
}

// The same letter can mean something else here than in `align`: "h" is the height, not the
// horizontal.
int readIgnored(const Parser& parser) {
    using Bits = LayoutProperties;
    return Code(parser, Syntax::IGNORE)
        .bits({{Syntax::list_x, Bits::X},
               {Syntax::list_y, Bits::Y},
               {Syntax::list_width, Bits::WIDTH},
               {Syntax::list_height, Bits::HEIGHT},
               {Syntax::all, Bits::ALL}});
}

// The fraction key wins over the percent key. With percentWidth="50" alone the share is 0.5; with
// relativeWidth="0.3" beside it the share is 0.3. A percent that is not a number counts as 0.
double readShare(const Parser& parser, std::string_view fractionKey, std::string_view percentKey) {
    const double percent = parser.getNumber(percentKey);
    return parser.getNumber(fractionKey, std::isnan(percent) ? 0 : percent / 100);
}

Ref<AbstractBox> newBox(const Parser& parser, const Ref<Object>& target) {
    // The target's present rectangle fills in for each of the four keys that is absent, so a node
    // with only a width keeps the target's position and height.
    const auto found = target ? TreeLayoutRect::of(*target) : TreeLayoutRect();
    const auto read = [&](std::string_view key, int absent) { return toInt32(parser.getNumber(key, absent)); };
    const TreeLayoutRect initial{read(Syntax::X, found.x), read(Syntax::Y, found.y), read(Syntax::WIDTH, found.width),
                                 read(Syntax::HEIGHT, found.height)};
    const Code kind(parser, Syntax::BOX);
    // The order decides when several kinds are given: "scale|object" makes a ScalableBox.
    if (kind.has(Syntax::scale)) return std::make_shared<ScalableBox>(initial);
    if (kind.has(Syntax::object)) return std::make_shared<TargetControlledBox>(target);
    return std::make_shared<ResizableBox>(initial);
}

// Applies the keys from general to specific, so the order of the steps matters. The target may be
// null; the box then gets no name.
Ref<AbstractBox> readBox(const Parser& parser, const Ref<Object>& target) {
    auto box = newBox(parser, target);
    if (target && target->hasMember("name")) box->nameLayout = target->readMember("name").toString();
    box->align = readAlignment(parser);
    box->ignore = readIgnored(parser);
    // Padding sets all four sides and must come before the loop over BOX_PROPS, which overrides
    // single sides. With padding="10" and left="4" the left is 4 and the others stay 10. The clamp
    // at 0 applies to the padding alone.
    box->top = box->bottom = box->left = box->right = std::max(0, toInt32(parser.getNumber(Syntax::PADDING)));
    box->setRelativeWidth(readShare(parser, Syntax::RELATIVE_WIDTH, Syntax::PERCENT_WIDTH));
    box->setRelativeHeight(readShare(parser, Syntax::RELATIVE_HEIGHT, Syntax::PERCENT_HEIGHT));
    box->regulator = parser.getBoolean(Syntax::REGULATOR);

    const auto read = [&](const BoxKey& key) {
        const bool present = parser.hasProperty(key.name);
        // An absent key leaves the field as the box's construction or the padding set it, rather
        // than resetting it to 0.
        if (present) (*box).*key.field = toInt32(parser.getNumber(key.name));
        return present;
    };
    for (const auto& key : BOX_PROPS) read(key);
    // The compound assignment still calls read once restrictPosition is true. A short-circuiting
    // "or" would stop at the first key found and leave the later limits unread.
    for (const auto& key : BOX_RESTRICT_POSITION) box->restrictPosition |= read(key);
    return box;
}

Ref<ITreeLayoutDistributor> readDistributor(const Parser& parser, bool hasChildren) {
    const Code type(parser, Syntax::TYPE);
    if (type.has(Syntax::scale)) return std::make_shared<ScalableDistributor>();
    if (type.has(Syntax::horizontal)) return std::make_shared<HorizontalDistributor>();
    if (type.has(Syntax::vertical)) return std::make_shared<VerticalDistributor>();
    // Without a recognised type only a node with children gets a distributor; a leaf has null.
    return hasChildren ? std::make_shared<SimpleDistributor>() : nullptr;
}

/// A member, or failing that a display child of the name.
Value stepInto(const Value& owner, const std::string& name) {
    // A member hides a display child of the same name, and an owner that accepts any name is never
    // searched for children.
    if (owner.acceptsAnyName() || owner.hasMember(name)) return owner.readMember(name);
    if (const auto container = owner.as<Container>()) {
        if (auto child = container->getChildByName(name)) return child;
    }
    throw Error("Can not access property " + name + " of object " + owner.toString());
}

}  // namespace

XmlList XMLFactoryParser::nodesOf(std::string_view key) const {
    XmlList nodes = _source->elements(key);
    // The attribute goes before the child elements. For `target` this makes the attribute's object
    // the first target, the one that create reads the box from.
    if (auto attribute = _source->attributeNode(key)) nodes.insert(nodes.begin(), std::move(attribute));
    return nodes;
}

// Walks from the context one name at a time: "a.b" reads a from the context, then b from that
// result. An empty path gives the context itself. Text in which referencePath finds no reference
// is used as the path.
Value XMLFactoryParser::resolve(std::string_view reference) const {
    reference = StringUtils::referencePath(reference).value_or(reference);
    Value value = _context;
    if (reference.empty()) return value;
    for (const auto& name : split(reference, ".")) value = stepInto(value, name);
    return value;
}

bool XMLFactoryParser::hasProperty(std::string_view key) const {
    return _source->hasAttribute(key) || _source->element(key);
}

Value XMLFactoryParser::getProperty(std::string_view key, const Value& absent) const {
    const auto nodes = nodesOf(key);
    // The fallback serves only a key with no node at all; an attribute that is present but empty
    // does not bring it back.
    if (nodes.empty()) return absent;
    const auto text = textOf(nodes);
    return text.starts_with('{') ? resolve(text) : Value(nodes);
}

double XMLFactoryParser::getNumber(std::string_view key, double absent) const {
    return getProperty(key, absent).toNumber();
}

std::string XMLFactoryParser::getString(std::string_view key, std::string_view absent) const {
    return getProperty(key, absent).toString();
}

bool XMLFactoryParser::getBoolean(std::string_view key, bool usual) const {
    // The comparison is case-sensitive, unlike that of the codes: enabled="False" leaves a node
    // enabled.
    return usual ? getString(key) != Syntax::FALSE : getString(key) == Syntax::TRUE;
}

TreeLayout::Targets XMLFactoryParser::getTargets() const {
    TreeLayout::Targets targets;
    // Resolves every entry directly, so a target is a path even without braces, where other keys
    // would take such text literally.
    for (const auto& node : nodesOf(Syntax::TARGET)) targets.push_back(resolve(node->text()).object());
    return targets;
}

XmlList XMLFactoryParser::getLayouts() const {
    return _source->elements(Syntax::LAYOUT);
}

Ref<TreeLayout> ITreeLayoutFactory::create(const Xml& source, const Ref<Object>& context) {
    if (!source) throw Error("There is no element to make a tree layout of");
    // The virtual call lets a derived factory prepare the source before any key is read, and it
    // happens again for each child through createLayouts.
    const auto parser = createParser(source, context);
    auto layout = make<TreeLayout>();
    layout->setId(parser->getString(Syntax::ID));
    layout->setEnabled(parser->getBoolean(Syntax::ENABLED, true));
    layout->setEnabler(parser->getProperty(Syntax::ENABLER).as<ITreeLayoutEnabler>());
    layout->setData(parser->getProperty(Syntax::DATA));
    layout->setRelative(parser->getBoolean(Syntax::RELATIVE));

    const auto targets = parser->getTargets();
    layout->setTargets(targets);
    // Only the first target lends its rectangle and name to the box, though the box is later
    // written to all of them.
    layout->setBox(readBox(*parser, targets.empty() ? nullptr : targets.front()));
    const auto children = createLayouts(parser->getLayouts(), context);
    layout->setLayouts(children);
    // Comes after the children are made, because the default distributor depends on whether there
    // are any.
    layout->setDistributor(readDistributor(*parser, !children.empty()));
    return layout;
}

std::vector<Ref<TreeLayout>> ITreeLayoutFactory::createLayouts(const XmlList& sources, const Ref<Object>& context) {
    std::vector<Ref<TreeLayout>> layouts;
    for (const auto& source : sources) layouts.push_back(create(source, context));
    return layouts;
}

std::unique_ptr<Parser> AbstractTreeLayoutFactory::createParser(const Xml&, const Ref<Object>&) {
    throw Error("Override in subclasses");
}

Ref<TreeLayout> TreeLayoutXMLFactory::create(const Xml& source, const Ref<Object>& context) {
    // The qualified name is essential: a plain create would find this static function again and
    // recurse without end. The temporary object supplies the virtual createParser.
    return TreeLayoutXMLFactory().ITreeLayoutFactory::create(source, context);
}

std::vector<Ref<TreeLayout>> TreeLayoutXMLFactory::createLayouts(const XmlList& sources, const Ref<Object>& context) {
    return TreeLayoutXMLFactory().ITreeLayoutFactory::createLayouts(sources, context);
}

std::unique_ptr<Parser> TreeLayoutXMLFactory::createParser(const Xml& source, const Ref<Object>& context) {
    return std::make_unique<XMLFactoryParser>(source, context);
}

}  // namespace tw
