/*
 * Checks how texts are found by locale and key and how their placeholders are filled. The fixture
 * registers small text tables as classes, because a language source lists its tables by class
 * name. Lang keeps the locale and the instance as shared state, so the steps of the first test
 * build on each other.
 */
#include "runtime/object/ClassRegistry.h"
#include "services/locale/TWLang.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

class Languages : public ProgramTest {
protected:
    Languages() {
        define("texts::En", {{"STR_YES", "Yes"}, {"STR_NO", "No"}, {"STR_OF", "%s of %d"}});
        define("texts::De", {{"STR_YES", "Jo"}});
        define("texts::DeMended", {{"STR_YES", "Ja"}});
    }

    static void define(const std::string& name, const decltype(LangTable::data)& texts) {
        classRegistry().add(Class::define(name, nullptr, [texts](const Values&) {
            auto table = make<LangTable>();
            table->data = texts;
            return Value(table);
        }));
    }
};

TEST_F(Languages, LookKeysUpInTheRequestedTableAndThenInEnglish) {
    Lang::setLocale("DE");
    // Tables of one locale are merged in order, so "Ja" from the second replaces "Jo".
    Lang::setInstance(make<TWLang>(
        TWLang::Sources{{"en", {"texts::En"}}, {"de", {"texts::De", "texts::DeMended"}}, {"fr", {"Missing"}}}));
    // Suffixes and the COLON part shape the text that is found. STR_NO has no German entry and
    // falls back to the English "No"; an unknown key gives no text, not even a colon.
    const std::pair<const char*, const char*> cases[] = {{"STR_YES", "Ja"},
                                                         {"STR_NO_LOWERCASE", "no"},
                                                         {"STR_COLON_YES_UPPERCASE", "JA:"},
                                                         {"OTHER_COLON", ""},
                                                         {"STR_OF", "%s of %d"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(Lang::lang(key), text) << key;
    EXPECT_EQ(Lang::strLang("OF", Value::newList({3, 5})), "3 of 5");

    // A locale whose table class cannot be found throws and leaves "de" in force, whereas a locale
    // without sources is accepted and answers in English.
    EXPECT_THAT(errorOf([] { Lang::setLocale("fr"); }), testing::HasSubstr("Missing"));
    EXPECT_EQ(Lang::instance()->locale(), "de");
    Lang::setLocale("zh_CN");
    EXPECT_EQ(Lang::locale(), "zh_CN");
    EXPECT_EQ(Lang::colonLang("STR_YES"), "Yes:");
    EXPECT_EQ(errorOf([] { (void)make<NormLang>(NormLang::Sources{})->lang("A"); }), "No current lang is set");
}

TEST(Placeholders, AreFilledInTurnOrByNumber) {
    // In turn, %c vanishes without using an argument, and inserted text is scanned again: "%d" put
    // in for the first %s then takes the 1. By number, each argument fills one place, and %10 must
    // be handled before %1, or it would become "a0".
    const struct {
        const char* text;
        Values arguments;
        bool positional;
        const char* filled;
    } cases[] = {
        {"%c%d %S %D 5%", {1, 2, 3, 4}, false, "1 2 3 5%"},
        {"5%é %s", {1}, false, "5%é 1"},
        {"%s %s", {"%d", 1}, false, "1 %s"},
        {"%2 / %1 %1", {"a", "b"}, true, "b / a %1"},
        {"%10 %1", {"a", 2, 3, 4, 5, 6, 7, 8, 9, "j"}, true, "j a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TWLangFormat().format(c.text, Value::newList(c.arguments), c.positional), c.filled);
}

}  // namespace
}  // namespace tw
