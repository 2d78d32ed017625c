#pragma once

#include "services/locale/Lang.h"

namespace tw {

/// The base of the classes that hold a language's texts. A subclass fills `data` and is registered by name.
class LangTable : public Object {
public:
    static void describe(ClassBuilder<LangTable>& type);

    std::map<std::string, std::string, std::less<>> data;
};

/// String tables by language code, each built when it is first chosen, with a default code for what the current one
/// lacks. "_COLON", "_LOWERCASE" and "_UPPERCASE" anywhere in a key add a colon to the text or change its case.
class NormLang : public Object, public ILang {
public:
    /// For each code, the qualified names of its `LangTable` classes; a later one's texts win.
    using Sources = std::map<std::string, std::vector<std::string>, std::less<>>;

    explicit NormLang(Sources sources, std::string defaultCode = {})
        : _sources(std::move(sources)), _default(std::move(defaultCode)) {}

    std::string locale() const override { return _locale; }
    /// A code without a source chooses the default. Throws, and stays with the current code, for an unknown class.
    void setLocale(std::string_view code) override;
    Ref<ILangFormat> format() const override { return _format; }
    void setFormat(Ref<ILangFormat> format) override { _format = std::move(format); }
    /// Throws while the current code has no table.
    std::string lang(std::string_view key, const Value& args = {}, bool positional = false) const override;

protected:
    /// Null when the code's source names no class.
    [[nodiscard]] virtual Ref<LangTable> createLangLocale(std::string_view code);
    [[nodiscard]] virtual ClassRef getLocaleClass(std::string_view name);

private:
    void ensureTable(const std::string& code);
    [[nodiscard]] std::optional<std::string> find(std::string_view code, std::string_view key) const;

    Sources _sources;
    std::string _default;
    std::string _locale;
    std::map<std::string, Ref<LangTable>, std::less<>> _langs;
    Ref<ILangFormat> _format;
};

}  // namespace tw
