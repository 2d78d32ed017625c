/*
 * Holds one string table and one requested language code for the whole program, and forwards
 * lookups to the table. Either may be set first: `setInstance` passes on a code that was set
 * earlier, and `setLocale` passes a new one to a table already installed.
 */
#include "services/locale/Lang.h"

#include "runtime/Runtime.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

struct Language {
    Ref<ILang> instance;
    std::string locale;
};

Language& language() {
    return programState<Language>();
}

}  // namespace

Ref<ILang> Lang::instance() {
    return language().instance;
}

void Lang::setInstance(Ref<ILang> instance) {
    language().instance = std::move(instance);
    // Without a requested code, the new table keeps the language it has.
    if (Lang::instance() && !locale().empty()) Lang::instance()->setLocale(locale());
}

std::string Lang::locale() {
    return language().locale;
}

void Lang::setLocale(std::string_view code) {
    language().locale = code;
    if (instance()) instance()->setLocale(code);
}

std::string Lang::lang(std::string_view key, const Value& args, bool positional) {
    if (!instance()) throw Error("No string table is installed to look up \"" + std::string(key) + "\"");
    return instance()->lang(key, args, positional);
}

std::string Lang::colonLang(std::string_view key, const Value& args, bool positional) {
    // "NAME" is looked up as "NAME_COLON"; `strLang` turns it into "STR_NAME".
    return lang(std::string(key).append(COLON), args, positional);
}

std::string Lang::strLang(std::string_view key, const Value& args, bool positional) {
    return lang(std::string(STR).append(key), args, positional);
}

}  // namespace tw
