/*
 * Makes classes at run time whose instances wrap a given block of bytes, and registers them under
 * their qualified names. The two public functions differ only in the C++ class they pass to the
 * shared template.
 */
#include "runtime/object/EmbeddedFiles.h"

#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

template <class Asset>
ClassRef defineAsset(std::string qualifiedName, const Bytes& bytes) {
    // The factory captures its own Bytes and ignores the constructor arguments, so instances of
    // one class are made from the same bytes.
    auto type = Class::define(std::move(qualifiedName), classFor<Asset>(),
                              [bytes](const Values&) { return make<Asset>(bytes); });
    classRegistry().add(type);
    return type;
}

}  // namespace

void ByteBlock::describe(ClassBuilder<ByteBlock>& type) {
    type.property("length", &ByteBlock::length);
}

std::string ByteBlock::toString() const {
    return decodeUtf8(_bytes.view());
}

void BinaryAsset::describe(ClassBuilder<BinaryAsset>& type) {
    type.extends<ByteBlock>();
}

void MovieAsset::describe(ClassBuilder<MovieAsset>&) {}

ClassRef defineBinaryAsset(std::string qualifiedName, const Bytes& bytes) {
    return defineAsset<BinaryAsset>(std::move(qualifiedName), bytes);
}

ClassRef defineMovieAsset(std::string qualifiedName, const Bytes& bytes) {
    return defineAsset<MovieAsset>(std::move(qualifiedName), bytes);
}

}  // namespace tw
