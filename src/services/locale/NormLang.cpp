/*
 * Looks texts up in tables that are built from classes when their language is first needed and
 * then kept in `_langs`. `setLocale` has to come before `lang`, as it builds the tables for the
 * chosen and the default language, and a text missing from the first is sought in the second.
 * Suffixes are cut from a key for the search and then applied to the text that was found.
 */
#include "services/locale/NormLang.h"

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/tools/ObjectUtils.h"

namespace tw {
namespace {

constexpr std::string_view LOWERCASE = "_LOWERCASE";
constexpr std::string_view UPPERCASE = "_UPPERCASE";

// Cuts the first occurrence of each suffix wherever it stands, so their order does not matter:
// "NAME_UPPERCASE_COLON" becomes "NAME".
std::string withoutSuffixes(std::string key) {
    for (const auto suffix : {Lang::COLON, LOWERCASE, UPPERCASE}) key = replaceFirst(key, suffix, "");
    return key;
}

}  // namespace

void LangTable::describe(ClassBuilder<LangTable>& type) {
    type.field("data", &LangTable::data);
}

void NormLang::setLocale(std::string_view code) {
    const std::string chosen(_sources.contains(code) ? code : _default);
    ensureTable(chosen);
    ensureTable(_default);
    // Set last, so that an error while a table is built leaves the previous language current.
    _locale = chosen;
}

std::string NormLang::lang(std::string_view key, const Value& args, bool positional) const {
    if (!_langs.contains(_locale)) throw Error("No current lang is set");
    const auto plainKey = withoutSuffixes(std::string(key));
    auto text = find(_locale, plainKey);
    if (!text) text = find(_default, plainKey);
    if (!text) return "";

    if (contains(key, Lang::COLON)) *text += ':';
    // The case changes before the arguments are filled in, so their own letters stay as given. If
    // a key has both suffixes, upper case wins because it is applied last.
    if (contains(key, LOWERCASE)) text = toLower(*text);
    if (contains(key, UPPERCASE)) text = toUpper(*text);
    return _format && !args.isNone() ? _format->format(*text, args, positional) : *text;
}

Ref<LangTable> NormLang::createLangLocale(std::string_view code) {
    const auto source = _sources.find(code);
    if (source == _sources.end()) return nullptr;

    Ref<LangTable> merged;
    for (const auto& name : source->second) {
        const auto table = getLocaleClass(name)->create().as<LangTable>();
        if (!table) throw Error("The class " + name + " is no string table");
        if (merged) {
            // The first table collects the data of the others and is the one returned.
            merged->data = ObjectUtils::concatObjects(merged->data, table->data);
        } else {
            merged = table;
        }
    }
    return merged;
}

ClassRef NormLang::getLocaleClass(std::string_view name) {
    return classRegistry().getClass(name);
}

void NormLang::ensureTable(const std::string& code) {
    if (_langs.contains(code)) return;
    // Null, for a code without sources or with an empty list of them, is not stored, because
    // `find` uses an entry without a null check.
    if (auto table = createLangLocale(code)) _langs[code] = std::move(table);
}

// Nothing means that the table or the key is missing. An empty text counts as found, so `lang`
// does not go on to the default language for it.
std::optional<std::string> NormLang::find(std::string_view code, std::string_view key) const {
    const auto table = _langs.find(code);
    if (table == _langs.end()) return std::nullopt;
    const auto entry = table->second->data.find(key);
    if (entry == table->second->data.end()) return std::nullopt;
    return entry->second;
}

}  // namespace tw
