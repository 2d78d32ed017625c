/*
 * Wraps the editions' embedded files as resource holders. Each holder's constructor passes a
 * qualified name to ResourceHolder and registers its contents: fonts, XML documents or asset
 * packages. ConfigHolder and PakSources carry the shared steps, and their subclasses choose the
 * edition by the file function or the bytes they pass up.
 */
#include "app/editions/Holders.h"

#include <array>

#include "embedded/commonFile.h"
#include "embedded/quintabelFile.h"
#include "embedded/varolinFile.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/text/Fonts.h"

namespace tw::app {

GameFonts::GameFonts() : ResourceHolder("dunmarl.quintabel.font::GameFonts") {
    // The text formats name this family; the face behind it is Cabin.
    const std::string family = "Tempus Sans ITC";
    const auto face = [](std::string_view file) { return Bytes::permanent(embedded::commonFile(file)); };
    hold("tempsitc", defineFontAsset("dunmarl.quintabel.font::GameFonts_tempsitc", family, face("Cabin-Regular.otf")));
    // The heavier faces join the same family, so a text format reaches them by the family's name.
    for (const auto* heavier : {"Cabin-Medium.otf", "Cabin-SemiBold.otf", "Cabin-Bold.otf"})
        Fonts::registerFont(family, face(heavier));
}

namespace {

constexpr std::array CONFIG_DOCUMENTS{"config", "treelayout", "ui_formats"};

Bytes documentOf(EditionFiles files, const std::string& document) {
    return Bytes::permanent(files(document + ".xml"));
}

}  // namespace

ConfigHolder::ConfigHolder(std::string qualifiedName, EditionFiles files) : ResourceHolder(std::move(qualifiedName)) {
    // For `config` this takes the edition's `config.xml` and embeds it under the name `config`.
    for (const std::string document : CONFIG_DOCUMENTS) embedFile(document, documentOf(files, document));
}

MainConfig::MainConfig() : ConfigHolder(std::string(QUALIFIED_NAME), embedded::quintabelFile) {}

void MainConfig::defineDocuments() {
    // Uses the same list and file naming as the ConfigHolder constructor, so both cover the same
    // documents.
    for (const std::string document : CONFIG_DOCUMENTS) {
        defineBinaryAsset(memberClassName(QUALIFIED_NAME, document), documentOf(embedded::quintabelFile, document));
    }
}

VarolinConfig::VarolinConfig() : ConfigHolder("dunmarl.quintabel.cfg::VarolinConfig", embedded::varolinFile) {}

PakSources::PakSources(std::string qualifiedName, std::string_view game) : ResourceHolder(std::move(qualifiedName)) {
    // The game package is the edition's own, while the sounds come from the common files.
    _packages = {embedPackage("game", Bytes::permanent(game)),
                 embedPackage("sounds", Bytes::permanent(embedded::commonFile("sounds.pak")))};
}

GamePAKSources::GamePAKSources()
    : PakSources("dunmarl.quintabel.pak::GamePAKSources", embedded::quintabelFile("quintabel_game.pak")) {}

VarolinPakSources::VarolinPakSources()
    : PakSources("dunmarl.quintabel.pak::VarolinPakSources", embedded::varolinFile("varolin_game.pak")) {}

}  // namespace tw::app
