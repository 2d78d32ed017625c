/*
 * Translates URIs of embedded resources into the class names they are loaded by. The mapping
 * happens once, at construction, before a subclass creates the actual resource.
 */
#include "services/xml/URIResource.h"

#include "runtime/object/Texts.h"
#include "services/xml/Path.h"

namespace tw {
namespace {

constexpr std::string_view EMBED = "embed";
constexpr std::string_view FILE_SCHEME = "file";

}  // namespace

bool URIResource::isEmbedded(const URI& uri) {
    return uri.scheme() == EMBED || uri.scheme() == FILE_SCHEME;
}

Value URIResource::mapSource(const Value& source) {
    // A source that is no text gets an empty URI, fails the scheme test and is returned unchanged.
    const URI uri = source.isText() ? URI(source.toString()) : URI();
    if (!isEmbedded(uri)) return source;

    const Path path(uri.path());
    const std::string name = path.getAt(1).value_or("");
    if (uri.scheme() == FILE_SCHEME) return replaceAll(uri.authority(), ".", "_") + "__" + name;

    const auto member = path.getAt(2);
    return uri.authority() + "::" + name + (member ? "_" + *member : "");
}

}  // namespace tw
