/*
 * Gives a list scroll bars of the TWScrollBar class and passes skins on to its bars and rows. The
 * bar class is written as a style ahead of the base's configUI, so it is in place when the base
 * makes its parts. Bars and cells are reached through checked casts, and one of another class is
 * left alone. The row skin's name is only stored and the styles marked stale; setRendererSkin
 * later hands it to a cell.
 */
#include "controls/comboboxes/TWList.h"

#include "controls/comboboxes/ListCellRenderer.h"
#include "controls/scrollbars/TWScrollBar.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void TWList::describe(ClassBuilder<TWList>& type) {
    type.extends<List>();
    type.property("scrollBarArrowType", &TWList::scrollBarArrowType, &TWList::setScrollBarArrowType);
    type.property("cellRendererSkin", &TWList::cellRendererSkin, &TWList::setCellRendererSkin);
    type.method("setScrollBarSkin", &TWList::setScrollBarSkin);
}

void TWList::configUI() {
    setScrollBarClass();
    List::configUI();
}

void TWList::setScrollBarClass() {
    setStyle("scrollBarClass", classFor<TWScrollBar>());
}

void TWList::setScrollBarSkin(const std::string& skin) {
    const auto skinned = [&](IScrollBar& any) {
        auto* bar = dynamic_cast<TWScrollBar*>(&any);
        // The null returned for another kind of bar also keeps the caller from resizing it.
        if (bar) {
            bar->setCustomSkin(skin);
            bar->initialize();
        }
        return bar;
    };
    // A vertical bar's thickness is its width and a horizontal bar's its height; a style that is
    // not a number gives 0.
    if (auto* bar = skinned(verticalScrollBar())) bar->setWidth(numberStyle("vScrollWidth"));
    if (auto* bar = skinned(horizontalScrollBar())) bar->setHeight(numberStyle("hScrollHeight"));
    invalidate(Invalid::Size);
}

std::string TWList::scrollBarArrowType() const {
    const auto* bar = dynamic_cast<const TWScrollBar*>(&verticalScrollBar());
    return bar ? bar->arrowType() : std::string(TWScrollBarArrowType::MIDDLE);
}

void TWList::setScrollBarArrowType(const std::string& type) {
    for (auto* any : {&verticalScrollBar(), &horizontalScrollBar()}) {
        if (auto* bar = dynamic_cast<TWScrollBar*>(any)) bar->setArrowType(type);
    }
}

void TWList::setCellRendererSkin(const std::string& skin) {
    if (std::exchange(_cellRendererSkin, skin) != skin) invalidate(Invalid::Styles);
}

void TWList::setRendererSkin(CellRenderer& cell) {
    auto* skinnable = dynamic_cast<ListCellRenderer*>(&cell);
    // An empty name is not passed on, so the cell keeps the skin it has.
    if (skinnable && !_cellRendererSkin.empty()) skinnable->setSkinName(_cellRendererSkin);
}

}  // namespace tw
