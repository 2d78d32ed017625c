#include "services/resources/ResourceHolder.h"

#include "runtime/object/EmbeddedFiles.h"

namespace tw {

bool ResourceHolder::hasMember(std::string_view name) const {
    return _members.contains(name) || Object::hasMember(name);
}

Value ResourceHolder::readMember(std::string_view name) {
    const auto found = _members.find(name);
    return found == _members.end() ? Object::readMember(name) : found->second;
}

ClassRef ResourceHolder::embedFile(const std::string& member, const Bytes& bytes) {
    auto type = defineBinaryAsset(_qualifiedName + "_" + member, bytes);
    hold(member, type);
    return type;
}

ClassRef ResourceHolder::embedPackage(const std::string& member, const Bytes& bytes) {
    auto type = defineMovieAsset(_qualifiedName + "_" + member, bytes);
    hold(member, type);
    return type;
}

void ResourceHolder::hold(const std::string& member, Value value) {
    _members[member] = std::move(value);
}

}  // namespace tw
