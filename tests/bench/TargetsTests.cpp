#include "support/Folders.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// What bench/targets.awk says of the benchmarks' console output, and whether it fails.
std::pair<std::string, bool> Verdict(const std::string& results) {
    const TemporaryFolder folder;
    const std::string command = "awk -f '" + (SourceFolder() / "bench/targets.awk").string() + "' '" +
                                folder.Write("results", results).string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (char buffer[4096]; pipe && std::fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    return {output, status != 0};
}

TEST(BenchTargets, ReadCountersWithTheirPrefixesAndTimesWithTheirUnits) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Minimised/iterations:1       12.3 s          2.05 s             1 percent_of_a_core=1.47373m",
         "ok     percent of a core while minimised: 0.0015 (at most 1)\n", false},
        {"MemoryOverADay/iterations:1/process_time   202 s   150 s   1 MB_after_a_day=1.0234k MB_after_an_hour=1.0231k",
         "MISSED megabytes after a day: 1023.40 (at most 100)\nok     megabytes gained after the first hour: 0.30 (at "
         "most "
         "1)\n",
         true},
        {"ReadLargestAcceptedSave_median          5550 us         5530 us          160 bytes=10.455k",
         "ok     milliseconds to read the largest save: 5.53 (at most 100)\n", false},
        {"StoreSave/SlowDisk/iterations:30/manual_time_median   1.2 ms   1.1 ms   5 main_thread_ms=950m",
         "ok     the same where each sync takes 20 ms: 0.95 (at most 2)\n", false},
    };
    for (const auto& [results, verdict, fails] : cases)
        EXPECT_EQ(Verdict(results), std::pair(std::string(verdict), fails)) << results;
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
