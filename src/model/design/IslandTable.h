#pragma once

#include "model/design/CostCurve.h"

#include <array>

namespace QuillmereGames::Fernhollow::Gameplay {

/// The numbers that every built-in island is made from.
namespace IslandTable {

constexpr const char* UNLOCK_PRICES[] = {"0", "1B", "1T", "1AA", "1AB", "1AC"};

/// From each island to the next, production and start multipliers grow by the first factor and end multipliers by
/// the second.
constexpr int START_GROWTH = 920;
constexpr int END_GROWTH = 1520;

struct Need {
    int item = 0;
    int stages = 0;
};

/// Unused places have no stages.
using Needs = std::array<Need, 3>;

struct Item {
    CostCurve curve;
    int stages;
    int startMultiplier;
    float endMultiplier;
    Needs needs;
};

/// The last item needs all the others complete.
// clang-format off
constexpr Item ITEMS[] = {
    {CostCurve::First,   1000,     1,         1, {}},
    {CostCurve::Second,  2000,     1,         1, {{{0, 200}}}},
    {CostCurve::Third,   2000,     1,         1, {{{0, 500}, {1, 250}}}},
    {CostCurve::Fourth,  2500,     1,         1, {{{0, 700}, {1, 700}, {2, 250}}}},
    {CostCurve::Fifth,   2000,     1,         1, {{{1, 1500}, {2, 1000}, {3, 500}}}},
    {CostCurve::Sixth,   2500,     1,         1, {{{2, 1500}, {3, 1000}, {4, 500}}}},
    {CostCurve::Seventh, 3000,     1,         1, {{{3, 1500}, {4, 500}, {5, 500}}}},
    {CostCurve::Eight,   4000,     1,         1, {{{4, 1500}, {5, 1000}, {6, 500}}}},
    {CostCurve::Ninth,   3000,     1,         1, {{{5, 2000}, {6, 1000}, {7, 1000}}}},
    {CostCurve::Tenth,   2500,     1,         1, {{{6, 1000}, {7, 2000}, {8, 500}}}},
    {CostCurve::Eight,   4000,    10,    9.982f, {{{7, 3000}, {8, 500}, {9, 500}}}},
    {CostCurve::Eight,   4000,    10,    9.982f, {{{8, 1500}, {9, 1000}, {10, 500}}}},
    {CostCurve::Eight,   2000,    30,   90.541f, {{{9, 1000}, {10, 1000}, {11, 500}}}},
    {CostCurve::Eight,   5000,    50,   17.886f, {{{10, 2500}, {11, 1000}, {12, 500}}}},
    {CostCurve::Eight,   4000,   100,   99.823f, {{{11, 2000}, {12, 1500}, {13, 1000}}}},
    {CostCurve::Eight,   5000,    50,   17.886f, {{{12, 1000}, {13, 1500}, {14, 1000}}}},
    {CostCurve::Eight,   4000,   100,   99.823f, {{{13, 3000}, {14, 1500}, {15, 2000}}}},
    {CostCurve::Eight,   3000,   200,   574.78f, {{{14, 1500}, {15, 2500}, {16, 1000}}}},
    {CostCurve::Eight,   4000,   500,       500, {{{15, 3000}, {16, 1500}, {17, 1000}}}},
    {CostCurve::Eight,   2000, 10000, 3026.351f, {{{16, 2500}, {17, 1500}, {18, 1000}}}},
    {CostCurve::Eight,   4000,  5000,       500, {{{17, 2000}, {18, 2500}, {19, 1000}}}},
    {CostCurve::Eight,   4000,  5000,       500, {}},
};

/// On the first island, the first few items come sooner.
constexpr Needs FIRST_ISLAND_NEEDS[] = {
    {},
    {{{0, 100}}},
    {{{0, 250}, {1, 100}}},
    {{{0, 500}, {1, 250}, {2, 200}}},
    {{{1, 700}, {2, 400}, {3, 200}}},
};
// clang-format on

} // namespace IslandTable

} // namespace QuillmereGames::Fernhollow::Gameplay
