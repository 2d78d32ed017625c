#include "treelayout/PortionDistributor.h"

#include <algorithm>
#include <deque>

#include "runtime/object/Numbers.h"

namespace tw {
namespace {

using Portion = PortionDistributor;

/// Portions by where their size stands within their limits. One that is resized goes to the back of its queue, so the
/// next adjustment falls on others.
class Queues {
public:
    [[nodiscard]] std::size_t count() const { return _atMin.size() + _atMax.size() + _between.size(); }

    /// Gives the portion the wanted size, rounded and within its limits, and returns it.
    int setSize(Portion& portion, double wanted) {
        const int size = toInt32(roundHalfUp(wanted));
        if (size <= portion.min) return enter(_atMin, portion, portion.min);
        if (size >= portion.max) return enter(_atMax, portion, portion.max);
        return enter(_between, portion, size);
    }

    void append(const Queues& other) {
        for (const auto queue : {&Queues::_atMin, &Queues::_atMax, &Queues::_between}) {
            (this->*queue).insert((this->*queue).end(), (other.*queue).begin(), (other.*queue).end());
        }
    }

    /// Spreads the difference between the current total and the target over the portions; returns the new total.
    double distributeRest(double target, double current) {
        // A portion whose limits cross flips between them for ever.
        constexpr int MAX_PASSES = 1001;
        const auto all = count();
        for (int pass = 0; pass < MAX_PASSES && current != target && _atMin.size() < all && _atMax.size() < all;
             ++pass) {
            const double excess = current - target;
            auto& source = excess > 0 ? _atMax : _atMin;
            const auto movable = source.size() + _between.size();
            double step = roundHalfUp(excess / static_cast<double>(movable));
            if (step == 0) step = excess > 0 ? 1 : -1;

            for (std::size_t moved = 0; moved < movable && current != target; ++moved) {
                auto& queue = source.empty() ? _between : source;
                Portion& portion = *queue.front();
                queue.pop_front();
                current -= portion.size;
                current += setSize(portion, portion.size - step);
            }
        }
        return current;
    }

private:
    using Queue = std::deque<Portion*>;

    static int enter(Queue& queue, Portion& portion, int size) {
        queue.push_back(&portion);
        return portion.size = size;
    }

    Queue _atMin;
    Queue _atMax;
    Queue _between;
};

}  // namespace

int PortionDistributor::distribute(std::vector<Portion>& portions, int total) {
    std::vector<Portion*> shares;
    std::vector<Portion*> fills;
    Portion* regulator = nullptr;
    double shareSum = 0;
    for (auto& portion : portions) {
        if (portion.relative < 0) portion.relative = 0;
        if (portion.relative < 1) {
            shares.push_back(&portion);
            shareSum += portion.relative;
        } else {
            fills.push_back(&portion);
        }
        if (portion.regulator) regulator = &portion;
    }
    shareSum = std::max(shareSum, 1.0);

    Queues shareQueues;
    double shared = 0;
    for (Portion* share : shares) shared += shareQueues.setSize(*share, total * share->relative / shareSum);

    Queues fillQueues;
    double filled = 0;
    auto unsized = static_cast<double>(fills.size());
    for (Portion* fill : fills) filled += fillQueues.setSize(*fill, (total - shared - filled) / unsized--);
    double used = shared + fillQueues.distributeRest(total - shared, filled);

    if (!regulator && !shares.empty()) {
        shareQueues.append(fillQueues);
        used = shareQueues.distributeRest(total, used);
    }
    if (!regulator && fills.empty()) return toInt32(used);

    Portion& taker = regulator ? *regulator : *fills.front();
    taker.size = toInt32(taker.size + (total - used));
    return total;
}

}  // namespace tw
