/*
 * Turns a parent's size into sizes and places for its children's boxes. A child is first offered a
 * size through `inscribe` and placed afterwards, because its place is worked out from the length
 * that the box really took. Rows and columns both run through `lineUp`, with the two tables of
 * member pointers swapped, and `PortionDistributor` divides the length along the line. Nothing is
 * kept between calls; the results live in the boxes.
 */
#include "treelayout/Distributors.h"

#include <utility>

#include "runtime/object/Numbers.h"
#include "treelayout/Boxes.h"
#include "treelayout/PortionDistributor.h"

namespace tw {
namespace {

using Box = ITreeLayoutDistributor::Box;
using Boxes = ITreeLayoutDistributor::Boxes;

/// A box's measures in one direction, so that rows and columns share their code.
struct Axis {
    bool horizontal;
    int (Box::*inner)() const;
    int (Box::*outer)() const;
    int (Box::*min)(int) const;
    int (Box::*max)(int) const;
    double (Box::*relative)() const;
    bool (Box::*resizable)() const;
    int (Box::*multiplier)() const;

    /// A length or a position along this axis and one across it, in the order in which a box takes them.
    [[nodiscard]] std::pair<int, int> boxOrder(int along, int across) const {
        return horizontal ? std::pair(along, across) : std::pair(across, along);
    }

    [[nodiscard]] int shareOf(const Box& box, int room) const { return toInt32(room * (box.*relative)()); }

    /// Where the box's alignment puts a length inside a room.
    [[nodiscard]] int place(const Box& box, double length, double room) const {
        // In a room of 100 a length of 30 goes to 35 when centred and to 70 at the end. One of
        // 130, centred, goes to -15 and so overhangs both sides alike.
        return toInt32((box.*multiplier)() * (room - length) / 2);
    }
    [[nodiscard]] int place(const Box& box, double room) const { return place(box, (box.*outer)(), room); }

    [[nodiscard]] PortionDistributor portionOf(const Box& box, int crossRoom) const {
        // A box that can't be resized gets its present outer length as both limits, so the sharing
        // can neither squeeze nor stretch it; only the final leftover disregards limits.
        const bool fixed = !(box.*resizable)();
        return {.min = fixed ? (box.*outer)() : (box.*min)(crossRoom),
                .max = fixed ? (box.*outer)() : (box.*max)(crossRoom),
                .relative = (box.*relative)(),
                .regulator = box.isRegulator()};
    }
};

constexpr Axis ACROSS{.horizontal = true,
                      .inner = &Box::getInternalWidth,
                      .outer = &Box::getWidth,
                      .min = &Box::getMinWidth,
                      .max = &Box::getMaxWidth,
                      .relative = &Box::getRelativeWidth,
                      .resizable = &Box::isHorizontalResizable,
                      .multiplier = &Box::getHorizontalAlignMultiplier};
constexpr Axis DOWN{.horizontal = false,
                    .inner = &Box::getInternalHeight,
                    .outer = &Box::getHeight,
                    .min = &Box::getMinHeight,
                    .max = &Box::getMaxHeight,
                    .relative = &Box::getRelativeHeight,
                    .resizable = &Box::isVerticalResizable,
                    .multiplier = &Box::getVerticalAlignMultiplier};

void lineUp(const Axis& along, const Axis& cross, const Box& parent, const Boxes& children) {
    if (children.empty()) return;
    const int room = (parent.*along.inner)();
    const int crossRoom = (parent.*cross.inner)();

    std::vector<PortionDistributor> portions;
    for (const Box* child : children) portions.push_back(along.portionOf(*child, crossRoom));
    // Sets the portions' sizes as well as the start, so it has to come before the loop. If 100 of
    // 300 are used and the first child is centred, the line starts at 100.
    int next = along.place(*children.front(), PortionDistributor::distribute(portions, room), room);

    for (std::size_t i = 0; i < children.size(); ++i) {
        Box& child = *children[i];
        const auto [width, height] = along.boxOrder(portions[i].size, cross.shareOf(child, crossRoom));
        child.inscribe(width, height);
        const auto [x, y] = along.boxOrder(next, cross.place(child, crossRoom));
        child.position(x, y);
        // Moves on by what the child took, not by its portion, so neighbours touch even when a box
        // keeps a different length. The sum is made in double, so one that is too large wraps
        // instead of overflowing an int.
        next = toInt32(static_cast<double>(next) + (child.*along.outer)());
    }
}

/// Without an initial length there is no factor, and whatever it multiplies truncates to 0.
double factorOf(int length, int initialLength) {
    return initialLength == 0 ? NOT_A_NUMBER : static_cast<double>(length) / initialLength;
}

}  // namespace

void SimpleDistributor::distribute(const Box& parent, const Boxes& children) const {
    const int width = parent.getInternalWidth();
    const int height = parent.getInternalHeight();
    for (Box* child : children) child->inscribe(ACROSS.shareOf(*child, width), DOWN.shareOf(*child, height));
    for (Box* child : children) child->position(ACROSS.place(*child, width), DOWN.place(*child, height));
}

void HorizontalDistributor::distribute(const Box& parent, const Boxes& children) const {
    lineUp(ACROSS, DOWN, parent, children);
}

void VerticalDistributor::distribute(const Box& parent, const Boxes& children) const {
    lineUp(DOWN, ACROSS, parent, children);
}

void ScalableDistributor::distribute(const Box& parent, const Boxes& children) const {
    const double scaleX = factorOf(parent.getWidth(), parent.getInitWidth());
    const double scaleY = factorOf(parent.getHeight(), parent.getInitHeight());
    for (Box* child : children) {
        // When the parent has grown from 200 to 300, a child that began at 10 with a width of 40
        // is offered 60 and placed at 15. If it takes only 50 and is centred, the spare 10 moves
        // it on to 20.
        const int width = toInt32(scaleX * child->getInitWidth());
        const int height = toInt32(scaleY * child->getInitHeight());
        child->inscribe(width, height);
        child->position(toInt32(scaleX * child->getInitX() + ACROSS.place(*child, width)),
                        toInt32(scaleY * child->getInitY() + DOWN.place(*child, height)));
    }
}

}  // namespace tw
