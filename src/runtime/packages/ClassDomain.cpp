/*
 * Turns a package's manifest into classes that can be looked up by name. The top-level definitions
 * are listed first, then each is resolved, which resolves the classes it refers to on the way, so
 * their order in the manifest is free. Reading a definition yields a blueprint or a small function
 * as the class's factory, along with the depth and object count of its tree, which are checked
 * against limits. Pictures and drawings are not decoded here; the factories do that when instances
 * are made.
 */
#include "runtime/packages/ClassDomain.h"

#include <algorithm>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/VectorArt.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/packages/Archive.h"
#include "runtime/packages/Blueprints.h"
#include "runtime/packages/ManifestElement.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr int MAX_LEVELS = 64;
constexpr int MAX_OBJECTS = 100'000;

/// A class of the package, and the size of the tree that one instance can grow to.
struct Symbol {
    // Null until the class has been read, which resolve uses to tell finished definitions from
    // others.
    ClassRef type;
    int levels = 1;
    // Counts the object itself, so a leaf is one level and one object.
    int objects = 1;
};

template <class Base>
ClassRef defineClass(const ManifestElement& element, Class::Factory factory) {
    return Class::define(element.owner(), classFor<Base>(), std::move(factory));
}

ClassRef readText(ManifestElement& element) {
    TextBlueprint field{.text = element.node().text(),
                        .width = element.number("width"),
                        .height = element.number("height"),
                        .embedFonts = element.flag("embedFonts").value_or(false),
                        .multiline = element.flag("multiline").value_or(false)};
    field.format = {.font = element.text("font"),
                    .size = element.number("size"),
                    .color = element.color("color"),
                    .bold = element.flag("bold"),
                    .italic = element.flag("italic"),
                    .underline = element.flag("underline")};
    if (const auto align = element.text("align")) {
        field.format.align = enumNamed<TextAlign>(*align);
        if (!field.format.align) element.fail("has the unknown alignment " + *align);
    }
    return defineClass<TextField>(element, std::move(field));
}

/// Turns a manifest into classes, each after those that it contains.
class ManifestReader {
public:
    explicit ManifestReader(Ref<Archive> archive) : _archive(std::move(archive)) {}

    std::map<std::string, ClassRef, std::less<>> readClasses() {
        listDefinitions(*parseManifest());
        std::map<std::string, ClassRef, std::less<>> classes;
        for (auto& [name, definition] : _definitions) classes.emplace(name, resolve(name, definition).type);
        return classes;
    }

private:
    struct Definition {
        Xml node;
        // Set while the type is still null, it marks a definition whose reading is under way.
        bool begun = false;
        Symbol symbol;
    };

    Xml parseManifest() {
        try {
            return parseXml(_archive->read("manifest.xml").view());
        } catch (const XmlError& error) {
            throw Error("The manifest is not well-formed: " + std::string(error.what()));
        }
    }

    void listDefinitions(const XmlNode& manifest) {
        if (manifest.name() != "package") throw Error("The manifest's root is not <package>");
        for (const Xml& node : manifest.elements()) {
            ManifestElement element(node, "the package");
            const auto name = element.required("class");
            if (!_definitions.emplace(name, Definition{node}).second) element.fail("defines " + name + " again");
        }
    }

    const Symbol& resolve(const std::string& name, Definition& definition) {
        if (definition.symbol.type) return definition.symbol;
        ManifestElement element(definition.node, name);
        // Begun but without a type means that the reading came back here. If A holds an instance
        // of B and B one of A, resolving A starts B, which asks for A again and fails instead of
        // recursing without end.
        if (definition.begun) element.fail("contains itself");
        definition.begun = true;
        // Read only so that rejectUnread does not take the attribute for an unknown one.
        static_cast<void>(element.text("class"));
        definition.symbol = readSymbol(element);
        element.rejectUnread();
        return definition.symbol;
    }

    Symbol readSymbol(ManifestElement& element) {
        const std::string& kind = element.node().name();
        if (kind == "container" || kind == "clip") return readClip(element);
        // Clips have returned by now; the kinds below are leaves, and a bare type gives them one
        // level and one object.
        if (element.node().hasElements()) element.fail("can have no children");
        if (kind == "shape") return {readShape(element)};
        if (kind == "bitmap") return {readBitmap(element)};
        if (kind == "bitmapData") return {readBitmapData(element)};
        if (kind == "text") return {readText(element)};
        if (kind == "sound") return {readSound(element)};
        element.fail("is unknown here");
    }

    Symbol readClip(ManifestElement& element) {
        // Counts the clips being read at this moment, also through references, and so bounds the
        // recursion itself. The check in include comes only once a part has been read.
        if (++_level > MAX_LEVELS) element.fail("is nested too deeply");
        Symbol symbol;
        ClipBlueprint clip{.grid = element.rect("grid")};
        for (const Xml& node : element.node().elements()) {
            if (node->name() == "frame" && element.node().name() == "clip") {
                // The first frame fixes the depth. Two children, a frame and a third child give 2:
                // two lie under the frames and the third above.
                if (clip.frames.empty()) clip.frameDepth = static_cast<int>(clip.children.size());
                // The frame gets the clip's owner name, so that its children are named as if they
                // were the clip's own.
                clip.frames.push_back(readFrame(ManifestElement(node, element.owner()), symbol));
            } else {
                clip.children.push_back(readChild(node, element, symbol));
            }
        }
        --_level;
        symbol.type = defineClass<Clip>(element, std::move(clip));
        return symbol;
    }

