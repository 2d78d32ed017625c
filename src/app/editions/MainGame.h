#pragma once

#include "app/editions/Edition.h"

namespace tw::app {

/// The quintabel edition. It has a link to Varolin, and its banner moves out of the way of the dialog.
class MainGame : public Edition {
public:
    MainGame();
    static void describe(ClassBuilder<MainGame>& type);

protected:
    Ref<AbstractResourceManager> getResourceManager() override;
    void initializeGUI() override;
    void advertiseWithChord(AdMobManager& adverts) override;
    void advertiseWithNotes(AdMobManager& adverts) override;
    /// Keeps to the shell's way: nothing starts idle detection, and an idle player leaves the screen as it is.
    void onUserIdle() override;

private:
    void onVarolin();
};

}  // namespace tw::app
