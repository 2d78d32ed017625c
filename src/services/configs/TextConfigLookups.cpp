/*
 * Looks text configurations up for `ClassLibrary`: the first name of a path picks the XML
 * document, and the remaining names are followed inside it by an `XMLTextConfigTree`.
 */
#include "services/configs/XMLTextConfig.h"
#include "services/resources/ClassLibrary.h"

namespace tw {
namespace {

XMLTextConfigTree documentOf(const Path& path) {
    return XMLTextConfigTree(ClassLibrary::getXML(path.first().value_or("")));
}

}  // namespace

Ref<ITextConfig> ClassLibrary::getTextConfig(const Path& path) {
    return documentOf(path).getTextConfig(path.slice(1));
}

Ref<ITextConfigTree> ClassLibrary::getTextConfigTree(const Path& path) {
    return documentOf(path).getTextConfigTree(path.slice(1));
}

}  // namespace tw
