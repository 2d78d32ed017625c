#pragma once

#include "controls/kit/List.h"

namespace tw {

class LabelButton;
class TextInput;

/// A box that shows the chosen item and opens a list of all of them, on top of the stage and within it.
///
/// The list closes on a choice, on Escape, and when a press or the Tab key takes the focus from it. The box sends
/// `Event::CHANGE` when the user has chosen another item. Its styles are the skins of `LabelButton`, "listSkin",
/// "textFormat", "disabledTextFormat", "embedFonts", "buttonWidth" (the room for the arrow) and "textPaddingLeft",
/// "textPaddingRight", "textPaddingTop" and "textPaddingBottom".
class ComboBox : public Control {
public:
    static void describe(ClassBuilder<ComboBox>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    /// Writing closes the list and clears the choice.
    [[nodiscard]] const std::vector<ListItem>& items() const { return _list->items(); }
    void setItems(std::vector<ListItem> items);
    void addItem(ListItem item);
    /// `List::NO_ROW` and none while nothing is chosen. Writing sends no event.
    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);
    [[nodiscard]] std::optional<ListItem> selectedItem() const;

    /// The most rows that show at once.
    [[nodiscard]] int rowCount() const { return _rowCount; }
    void setRowCount(int count);
    /// None, as at first, is the box's width.
    [[nodiscard]] std::optional<double> dropdownWidth() const { return _dropdownWidth; }
    void setDropdownWidth(std::optional<double> width);

    [[nodiscard]] bool isOpen() const { return _open; }
    /// Does nothing for a box that is disabled, empty or off the stage.
    void open();
    virtual void close();
    void setEnabled(bool enabled) override;

    [[nodiscard]] List& dropdown() const { return *_list; }
    [[nodiscard]] TextInput& inputField() const;
    [[nodiscard]] LabelButton& background() const;

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void configUI() override;
    /// Makes the list.
    [[nodiscard]] virtual Ref<List> getListInstance();

    void draw(Invalid invalid) override;
    virtual void drawLayout();
    virtual void drawTextFormat();
    /// Shows the chosen item's label.
    virtual void drawTextField();
    void handleInput(Event& event) override;

private:
    void drawSkins();
    void alignTextAndArrow();
    void placeList();
    void chooseByUser(int index);
    /// Closes without taking the focus back.
    void dismiss();
    void onPress();
    void onChoose();
    void onListKey(KeyboardEvent& event);
    void onListFocusOut(FocusEvent& event);

    Ref<LabelButton> _background;
    Ref<TextInput> _input;
    Ref<DisplayObject> _plainArrow;
    Ref<List> _list;
    std::optional<double> _dropdownWidth;
    int _selectedIndex = List::NO_ROW;  // the list's runs ahead of it while the user browses by keys
    int _rowCount = 5;
    bool _open = false;
};

}  // namespace tw
