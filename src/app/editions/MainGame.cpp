/*
 * Sets up the quintabel edition on top of Edition. Its splash, links and banner unit go up through
 * the constructor, and its packages and documents through getResourceManager.
 */
#include "app/editions/MainGame.h"

#include "EditionSettings.h"
#include "app/editions/Holders.h"
#include "app/shell/AppManager.h"
#include "embedded/quintabelFile.h"
#include "runtime/object/ClassBuilder.h"

namespace tw::app {

MainGame::MainGame()
    : Edition({embedded::quintabelFile("splash.svg"), settings::QUINTABEL_RATE_LINK, settings::QUINTABEL_BANNER_UNIT}) {
}

void MainGame::describe(ClassBuilder<MainGame>& type) {
    type.extends<Edition>();
}

Ref<AbstractResourceManager> MainGame::getResourceManager() {
    return managerOf(newHolder<GamePAKSources>, newHolder<MainConfig>);
}

void MainGame::initializeGUI() {
    Edition::initializeGUI();
    // Must follow the base call, because onClickOf looks the button up among the controls and
    // throws if it is missing.
    onClickOf("varolinButton", {this, &MainGame::onVarolin});
}

void MainGame::onVarolin() {
    AppManager::openLink(settings::QUINTABEL_VAROLIN_LINK);
}

void MainGame::onUserIdle() {
    Edition::onUserIdle();
}

void MainGame::advertiseWithChord(AdMobManager& adverts) {
    // Hiding comes first, since the banner changes both its kind and its place between chord and
    // notes.
    adverts.hideAdMob();
    adverts.showBanner(AdvertPosition::TopRight);
}

void MainGame::advertiseWithNotes(AdMobManager& adverts) {
    adverts.hideAdMob();
    adverts.showNativeBanner(AdvertPosition::BottomLeft);
}

}  // namespace tw::app
