#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QuillmereGames::Fernhollow::Engine {

/// Draws keys at random, with replacement. A key's chance is its weight over the sum of the weights.
template <class Key>
class WeightedChoice {
public:
    /// A repeated key or a negative weight is an `ArgumentError`.
    void Add(Key key, double weight) {
        if (weight < 0 || !std::isfinite(weight))
            throw ArgumentError("A weight must be a number of 0 or more.");
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            throw ArgumentError("The weighted choice already has this key.");
        runningTotals.push_back(TotalWeight() + weight);
        keys.push_back(std::move(key));
    }

    double TotalWeight() const { return runningTotals.empty() ? 0 : runningTotals.back(); }
    bool CanDraw() const { return TotalWeight() > 0; }

    Key Draw() const {
        if (!CanDraw())
            throw InvalidOperationError("The weighted choice has nothing to draw.");
        const double point = Random::Value() * TotalWeight();
        return keys[std::upper_bound(runningTotals.begin(), runningTotals.end() - 1, point) - runningTotals.begin()];
    }

private:
    std::vector<Key> keys;
    std::vector<double> runningTotals;
};

} // namespace QuillmereGames::Fernhollow::Engine
