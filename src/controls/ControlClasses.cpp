/*
 * Enters the control classes in a class registry under their full names, together with the
 * component classes they rest on. Each call ties one C++ type to a text of the form
 * package::Class. That text is independent of the C++ namespace, which is tw throughout, so moving
 * or renaming a type in C++ does not change the name it is registered under.
 */
#include "controls/ControlClasses.h"

#include "components/ComponentClasses.h"
#include "controls/buttons/ActionButton.h"
#include "controls/buttons/FunctionCall.h"
#include "controls/comboboxes/ListCellRenderer.h"
#include "controls/comboboxes/TWComboBox.h"
#include "controls/comboboxes/TWList.h"
#include "controls/kit/Slider.h"
#include "controls/scrollbars/TWScrollBar.h"
#include "controls/sliders/TWSlider.h"
#include "controls/text/TWInput.h"
#include "controls/text/TWTextField.h"
#include "controls/views/ViewNavigator.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerControlClasses(ClassRegistry& registry) {
    // The component classes go in ahead of the controls, and a caller needs only this one call for
    // both.
    registerComponentClasses(registry);

    registerClass<Control>(registry, "com.tarnwick.ui.kit::Control");
    registerClass<LabelButton>(registry, "com.tarnwick.ui.kit::LabelButton");
    registerClass<TextInput>(registry, "com.tarnwick.ui.kit::TextInput");

    registerClass<TWTextField>(registry, "com.tarnwick.ui.controls.text::TWTextField");
    registerClass<TWInput>(registry, "com.tarnwick.ui.controls.text::TWInput");

    registerClass<Slider>(registry, "com.tarnwick.ui.kit::Slider");
    registerClass<TWSlider>(registry, "com.tarnwick.ui.controls.sliders::TWSlider");

    registerClass<IViewTransition>(registry, "com.tarnwick.views.transitions::IViewTransition");
    registerClass<ViewNoneTransition>(registry, "com.tarnwick.views.transitions::ViewNoneTransition");
    registerClass<ViewSlideTransition>(registry, "com.tarnwick.views.transitions::ViewSlideTransition");
    registerClass<ViewNavigator>(registry, "com.tarnwick.views::ViewNavigator");

    // Bases stand ahead of their subclasses: Button extends LabelButton from the first group, and
    // ActionButton extends TWButton.
    registerClass<Button>(registry, "com.tarnwick.ui.controls.buttons::Button");
    registerClass<TWButton>(registry, "com.tarnwick.ui.controls.buttons::TWButton");
    registerClass<ActionButton>(registry, "com.tarnwick.ui.controls.buttons::ActionButton");
    // Both calls are named in the events package, although ActionButton is what uses them: it
    // stores an XMLFunctionCall as its data and reads it back as a FunctionCall.
    registerClass<FunctionCall>(registry, "com.tarnwick.ui.events::FunctionCall");
    registerClass<XMLFunctionCall>(registry, "com.tarnwick.ui.events::XMLFunctionCall");

    registerClass<TWScrollBar>(registry, "com.tarnwick.ui.controls.scrollbars::TWScrollBar");
    registerClass<CellRenderer>(registry, "com.tarnwick.ui.kit::CellRenderer");
    registerClass<List>(registry, "com.tarnwick.ui.kit::List");
    registerClass<ComboBox>(registry, "com.tarnwick.ui.kit::ComboBox");
    registerClass<ListCellRenderer>(registry, "com.tarnwick.ui.controls.comboboxes::ListCellRenderer");
    registerClass<TWList>(registry, "com.tarnwick.ui.controls.comboboxes::TWList");
    registerClass<TWComboBox>(registry, "com.tarnwick.ui.controls.comboboxes::TWComboBox");
}

}  // namespace tw
