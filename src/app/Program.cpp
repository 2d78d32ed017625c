/*
 * Makes the program's classes known by their qualified names and puts the chosen edition on the
 * stage. Starting an edition registers the classes first, then creates the application through its
 * class object.
 */
#include "app/Program.h"

#include "app/editions/GameLang.h"
#include "app/editions/Holders.h"
#include "app/editions/MainGame.h"
#include "app/editions/MainVarolin.h"
#include "chords/ChordClasses.h"
#include "controls/ControlClasses.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"

namespace tw::app {

// The controls and chords layers register their own classes, so a new class of theirs belongs
// there and not in this list.
void registerAppClasses(ClassRegistry& registry) {
    registerControlClasses(registry);
    chords::registerChordClasses(registry);
    registerClass<AppControls>(registry, "dunmarl.quintabel.controls::AppControls");
    registerClass<DialogButtons>(registry, "dunmarl.quintabel.controls::DialogButtons");
    registerClass<MobileApp>(registry, "com.tarnwick.applications::MobileApp");
    registerClass<Application>(registry, "dunmarl.quintabel::Application");
    registerClass<Edition>(registry, "dunmarl.quintabel::Edition");
    registerClass<MainVarolin>(registry, "dunmarl.quintabel::MainVarolin");
    registerClass<MainGame>(registry, "dunmarl.quintabel::MainGame");
    registerClass<GameLang>(registry, "dunmarl.quintabel.locale::GameLang");
    registerClass<GameLang::EnglishTable>(registry, GameLang::EnglishTable::CLASS_NAME);
    MainConfig::defineDocuments();
}

Ref<Application> startEdition(EditionId edition) {
    registerAppClasses(classRegistry());
    // Every id other than Varolin gets MainGame, so a further edition needs a case of its own
    // here.
    const auto type = edition == EditionId::Varolin ? classFor<MainVarolin>() : classFor<MainGame>();
    auto application = type->create().as<Application>();
    stage().addChild(application);
    return application;
}

}  // namespace tw::app
