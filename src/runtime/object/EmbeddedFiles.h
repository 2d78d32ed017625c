#pragma once

#include "runtime/object/Bytes.h"
#include "runtime/object/ClassRegistry.h"

namespace tw {

/// A block of bytes as an object.
class ByteBlock : public Object {
public:
    explicit ByteBlock(Bytes bytes = {}) : _bytes(std::move(bytes)) {}
    static void describe(ClassBuilder<ByteBlock>& type);

    [[nodiscard]] const Bytes& bytes() const { return _bytes; }
    [[nodiscard]] std::size_t length() const { return _bytes.view().size(); }
    /// The bytes decoded as UTF-8.
    [[nodiscard]] std::string toString() const override;

private:
    Bytes _bytes;
};

/// The direct base of the class of an embedded document or data file.
class BinaryAsset : public ByteBlock {
public:
    using ByteBlock::ByteBlock;
    static void describe(ClassBuilder<BinaryAsset>& type);
};

/// The direct base of the class of an embedded asset package; an instance gives the bytes to load.
class MovieAsset : public Object {
public:
    explicit MovieAsset(Bytes bytes) : _bytes(std::move(bytes)) {}
    static void describe(ClassBuilder<MovieAsset>& type);

    [[nodiscard]] const Bytes& movieBytes() const { return _bytes; }

private:
    Bytes _bytes;
};

/// The class of an embedded file, which the running program knows by its qualified name from then on.
ClassRef defineBinaryAsset(std::string qualifiedName, const Bytes& bytes);
ClassRef defineMovieAsset(std::string qualifiedName, const Bytes& bytes);

}  // namespace tw
