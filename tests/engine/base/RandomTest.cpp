/*
 * Checks seeded random numbers and the weighted draw built on them. Each test creates its own
 * Services before it seeds, and the fixed seeds make every run draw the same numbers.
 */
#include "engine/base/Services.h"
#include "engine/base/WeightedChoice.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace QuillmereGames::Fernhollow::Engine {

TEST(Random, ASeedGivesTheSameSequenceEverywhere) {
    const Services game;
    // SplitMix64's reference outputs for this seed.
    Random::Seed(1234567);
    // A whole number is the raw output modulo the size of the range, here 365317. Another mapping
    // would change what every seed gives.
    EXPECT_EQ(Random::Range(0, 1'000'000), 6457827717110365317U % 1'000'000);
    EXPECT_EQ(Random::Range(0, 1'000'000), 3203168211198807973U % 1'000'000);
}

TEST(Random, CoversItsRangesAndStaysInThem) {
    const Services game;
    Random::Seed(1);
    std::set<int> wholes;
    std::set<float> fractions;
    for (int i = 0; i < 1000; ++i) {
        // The upper bound is left out for whole numbers, so 2 must not turn up.
        wholes.insert(Random::Range(-2, 2));
        fractions.insert(Random::Range(0.7f, 1.f));
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1);
    }
    EXPECT_EQ(wholes, (std::set{-2, -1, 0, 1}));
    EXPECT_NEAR(*fractions.begin(), 0.705, 0.005);
    EXPECT_NEAR(*fractions.rbegin(), 0.995, 0.005);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(WeightedChoice, DrawsInProportionToTheWeights) {
    const Services game;
    Random::Seed(1);
    WeightedChoice<char> choice;
    choice.Add('a', 0);
    // With only zero weights there is nothing to draw.
    EXPECT_THROW(choice.Draw(), InvalidOperationError);
    choice.Add('b', 1);
    choice.Add('c', 3);
    choice.Add('d', 0);
    EXPECT_THROW(choice.Add('b', 1), ArgumentError);
    EXPECT_THROW(choice.Add('e', -1), ArgumentError);

    std::map<char, int> draws;
    for (int i = 0; i < 4000; ++i)
        ++draws[choice.Draw()];
    // b has 1 of the total weight of 4, so about 1000 of 4000 draws; a and d must get none.
    EXPECT_NEAR(draws['b'], 1000, 100);
    EXPECT_EQ(draws['b'] + draws['c'], 4000);
}

} // namespace QuillmereGames::Fernhollow::Engine
