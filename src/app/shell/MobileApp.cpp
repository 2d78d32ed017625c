/*
 * Runs start-up as a chain of steps that the first activation sets off. Some steps call the next
 * directly, while others hand over through a wait: a few frames before loading, the resource
 * manager's completion event, and a longer run of frames before the splash is removed. The
 * resource manager goes to the class library before styles, language and screen are set up,
 * because those steps read their classes and documents there. Editions override single steps, so
 * an override that replaces a step must also continue the chain.
 */
#include "app/shell/MobileApp.h"

#include "app/shell/AppConfig.h"
#include "app/shell/AppManager.h"
#include "app/shell/SornAppConst.h"
#include "builder/ControlsConfigurator.h"
#include "builder/ObjectBuilder.h"
#include "components/styles/TWStyleSheet.h"
#include "runtime/device/Capabilities.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "services/delay/Frame.h"
#include "services/locale/Lang.h"
#include "services/logging/TWLog.h"
#include "services/resolution/Resolution.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"
#include "services/time/TimeTracer.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw::app {
namespace {

constexpr int FRAMES_BEFORE_LOADING = 2;
// Rehearsals draw one object per frame, so this number limits how many can finish while the splash
// still covers the screen.
constexpr int FRAMES_BEHIND_SPLASH = 20;
constexpr double MILLIMETRES_PER_INCH = 25.4;

/// On Windows the stage stands in for a device, whose density is known by its size alone.
double simulatedDpi(int width, int height) {
    constexpr int ANY = 0;
    // The first match wins, so rows with an exact height stand before the ANY row of the same
    // width: 1024 x 768 gives 160, while 1024 x 600 falls through to 132.
    constexpr struct {
        int width, height;
        double dpi;
    } DEVICES[] = {{1920, ANY, 330},   {1280, 736, 213}, {1280, 800, 150}, {1280, 720, 306},
                   {1024, 768, 160},   {1024, 720, 155}, {1024, 552, 170}, {1024, ANY, 132},
                   {960, 540, 256.15}, {960, ANY, 326},  {800, ANY, 245},  {480, ANY, 164}};
    for (const auto& device : DEVICES) {
        if (device.width == width && (device.height == height || device.height == ANY)) return device.dpi;
    }
    // A size without a row, such as 1280 x 600, gives NaN, and the density computed from it is NaN
    // too.
    return NOT_A_NUMBER;
}

void describeDevice(Stage& stage) {
    const double dpi = SornAppConst::isWindowsSystem() ? simulatedDpi(stage.stageWidth(), stage.stageHeight())
                                                       : Capabilities::screenDpi();
    SornAppConst::setMobile(true);
    // Converts dots per inch to dots per millimetre: 254 becomes 10. It has to come before
    // setStage, which would otherwise classify the device with the previous density.
    SornAppConst::setDpmm(dpi / MILLIMETRES_PER_INCH);
    SornAppConst::setStage(stage);  // classifies the device by the density
}

}  // namespace

void MobileApp::describe(ClassBuilder<MobileApp>& type) {
    type.extends<Container>();
    type.property("elements", &MobileApp::elements);
    type.property("saver", &MobileApp::saver);
    type.property("resolution", &MobileApp::resolution);
}

void MobileApp::construct() {
    Container::construct();
    TimeTracer::calculateStart("start_initialize");
    TWLog::initialize(share(*this), "mobile");
    TWLog::setEnabled(true);
    lifecycle().addEventListener(Lifecycle::ACTIVATE, {this, &MobileApp::onFirstActivation});
}

Ref<DisplayObject> MobileApp::addChild(Ref<DisplayObject> child) {
    Container::addChild(child);
    _elements.emplace(child->name(), child);
    // Container puts the new child on top, above the splash. Swapping the two returns the splash
    // to the top and leaves the child directly below it.
    if (const auto splash = saver()) swapChildren(*splash, *child);
    return child;
}

Ref<Resolution> MobileApp::resolution() const {
    return Resolution::instance(tw::stage());
}

void MobileApp::onFirstActivation() {
    // The handler takes itself off, so later activations go to onActivateEventHandler and do not
    // start the application again.
    lifecycle().removeEventListener(Lifecycle::ACTIVATE, {this, &MobileApp::onFirstActivation});
    lifecycle().addEventListener(Lifecycle::ACTIVATE, {this, &MobileApp::onActivateEventHandler});
    lifecycle().addEventListener(Lifecycle::DEACTIVATE, {this, &MobileApp::onActivateEventHandler});
    lifecycle().setKeepAwake(true);
    lifecycle().setExitOnClose(true);
    if (!_initialized) initialize();
    _initialized = true;
}

void MobileApp::onActivateEventHandler(Event& event) {
    AppManager::setActive(event.type() == Lifecycle::ACTIVATE);
    event.stopPropagation();
}

