// Reading a save at its worst: the largest document of the game's own shape that is still accepted, the refusal of
// one whose balance has five million digits, and the thousands of members and entries that a hostile copy in the
// cloud or the cache could add. scripts/bench checks them against their targets: the times, and for the members and
// entries how the time grows with their number.

#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "foundations/JsonForms.h"
#include "model/state/SaveReader.h"
#include "services/download/ConstructionResult.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>

namespace QuillmereGames::Fernhollow::Runtime {

namespace {

constexpr unsigned BOOST_IDS[] = {2, 4, 6, 8, 10};

/// The readers' costs grow with the square of a number's length, so every amount and decimal is as long as they take.
const std::string LONGEST_AMOUNT = "+" + std::string(BigNumber::MAX_DIGITS, '9') + ".9999";
const std::string LONGEST_PRESTIGE = "9." + std::string(62, '9');

void CompleteDesign() {
    std::ifstream file(std::string(CONTENT_FOLDER) + "/backend/Android/tansy_construction_v1.json");
    Initialization::ConstructionResult::FromJson({std::istreambuf_iterator<char>(file), {}}).CompleteDesign();
}

/// Every island complete, every boost held and running, and the longest texts that are read as amounts.
std::string LargestAcceptedSave() {
    RuntimeModel save;
    for (const unsigned id : BOOST_IDS) {
        save.Boosts->SetAmount("cash", id, UINT32_MAX);
        save.Boosts->SetActive("cash", id, {Engine::TimeSpan::FromDays(9999), Engine::Clock::UtcNow()});
    }
    for (const auto& island : Gameplay::GameDesign::BUILD_SETS()) {
        const auto record = save.Progress->GetSet(island->Id(), true);
        record->Purchased = true;
        for (const auto& item : island->Items()) {
            record->SetItemProgress(item->Id(), item->StagesCount());
            record->SetItemUpgrade(item->Id(), static_cast<int>(Gameplay::GameDesign::UPGRADE_PERCENTAGE.size()) - 1);
        }
    }
    save.Currencies->GetOrCreate("cash");
    Json document = ToJson(save);
    Json& cash = document["currencies"]["currencies"][0]["Value"];
    cash["balance"] = cash["production"] = document["purchases"]["starter_pack_cash"] = LONGEST_AMOUNT;
    cash["prestige"] = JsonText::Number(LONGEST_PRESTIGE);
    return JsonText::WriteIndented(document);
}

bool IsAccepted(const std::string& text) {
    try {
        ReadSave(JsonText::Parse(text));
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

void ReadLargestAcceptedSave(benchmark::State& state) {
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    const std::string text = LargestAcceptedSave();
    for ([[maybe_unused]] auto run : state)
        if (!IsAccepted(text))
            state.SkipWithError("The largest save is refused.");
    state.counters["bytes"] = static_cast<double>(text.size());
}

void RefuseFiveMillionDigits(benchmark::State& state) {
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    Json document = JsonText::Parse(LargestAcceptedSave());
    document["currencies"]["currencies"][0]["Value"]["balance"] = std::string(5'000'000, '9');
    const std::string text = JsonText::WriteIndented(document);
    for ([[maybe_unused]] auto run : state)
        if (IsAccepted(text))
            state.SkipWithError("A balance of five million digits is accepted.");
}

double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Reads `textOf(count)` in the benchmark's timing and `textOf(4 * count)` beside it, untimed, in every run, and
/// reports as "growth" the least processor time of the second over the least of the first: a ratio, which holds
/// whatever the machine's speed. Time that grows with the text gives a little over 4, and time that grows with its
/// square 16. Each read starts on memory given back to the system, so that what the reads before it left to the
/// allocator favours neither. `read` tells whether the text of so many was read as it should be, and `failure` says
/// what is wrong when it was not.
void ReadGrowing(benchmark::State& state, int count, const std::function<std::string(int)>& textOf,
                 const std::function<bool(const std::string&, int)>& read, const char* failure) {
    const std::string text = textOf(count);
    const std::string fourTimes = textOf(4 * count);
    const auto timed = [&](const std::string& what, int many, double& least) {
        const double start = ProcessorSeconds();
        if (!read(what, many))
            state.SkipWithError(failure);
        least = std::min(least, ProcessorSeconds() - start);
    };
    double once = INFINITY;
    double fourfold = INFINITY;
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        malloc_trim(0);
        state.ResumeTiming();
        timed(text, count, once);
        state.PauseTiming();
        malloc_trim(0);
        timed(fourTimes, 4 * count, fourfold);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["growth"] = fourfold / once;
}

/// The largest save with a hundred thousand members of its own before its sections, about 1 MB. The reader ignores
/// members that it does not know, but looks past them for those that it does. With `repeated`, the last of them
/// repeats the first, and the save is refused.
void ReadOneObjectOfAHundredThousandMembers(benchmark::State& state, bool repeated) {
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    const std::string save = LargestAcceptedSave();
    const auto textOf = [&](int members) {
        std::string text;
        for (int member = 0; member < members; ++member)
            text += fmt::format("\"m{:05}\":0,", repeated && member == members - 1 ? 0 : member);
        return std::string(save).insert(1, text);
    };
    ReadGrowing(
        state, 100'000, textOf, [&](const std::string& text, int) { return IsAccepted(text) != repeated; },
        repeated ? "A repeated member is accepted." : "The save is refused.");
}

/// The largest save with twenty thousand more currencies and as many more boosts of cash, about a megabyte, each of
/// which has to be told apart from all the others. Then the boosts of cash are counted once, as each period of
/// production counts them. Up to about ten thousand, looking each boost up among those before it would cost less than
/// reading them, and would hardly show in the growth.
void ReadLongListsOfCurrenciesAndBoosts(benchmark::State& state) {
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    const Json save = JsonText::Parse(LargestAcceptedSave());
    const auto textOf = [&](int entries) {
        Json document = save;
        Json& currencies = document["currencies"]["currencies"];
        Json& cashBoosts = document["boosts"]["boosts"][0]["Value"];
        for (int entry = 0; entry < entries; ++entry) {
            currencies.push_back(Json{{"Key", fmt::format("c{:05}", entry)}, {"Value", {{"prestige", 1}}}});
            cashBoosts.push_back(Json{{"id", 100 + entry}});
        }
        return JsonText::Write(document);
    };
    ReadGrowing(
        state, 20'000, textOf,
        [](const std::string& text, int entries) {
            return ReadSave(JsonText::Parse(text))->Boosts->GetCurrencyBoosts("cash").size() ==
                   entries + std::size(BOOST_IDS);
        },
        "Boosts of cash are missing.");
}

BENCHMARK(ReadLargestAcceptedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseFiveMillionDigits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOneObjectOfAHundredThousandMembers, Unique, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOneObjectOfAHundredThousandMembers, Repeated, true)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLongListsOfCurrenciesAndBoosts)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillmereGames::Fernhollow::Runtime
