/*
 * Feeds sample benchmark output to `bench/targets.awk` and checks both the verdicts it prints and
 * whether it exits with a failure. `Verdict` writes the sample to a temporary file, runs awk on it
 * through a shell and gathers what comes back. A single missed target is enough to fail a run,
 * even beside one that is met.
 */
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <memory>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// What bench/targets.awk says of the benchmarks' console output, and whether it fails.
std::pair<std::string, bool> Verdict(const std::string& results) {
    // Declared first, so that the file lasts until `pclose` has waited for awk.
    const TemporaryFolder folder;
    const std::string command = "awk -f '" + (SourceFolder() / "bench/targets.awk").string() + "' '" +
                                folder.Write("results", results).string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (char buffer[4096]; pipe && std::fgets(buffer, sizeof buffer, pipe);)
        output += buffer;
    // A pipe that could not be opened counts as a failure with no output.
    const int status = pipe ? pclose(pipe) : -1;
    return {output, status != 0};
}

TEST(BenchTargets, ReadCountersWithTheirPrefixesAndTimesWithTheirUnits) {
    // Counters are scaled by their suffix: 1.47373m is 0.00147 and prints as 0.0015, and 1.0234k
    // is 1023.40, which less 1.0231k leaves a gain of 0.30. Times come from the second time column
    // and are turned into milliseconds: 5530 us gives 5.53, not the 5.55 of the first.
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
        {"ReadOneObjectOfAHundredThousandMembers/Unique_median     30.2 ms   30.1 ms   5 bytes=1.11045M growth=15.8\n"
         "ReadOneObjectOfAHundredThousandMembers/Repeated_median   14.9 ms   14.9 ms   5 bytes=1.11045M growth=4.93",
         "ok     milliseconds to read or refuse an object of 100,000 members: 30.10 (at most 100)\nMISSED times as "
         "long "
         "for four times as many members: 15.80 (at most 8)\n",
         true},
        {"ReadLongListsOfCurrenciesAndBoosts_median   31.9 ms   31.9 ms   5 bytes=1058.38k growth=4.43",
         "ok     milliseconds to read 20,000 more currencies and boosts: 31.90 (at most 100)\nok     times as long for "
         "four times as many: 4.43 (at most 8)\n",
         false},
    };
    for (const auto& [results, verdict, fails] : cases)
        EXPECT_EQ(Verdict(results), std::pair(std::string(verdict), fails)) << results;
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
