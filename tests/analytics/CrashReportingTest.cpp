/*
 * Checks crash reporting on real files: a process that dies leaves a report and the number of
 * reports stays limited, while a folder that cannot be used does not stop start-up.
 */
#include "analytics/AnalyticsTest.h"
#include "analytics/CrashlyticsManager.h"
#include "platform/local/LocalCrashReporting.h"

#include <gmock/gmock.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Analytics {

namespace {

using Platform::LocalCrashReporting;
using testing::ElementsAre;
using testing::HasSubstr;

class CrashReportingTest : public Testing::AnalyticsTest {
protected:
    CrashReportingTest() {
        // `folder` is ready here although it is declared below, since members are initialised
        // before the constructor's body runs.
        Engine::Services::Current().Provide<Platform::CrashReporting, LocalCrashReporting>(folder, "1.2");
    }

    const std::filesystem::path folder = data.Path() / "crashes";
};

TEST_F(CrashReportingTest, ACrashLeavesAReportInPlaceOfTheOldest) {
    std::filesystem::create_directory(folder);
    // Fifteen old reports, for days 10 to 24. The names sort by date.
    for (int day = 10; day < 25; ++day)
        data.Write("crashes/crash-202001" + std::to_string(day) + ".txt", "old");
    Await(CrashlyticsManager::Instance().Init());

    // The abort happens in a child process; the test itself lives on and reads what the child has
    // left on disk.
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");

    std::vector<std::filesystem::path> reports(std::filesystem::directory_iterator(folder), {});
    std::sort(reports.begin(), reports.end());
    ASSERT_EQ(reports.size(), LocalCrashReporting::MOST_REPORTS);
    // Days 16 to 24 are nine old reports, which with the new one make ten; days 10 to 15 are gone.
    EXPECT_EQ(reports.front().filename(), "crash-20200116.txt");
    std::ifstream stream(reports.back());
    const std::string report(std::istreambuf_iterator<char>(stream), {});
    EXPECT_THAT(report, testing::AllOf(HasSubstr("Fernhollow 1.2"), HasSubstr("SIGABRT"), HasSubstr("test_analytics")));
}

TEST_F(CrashReportingTest, AnUnusableFolderIsLoggedAndStartUpGoesOn) {
    // A file of that name keeps the folder from being created.
    data.Write("crashes", "a file in the folder's place");
    Await(CrashlyticsManager::Instance().Init());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dependencies: UnavailableOther")));
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Analytics
