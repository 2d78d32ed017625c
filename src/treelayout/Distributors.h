#pragma once

#include <string>
#include <vector>

namespace tw {

class ITreeLayoutDistributable;

/// Sizes and places the boxes of a node's children inside the node's own box.
class ITreeLayoutDistributor {
public:
    using Box = ITreeLayoutDistributable;
    using Boxes = std::vector<Box*>;

    virtual ~ITreeLayoutDistributor() = default;
    virtual void distribute(const Box& parent, const Boxes& children) const = 0;
    [[nodiscard]] virtual std::string toString() const = 0;
};

/// Lays the children over each other, each with its share of the parent and aligned inside it.
class SimpleDistributor : public ITreeLayoutDistributor {
public:
    void distribute(const Box& parent, const Boxes& children) const override;
    std::string toString() const override { return "[SimpleDistributor]"; }
};

/// A row. The first child's alignment decides where it starts.
class HorizontalDistributor : public ITreeLayoutDistributor {
public:
    void distribute(const Box& parent, const Boxes& children) const override;
    std::string toString() const override { return "[HorizontalDistributor]"; }
};

/// A column. The first child's alignment decides where it starts.
class VerticalDistributor : public ITreeLayoutDistributor {
public:
    void distribute(const Box& parent, const Boxes& children) const override;
    std::string toString() const override { return "[VerticalDistributor]"; }
};

/// Scales each child's initial rectangle as the parent has been scaled from its own.
class ScalableDistributor : public ITreeLayoutDistributor {
public:
    void distribute(const Box& parent, const Boxes& children) const override;
    std::string toString() const override { return "[ScalableDisributor]"; }
};

}  // namespace tw