    Ref<const FrameBlueprint> readFrame(ManifestElement element, Symbol& clip) {
        FrameBlueprint frame{element.text("label").value_or("")};
        element.rejectUnread();
        // An empty symbol counts the frame as one object, so that frames without children also use
        // up the limit.
        include({}, clip, element);
        for (const Xml& node : element.node().elements()) frame.children.push_back(readChild(node, element, clip));
        return std::make_shared<FrameBlueprint>(std::move(frame));
    }

    ChildBlueprint readChild(const Xml& node, const ManifestElement& parent, Symbol& whole) {
        const std::string name = node->attribute("name");
        // In Hero, a child named arm becomes Hero_arm and an unnamed shape Hero_shape. These
        // classes are not entered in the definitions, so equal names do not clash there.
        ManifestElement element(node, parent.owner() + "_" + (name.empty() ? node->name() : name));
        const Symbol symbol = node->name() == "instance" ? readReference(element) : readSymbol(element);
        if (!symbol.type->derivesFrom(*classFor<DisplayObject>())) element.fail("can not be shown");
        include(symbol, whole, parent);

        ChildBlueprint child{.type = symbol.type,
                             .name = element.text("name").value_or(""),
                             .position = {element.number("x").value_or(0), element.number("y").value_or(0)},
                             .scale = {element.number("scaleX").value_or(1), element.number("scaleY").value_or(1)},
                             .rotation = element.number("rotation").value_or(0),
                             .alpha = element.number("alpha").value_or(1),
                             .visible = element.flag("visible").value_or(true)};
        // Comes last because the kind's own attributes and the placement share one element.
        element.rejectUnread();
        return child;
    }

    /// A few lines of references to references could otherwise ask for more objects than fit in memory.
    static void include(const Symbol& part, Symbol& whole, const ManifestElement& element) {
        // A part of 3 levels and 10 objects takes a bare clip from 1 and 1 to 4 and 11. With ten
        // references per class the counts run 1, 11, 111, 1,111, 11,111 and 111,111, and the last
        // fails. Both terms are at most 100,000 before the sum, so an int holds it.
        whole.levels = std::max(whole.levels, part.levels + 1);
        whole.objects += part.objects;
        if (whole.levels > MAX_LEVELS) element.fail("is nested too deeply");
        if (whole.objects > MAX_OBJECTS) element.fail("holds too many objects");
    }

    Symbol readReference(ManifestElement& element) {
        if (element.node().hasElements()) element.fail("can have no children");
        const auto name = element.required("of");
        const auto found = _definitions.find(name);
        if (found == _definitions.end()) element.fail("names the missing class " + name);
        return resolve(name, found->second);
    }

    ClassRef readShape(ManifestElement& element) {
        const auto bounds = element.rect("bounds");
        if (!bounds) element.fail("needs the attribute bounds");
        // The function keeps the file, and the file the archive. The drawing is parsed at the
        // first instance, so a malformed one shows up then and not on loading.
        return defineClass<VectorArt>(element, [file = fileOf(element), bounds = *bounds](const Values&) {
            return make<VectorArt>(file->svg(), bounds);
        });
    }

    ClassRef readBitmap(ManifestElement& element) {
        const bool smoothing = element.flag("smoothing").value_or(false);
        return defineClass<Bitmap>(element, [file = fileOf(element), smoothing](const Values&) {
            return make<Bitmap>(file->newPicture(), smoothing);
        });
    }

    ClassRef readBitmapData(ManifestElement& element) {
        return defineClass<BitmapData>(element, [file = fileOf(element)](const Values&) { return file->newPicture(); });
    }

    ClassRef readSound(ManifestElement& element) {
        return defineClass<Sound>(element,
                                  [file = fileOf(element)](const Values&) { return make<Sound>(file->bytes()); });
    }

    Ref<PackageFile> fileOf(ManifestElement& element) {
        const auto path = element.required("file");
        if (!_archive->contains(path)) element.fail("names the missing file " + path);
        // Classes that name the same path share one PackageFile, and with it the decoded picture
        // or drawing.
        auto& file = _files[path];
        if (!file) file = std::make_shared<PackageFile>(_archive, path);
        return file;
    }

    Ref<Archive> _archive;
    std::map<std::string, Definition> _definitions;
    std::map<std::string, Ref<PackageFile>> _files;
    int _level = 0;
};

}  // namespace

ClassDomain::ClassDomain(const Bytes& zip) {
    const auto archive = std::make_shared<Archive>(zip);
    // What is embedded is as sound as the program itself, and start-up does not wait for it to be tested.
    if (!zip.isPermanent()) archive->verify();
    // The reader is a temporary; afterwards the archive lives on only through the files that the
    // factories hold.
    _classes = ManifestReader(archive).readClasses();
}

ClassRef ClassDomain::findClass(std::string_view name) const {
    const auto found = _classes.find(name);
    return found == _classes.end() ? nullptr : found->second;
}

}  // namespace tw
