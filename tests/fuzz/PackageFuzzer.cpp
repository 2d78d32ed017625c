// An input that starts as a zip file does is a package. Any other is a manifest and, after a line "----", the file
// "art.svg": those are packed, since no changed byte would get past the checksums.

#include "Fuzzing.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/object/Class.h"
#include "runtime/packages/ClassDomain.h"
#include "tools/packer/Packer.h"

namespace tw {
namespace {

Bytes packageOf(std::string_view input) {
    if (input.starts_with("PK")) return Bytes(std::string(input));
    const auto [manifest, art] = cutAt(input, "\n----\n");
    return Bytes(tools::pack({{"manifest.xml", std::string(manifest)},
                              {"art.svg", std::string(art)},
                              {"dot.png", make<BitmapData>(2, 1, true, 0xFF00FF00)->encodePng()}}));
}

void drawEveryFrame(const Value& made) {
    const auto object = made.as<DisplayObject>();
    if (!object) return;
    const auto picture = make<BitmapData>(32, 32);
    picture->draw(*object);
    if (const auto clip = as<Clip>(object)) {
        for (int frame = 2; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            picture->draw(*clip);
        }
    }
    object->setWidth(20);
    picture->draw(*object);
}

/// One program for all inputs, since each new one would look for its fonts again.
struct Program {
    OffscreenHost host;
    Runtime runtime{host};
};

}  // namespace

void fuzz(std::string_view input) {
    static Program program;
    const Bytes package = packageOf(input);
    accepts([&] {
        const ClassDomain domain(package);
        for (const auto* name : {"A", "B", "C"}) {
            if (const ClassRef type = domain.findClass(name)) accepts([&] { drawEveryFrame(type->create()); });
        }
    });
    (void)program.host.takeErrors();
}

}  // namespace tw
