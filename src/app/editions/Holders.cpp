#include "app/editions/Holders.h"

#include "embedded/commonFile.h"
#include "embedded/quintabelFile.h"
#include "embedded/varolinFile.h"
#include "runtime/text/Fonts.h"

namespace tw::app {

GameFonts::GameFonts() : ResourceHolder("dunmarl.quintabel.font::GameFonts") {
    // The text formats name this family; the face behind it is Cabin.
    const std::string family = "Tempus Sans ITC";
    const auto face = [](std::string_view file) { return Bytes::permanent(embedded::commonFile(file)); };
    hold("tempsitc", defineFontAsset("dunmarl.quintabel.font::GameFonts_tempsitc", family, face("Cabin-Regular.otf")));
    for (const auto* heavier : {"Cabin-Medium.otf", "Cabin-SemiBold.otf", "Cabin-Bold.otf"})
        Fonts::registerFont(family, face(heavier));
}

ConfigHolder::ConfigHolder(std::string qualifiedName, EditionFiles files) : ResourceHolder(std::move(qualifiedName)) {
    for (const std::string document : {"config", "treelayout", "ui_formats"}) {
        embedFile(document, Bytes::permanent(files(document + ".xml")));
    }
}

MainConfig::MainConfig() : ConfigHolder("dunmarl.quintabel.cfg::MainConfig", embedded::quintabelFile) {}

VarolinConfig::VarolinConfig() : ConfigHolder("dunmarl.quintabel.cfg::VarolinConfig", embedded::varolinFile) {
    // These documents refer to quintabel's, which making their holder makes known by name.
    const MainConfig referredTo;
}

PakSources::PakSources(std::string qualifiedName, std::string_view game) : ResourceHolder(std::move(qualifiedName)) {
    _packages = {embedPackage("game", Bytes::permanent(game)),
                 embedPackage("sounds", Bytes::permanent(embedded::commonFile("sounds.pak")))};
}

GamePAKSources::GamePAKSources()
    : PakSources("dunmarl.quintabel.pak::GamePAKSources", embedded::quintabelFile("quintabel_game.pak")) {}

VarolinPakSources::VarolinPakSources()
    : PakSources("dunmarl.quintabel.pak::VarolinPakSources", embedded::varolinFile("varolin_game.pak")) {}

}  // namespace tw::app
