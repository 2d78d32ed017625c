/*
 * Packs a manifest and three small files, all made in memory, into the bytes of a package.
 */
#include "support/TestPackage.h"

#include "runtime/display/BitmapData.h"
#include "tools/packer/Packer.h"

namespace tw {

// Definitions enter the manifest unescaped, as markup.
Bytes packageOf(const std::string& definitions) {
    return Bytes(tools::pack({
        {"manifest.xml", "<package>" + definitions + "</package>"},
        {"red.svg",
         "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'><path d='M0 0h1v1H0z' fill='red'/></svg>"},
        {"dot.png", make<BitmapData>(2, 1, true, 0xFF00FF00)->encodePng()},
        {"tone.ogg", "not really a sound"},
    }));
}

}  // namespace tw
