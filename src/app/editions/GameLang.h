#pragma once

#include "services/locale/TWLang.h"

namespace tw::app {

/// The editions' string tables. There is only an English one, which therefore serves every language.
class GameLang : public TWLang {
public:
    /// A subclass hands in sources of its own.
    explicit GameLang(Sources sources = getLocaleSources()) : TWLang(std::move(sources)) {}
    static void describe(ClassBuilder<GameLang>&) {}

    [[nodiscard]] static Sources getLocaleSources() { return {{"en", {std::string(EnglishTable::CLASS_NAME)}}}; }

    class EnglishTable : public LangTable {
    public:
        static constexpr std::string_view CLASS_NAME = "dunmarl.quintabel.locale.en::locale";

        EnglishTable() { data = {{"locale", "en"}, {"STR_YES", "Yes"}, {"STR_NO", "No"}}; }
        static void describe(ClassBuilder<EnglishTable>& type);
    };
};

}  // namespace tw::app
