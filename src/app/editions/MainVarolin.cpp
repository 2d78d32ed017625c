/*
 * Supplies Edition with the Varolin edition's splash, store page, banner unit, packages and
 * configuration.
 */
#include "app/editions/MainVarolin.h"

#include "EditionSettings.h"
#include "app/editions/Holders.h"
#include "embedded/varolinFile.h"
#include "runtime/object/ClassBuilder.h"

namespace tw::app {

MainVarolin::MainVarolin()
    : Edition({embedded::varolinFile("splash.svg"), settings::VAROLIN_STORE_PAGE, settings::VAROLIN_BANNER_UNIT}) {}

void MainVarolin::describe(ClassBuilder<MainVarolin>& type) {
    type.extends<Edition>();
}

Ref<AbstractResourceManager> MainVarolin::getResourceManager() {
    // Passes functions rather than finished holders, which leaves the moment of making them to
    // managerOf.
    return managerOf(newHolder<VarolinPakSources>, newHolder<VarolinConfig>);
}

}  // namespace tw::app
