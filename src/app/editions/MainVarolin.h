#pragma once

#include "app/editions/Edition.h"

namespace tw::app {

/// The Varolin edition, whose banner stays at the bottom left.
class MainVarolin : public Edition {
public:
    MainVarolin();
    static void describe(ClassBuilder<MainVarolin>& type);

protected:
    Ref<AbstractResourceManager> getResourceManager() override;
    void advertiseWithChord(AdMobManager& adverts) override { adverts.showBanner(AdvertPosition::BottomLeft); }
    void advertiseWithNotes(AdMobManager& adverts) override { advertiseWithChord(adverts); }
};

}  // namespace tw::app