void MobileApp::initialize() {
    Stage& screen = tw::stage();
    screen.addEventListener(OrientationEvent::ORIENTATION_CHANGING, {this, &MobileApp::onOrientationChanging});
    screen.setAlign(StageAlign::TopLeft);
    screen.setScaleMode(StageScaleMode::NoScale);
    screen.setAspectRatio(AspectRatio::Landscape);
    describeDevice(screen);
    // The resolution has to be ready before the splash, because showSaver takes the splash's width
    // and height from it.
    initializeResolution();
    if (useSaver()) showSaver();
    // The wait lets the splash have frames of its own before loading begins.
    afterFrames(FRAMES_BEFORE_LOADING, [this] { startLoading(); });
}

void MobileApp::onOrientationChanging(OrientationEvent& event) {
    // Only the two rotated orientations are passed on to the stage; a change to any other is
    // cancelled.
    if (event.afterOrientation == Orientation::RotatedLeft || event.afterOrientation == Orientation::RotatedRight) {
        tw::stage().setOrientation(event.afterOrientation);
    } else {
        event.preventDefault();
    }
}

void MobileApp::initializeResolution() {
    Resolution::init(tw::stage());
    resolution()->setEnabled(true);
    resolution()->setConstrain(false);
}

void MobileApp::showSaver() {
    // An edition that leaves useSaver true has to supply a splash, since addChild reads the
    // child's name. That name must be SAVER, or saver() does not find the splash to keep it on top
    // and remove it later.
    const auto splash = addChild(getSaver());
    // A window, unlike a phone's stage, is not the whole screen that the splash was made for.
    splash->setWidth(resolution()->width());
    splash->setHeight(resolution()->height());
}

void MobileApp::startLoading() {
    _resourceManager = getResourceManager();
    // The base class supplies no manager, so an edition that does not override getResourceManager
    // stops here.
    if (!_resourceManager) throw Error(toString() + " has no resource manager");
    // The listener is in place before loading starts, so a completion during the call itself is
    // not missed.
    _resourceManager->addEventListener(Event::COMPLETE, {this, &MobileApp::loadResources});
    _resourceManager->loadResources();
}

void MobileApp::loadResources() {
    ClassLibrary::setResources(_resourceManager);
    _resourceManager->removeEventListener(Event::COMPLETE, {this, &MobileApp::loadResources});
    initializeResources();
}

void MobileApp::initializeResources() {
    ObjectBuilder::init(ClassLibrary::resources()->getAdditionClasses());
    initializeStyleSheet();
    initializeLanguage();
    initializeGUI();
}

void MobileApp::initializeStyleSheet() {
    const auto styles = make<TWStyleSheet>();
    resolution()->setStyleSheet(styles);
    styles->setResizeEnabled(true);
    styles->setConfig(AppConfig::instance().getXML("uiTextFormats"));
    // Text is scaled by the actual height over the default one: 1080 against a default of 720
    // gives 1.5.
    styles->setScale(resolution()->height() / resolution()->defaultHeight());
}

void MobileApp::initializeLanguage() {
    // A language table that is already installed stays, and an edition without one goes straight
    // on to the locale.
    if (const auto table = langClass(); table && !Lang::instance()) Lang::setInstance(table->create().as<ILang>());
    // The locale is written with an underscore: "en-US" becomes "en_US".
    Lang::setLocale(replaceFirst(Capabilities::language(), "-", "_"));
}

void MobileApp::initializeGUI() {
    // The control settings and the layout document are in place before buildUI creates the screen.
    // buildLayout comes last because it arranges what buildUI has created.
    ControlsConfigurator::initialize(AppConfig::instance().getXML("uiControlsConfig"));
    XMLTreeLayout::initialize({AppXMLResource::getTreeLayout()});
    buildUI();
    buildLayout();
}

void MobileApp::buildUI() {
    TWLog::info("buildUI", share(*this));
    const Xml script = AppConfig::instance().getXML("game_ui");
    // The builder gets a copy, so whatever it does to the script leaves the shared configuration
    // as it was. Without a "game_ui" element it gets null.
    ObjectBuilder::build(share(*this), script ? script->copy() : nullptr);
}

void MobileApp::buildLayout() {
    attempt([this] {
        _layout = XMLTreeLayout::createByContext(*this);
        _layout->build();
    });
    afterFrames(FRAMES_BEHIND_SPLASH, [this] { initializeComplete(); });
}

void MobileApp::initializeComplete() {
    if (const auto splash = saver()) removeChild(splash);
}

void MobileApp::startUserIdle(int seconds) {
    lifecycle().setIdleThreshold(seconds);
    lifecycle().addEventListener(Lifecycle::USER_IDLE, {this, &MobileApp::onUserIdle});
}

void MobileApp::afterFrames(int frames, std::function<void()> step) {
    // A step may capture a plain `this`: it runs only if the weak reference can still be locked,
    // and `alive` then holds the application until the step returns.
    Frame::wait(frames, [application = weak_from_this(), step = std::move(step)] {
        if (const auto alive = application.lock()) step();
    });
}

}  // namespace tw::app
