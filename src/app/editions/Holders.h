#pragma once

#include "services/resources/IResourceManager.h"
#include "services/resources/ResourceHolder.h"

/// The holders of the editions' embedded files.
namespace tw::app {

/// Gives one of an edition's embedded files by its name.
using EditionFiles = std::string_view (*)(std::string_view fileName);

/// The face of all text, as `tempsitc`.
class GameFonts : public ResourceHolder {
public:
    GameFonts();
};

/// The documents `config`, `treelayout` and `ui_formats`.
class ConfigHolder : public ResourceHolder {
protected:
    ConfigHolder(std::string qualifiedName, EditionFiles files);
};

class MainConfig : public ConfigHolder {
public:
    static constexpr std::string_view QUALIFIED_NAME = "dunmarl.quintabel.cfg::MainConfig";

    MainConfig();
    /// Makes its documents known by their qualified names without a holder being loaded. Varolin's documents refer to
    /// them, so both editions do this when they register their classes.
    static void defineDocuments();
};

class VarolinConfig : public ConfigHolder {
public:
    VarolinConfig();
};

/// The asset packages `game` and `sounds`.
class PakSources : public ResourceHolder, public IResourceContainer {
public:
    Value resources() const override { return Value::newList(_packages); }

protected:
    PakSources(std::string qualifiedName, std::string_view game);

private:
    Values _packages;
};

class GamePAKSources : public PakSources {
public:
    GamePAKSources();
};

class VarolinPakSources : public PakSources {
public:
    VarolinPakSources();
};

template <class Holder>
[[nodiscard]] Value newHolder() {
    return make<Holder>();
}

}  // namespace tw::app
