#pragma once

#include "services/locale/NormLang.h"

namespace tw {

/// Each argument in turn fills the first "%s", "%d" or "%c%d", in any case. Positional arguments, which must be a list,
/// fill the first "%1", the first "%2" and so on.
class TWLangFormat : public ILangFormat {
public:
    std::string format(std::string text, const Value& args, bool positional = false) const override;
};

/// The framework's string table: English at first and by default, with `TWLangFormat` and codes in any case.
class TWLang : public NormLang {
public:
    static constexpr std::string_view DEFAULT = "en";

    explicit TWLang(Sources sources) : NormLang(std::move(sources), std::string(DEFAULT)) {}

    void setLocale(std::string_view code) override;

protected:
    void construct() override;
};

}  // namespace tw
