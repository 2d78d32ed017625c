/*
 * Holds what the editions share: the resources they load, the splash, the links and the adverts.
 * The overrides let Application do its part first and then adjust the advert to the screen that is
 * now showing. Adverts begin only some time after initialization, and until then `_adverts` is
 * empty and the overrides leave them alone.
 */
#include "app/editions/Edition.h"

#include "EditionSettings.h"
#include "app/editions/GameLang.h"
#include "app/editions/Holders.h"
#include "app/editions/MainGame.h"
#include "app/editions/Saver.h"
#include "app/shell/AppManager.h"
#include "app/shell/SornAppConst.h"
#include "chords/ChordHolders.h"
#include "components/skins/EmptySkin.h"
#include "components/skins/TWSkins.h"
#include "controls/text/TWTextField.h"
#include "runtime/device/AdvertLayer.h"
#include "runtime/device/Capabilities.h"
#include "runtime/display/VectorArt.h"
#include "runtime/object/ClassBuilder.h"
#include "services/resolution/Resolution.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/BuilderLibraryShell.h"

namespace tw::app {
namespace {

constexpr int FRAMES_BEFORE_ADVERTS = 100;

class ResourceManager : public AbstractResourceManager {
public:
    // Takes functions and not finished values, so the packages and the configuration are made only
    // when the resources are asked for.
    ResourceManager(Value (*packages)(), Value (*configuration)())
        : _packages(packages), _configuration(configuration) {}

    // The fonts go in front of the chord holders, and the edition's packages and configuration
    // follow at the end, in that order.
    Value resources() const override {
        Values holders = chords::newChordHolders();
        holders.insert(holders.begin(), make<GameFonts>());
        holders.push_back(_packages());
        holders.push_back(_configuration());
        return Value::newList(std::move(holders));
    }

    // Pairs short ids with classes. The slider and the combo box are given by qualified name and
    // not by C++ type.
    Value getAdditionClasses() const override {
        return Value::newList({
            classId("Sprite", classFor<Container>()),
            classId("EmptySkin", classFor<EmptySkin>()),
            classId("TWTextField", classFor<TWTextField>()),
            classId("TWSkins", classFor<TWSkins>()),
            classId("MainGame", classFor<MainGame>()),
            classId("ActionButton", classFor<ActionButton>()),
            classId("AppControls", classFor<AppControls>()),
            classId("DialogButtons", classFor<DialogButtons>()),
            classId("TWInput", classFor<TWInput>()),
            classId("TWSlider", "com.tarnwick.ui.controls.sliders::TWSlider"),
            classId("TWComboBox", "com.tarnwick.ui.controls.comboboxes::TWComboBox"),
        });
    }

private:
    Value (*_packages)();
    Value (*_configuration)();
};

// The class keeps only a view of the SVG text, which must therefore outlive it and every graphic
// made from it. The picture fills a unit square, so its size on the screen has to come from
// scaling.
ClassRef graphicClassOf(std::string_view svg) {
    return Class::define("Splash", classFor<Container>(), [svg](const Values&) {
        auto graphic = make<Container>();
        graphic->addChild(
            make<VectorArt>(std::make_shared<SvgDocument>("splash.svg", Bytes::permanent(svg)), Rect{0, 0, 1, 1}));
        return graphic;
    });
}

}  // namespace

void Edition::describe(ClassBuilder<Edition>& type) {
    type.extends<Application>();
}

Ref<AbstractResourceManager> Edition::managerOf(Value (*packages)(), Value (*configuration)()) {
    return make<ResourceManager>(packages, configuration);
}

Ref<DisplayObject> Edition::getSaver() {
    auto splash =
        make<Saver>(graphicClassOf(_settings.splash), Capabilities::screenWidth(), Capabilities::screenHeight());
    splash->setName(std::string(SAVER));
    return splash;
}

ClassRef Edition::langClass() const {
    return classFor<GameLang>();
}

void Edition::initializeGUI() {
    Application::initializeGUI();
    onClickOf("rateButton", {this, &Edition::onRate});
}

void Edition::onRate() {
    AppManager::openLink(_settings.rateLink);
}

// Unlike the rating link, this page does not depend on the edition's settings.
void Edition::onFullVersion() {
    AppManager::openLink(settings::QUINTABEL_PAID_STORE_PAGE);
}

void Edition::initializeComplete() {
    Application::initializeComplete();
    // The callback holds a plain `this`, so the edition must still exist when the frames have
    // passed.
    afterFrames(FRAMES_BEFORE_ADVERTS, [this] { startAdverts(); });
}

void Edition::startAdverts() {
    const bool large = SornAppConst::isTabSize(resolution()->width(), resolution()->height());
    // Only a large screen asks for the 468 x 60 banner; otherwise no size is passed.
    _adverts = make<AdMobManager>(_settings.bannerUnit, "", "",
                                  large ? std::optional(AdvertLayer::BANNER_468X60) : std::nullopt);
    // A dialog may have been opened during the wait. The chord advert is then left out here, and
    // the next `showChord` brings it.
    if (!dialogButtons()->visible()) advertiseWithChord(*_adverts);
}

void Edition::showChord(Ref<chords::Tone> tone, Ref<chords::Type> type, Ref<chords::Fingering> fingering) {
    // The arguments are moved away here and must not be used below.
    Application::showChord(std::move(tone), std::move(type), std::move(fingering));
    if (_adverts) advertiseWithChord(*_adverts);
}

void Edition::choiceTone() {
    Application::choiceTone();
    if (_adverts) advertiseWithNotes(*_adverts);
}

void Edition::choiceBass() {
    Application::choiceBass();
    if (_adverts) advertiseWithNotes(*_adverts);
}

// Hides the advert but keeps the manager, so `showChord` can advertise again once a type is
// chosen.
void Edition::choiceType() {
    Application::choiceType();
    if (_adverts) _adverts->hideAdMob();  // forty keys leave no room
}

}  // namespace tw::app
