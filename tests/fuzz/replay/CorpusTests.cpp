/*
 * Replays the seed files of every fuzz target and compares the answer of Accepts with what the
 * file's name promises.
 */
#include "fuzz/FuzzTargets.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

TEST(FuzzCorpus, EverySeedIsAcceptedUnlessItsNameSaysItIsBad) {
    for (const FuzzTarget& target : FuzzTargets()) {
        // The iterator throws for a missing folder, so a new target needs one.
        for (const auto& seed :
             std::filesystem::directory_iterator(SourceFolder() / "tests/fuzz/corpus" / target.name)) {
            SCOPED_TRACE(seed.path());
            std::ifstream file(seed.path(), std::ios::binary);
            const std::string input(std::istreambuf_iterator<char>(file), {});
            const bool isBad = seed.path().filename().string().starts_with("bad-");
            // EXPECT_NO_THROW reports a fault in one seed and lets the loop go on to the next.
            EXPECT_NO_THROW(EXPECT_EQ(target.Accepts(input), !isBad));
        }
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
