/*
 * Checks that the journal keeps the newest events in two files of limited size, and that it warns
 * once when it cannot write.
 */
#include "platform/local/AnalyticsJournal.h"

#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

using AnalyticsJournalTest = Testing::EngineTest;

TEST_F(AnalyticsJournalTest, KeepsTheLatestLinesInTwoBoundedFiles) {
    AnalyticsJournal journal(data.Path(), 1000);
    for (int number = 1; number <= 100; ++number)
        journal.WriteEvent("app", "tutorial", {{"step", number}, {"text", "two\nlines, not UTF-8: \xff"}});

    std::vector<int> steps;
    for (const char* name : {AnalyticsJournal::OLDER_FILE_NAME, AnalyticsJournal::FILE_NAME}) {
        EXPECT_LE(std::filesystem::file_size(data.Path() / name), 1000u);
        std::ifstream stream(data.Path() / name);
        // The event's text has a line break and a byte that is not UTF-8. Both must be stored so
        // that each event stays one line that parses.
        for (std::string line; std::getline(stream, line);)
            steps.push_back(nlohmann::json::parse(line)["parameters"]["step"]);
    }
    ASSERT_GT(steps.size(), 5u);
    EXPECT_EQ(steps.back(), 100);
    // The older file was read first, so the steps have to run up to 100 without a gap: 12 kept
    // lines would begin at 89.
    EXPECT_EQ(steps.front(), 101 - std::ssize(steps));
}

TEST_F(AnalyticsJournalTest, AFileThatCannotBeWrittenIsWarnedOfOnce) {
    AnalyticsJournal journal(data.Path() / "missing");
    journal.Write({{"property", "a"}});
    journal.Write({{"property", "b"}});
    EXPECT_EQ(TakeLog().size(), 1u);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Platform
