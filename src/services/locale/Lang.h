#pragma once

#include <optional>

#include "runtime/object/Value.h"

namespace tw {

/// Fills the placeholders of a text from a list or a map of arguments.
class ILangFormat {
public:
    virtual ~ILangFormat() = default;

    [[nodiscard]] virtual std::string format(std::string text, const Value& args, bool positional = false) const = 0;
};

/// Localised texts by key. The empty code stands for none.
class ILang {
public:
    virtual ~ILang() = default;

    [[nodiscard]] virtual std::string locale() const = 0;
    virtual void setLocale(std::string_view code) = 0;
    [[nodiscard]] virtual Ref<ILangFormat> format() const = 0;
    virtual void setFormat(Ref<ILangFormat> format) = 0;
    /// "" for a key that no table holds.
    [[nodiscard]] virtual std::string lang(std::string_view key, const Value& args = {},
                                           bool positional = false) const = 0;
};

/// The program's installed string table, and the language that was asked for.
class Lang {
public:
    static constexpr std::string_view STR = "STR_";
    static constexpr std::string_view COLON = "_COLON";

    /// Null until one is installed, which then gets the requested code.
    [[nodiscard]] static Ref<ILang> instance();
    static void setInstance(Ref<ILang> instance);
    /// The code as it was set, whether or not it has a table; "" at first.
    [[nodiscard]] static std::string locale();
    static void setLocale(std::string_view code);

    /// "" for a key that no table holds. Throws while no table is installed.
    [[nodiscard]] static std::string lang(std::string_view key, const Value& args = {}, bool positional = false);
    /// The same with COLON after the key, or with STR before it.
    [[nodiscard]] static std::string colonLang(std::string_view key, const Value& args = {}, bool positional = false);
    [[nodiscard]] static std::string strLang(std::string_view key, const Value& args = {}, bool positional = false);
};

}  // namespace tw
