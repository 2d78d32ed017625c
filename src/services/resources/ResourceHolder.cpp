/*
 * Keeps named values beside an object's ordinary members and answers member lookups from them
 * first, with the base object as fallback. Embedding a file defines a class for its bytes under a
 * name joined from holder and member, then stores that class as the member's value.
 */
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

std::string ResourceHolder::memberClassName(std::string_view holder, std::string_view member) {
    return std::string(holder) + "_" + std::string(member);
}

ClassRef ResourceHolder::embedFile(const std::string& member, const Bytes& bytes) {
    auto type = defineBinaryAsset(memberClassName(_qualifiedName, member), bytes);
    hold(member, type);
    return type;
}

ClassRef ResourceHolder::embedPackage(const std::string& member, const Bytes& bytes) {
    auto type = defineMovieAsset(memberClassName(_qualifiedName, member), bytes);
    hold(member, type);
    return type;
}

// A second value under the same name replaces the first.
void ResourceHolder::hold(const std::string& member, Value value) {
    _members[member] = std::move(value);
}

}  // namespace tw
