/*
 * Registers the English string table's class as an extension of LangTable.
 */
#include "app/editions/GameLang.h"

#include "runtime/object/ClassBuilder.h"

namespace tw::app {

void GameLang::EnglishTable::describe(ClassBuilder<EnglishTable>& type) {
    type.extends<LangTable>();
}

}  // namespace tw::app
