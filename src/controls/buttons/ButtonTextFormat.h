#pragma once

#include "runtime/display/DisplayObject.h"

namespace tw {

class Container;
class Control;
class ITextConfig;
class ITextConfigTree;
class TextField;
class TextFormat;

/// A source of a label's look by the name of a state. Both give none for a state that it knows nothing of.
class IFormatProvider {
public:
    virtual ~IFormatProvider() = default;

    [[nodiscard]] virtual Ref<TextFormat> getFormat(std::string_view state) const = 0;
    [[nodiscard]] virtual std::optional<Filters> getFilters(std::string_view state) const = 0;
};

/// Takes the looks of a container's text fields, each named after its state.
class TextFieldFormatProvider final : public IFormatProvider {
public:
    explicit TextFieldFormatProvider(Ref<Container> container) : _container(std::move(container)) {}

    Ref<TextFormat> getFormat(std::string_view state) const override;
    std::optional<Filters> getFilters(std::string_view state) const override;

private:
    [[nodiscard]] Ref<TextField> fieldOf(std::string_view state) const;

    Ref<Container> _container;
};

/// Takes the text configurations at a path of the class library, each named after its state. It never fails.
class XMLFormatProvider final : public IFormatProvider {
public:
    explicit XMLFormatProvider(const std::string& path);

    Ref<TextFormat> getFormat(std::string_view state) const override;
    std::optional<Filters> getFilters(std::string_view state) const override;

private:
    [[nodiscard]] Ref<ITextConfig> configOf(std::string_view state) const;

    Ref<ITextConfigTree> _tree;
};

/// Copies a provider's looks into a button's text format and label filter styles, a none as well.
class ButtonTextFormat {
public:
    /// The provider must outlive this object.
    explicit ButtonTextFormat(const IFormatProvider& provider) : _provider(provider) {}

    void apply(Control& button) const;
    /// Gives each state that has no format, or no filters, those of a like state.
    static void fillGaps(Control& button);

private:
    const IFormatProvider& _provider;
};

}  // namespace tw
