// Reading a save at its worst: the largest document of the game's own shape that is still accepted, the refusal of
// one whose balance has five million digits, and the thousands of members and entries that a hostile copy in the
// cloud or the cache could add. scripts/bench checks them against their targets.

#include "engine/base/Clock.h"
#include "engine/scene/Application.h"
#include "foundations/JsonForms.h"
#include "model/state/SaveReader.h"
#include "services/download/ConstructionResult.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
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

/// The largest save with a hundred thousand members of its own before its sections, about 1 MB. The reader ignores
/// members that it does not know, but looks past them for those that it does. With `repeated`, the last of them
/// repeats the first, and the save is refused.
void ReadOneObjectOfAHundredThousandMembers(benchmark::State& state, bool repeated) {
    constexpr int MEMBERS = 100'000;
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    std::string members;
    for (int member = 0; member < MEMBERS; ++member)
        members += fmt::format("\"m{:05}\":0,", repeated && member == MEMBERS - 1 ? 0 : member);
    const std::string text = LargestAcceptedSave().insert(1, members);
    for ([[maybe_unused]] auto run : state)
        if (IsAccepted(text) == repeated)
            state.SkipWithError(repeated ? "A repeated member is accepted." : "The save is refused.");
    state.counters["bytes"] = static_cast<double>(text.size());
}

/// The largest save with ten thousand more currencies and as many more boosts of cash, about half a megabyte, each of
/// which has to be told apart from all the others. Then the boosts of cash are counted once, as each period of
/// production counts them.
void ReadLongListsOfCurrenciesAndBoosts(benchmark::State& state) {
    constexpr int ENTRIES = 10'000;
    const Engine::Application application({CONTENT_FOLDER, {}, "1.0.0", true});
    CompleteDesign();
    Json document = JsonText::Parse(LargestAcceptedSave());
    Json& currencies = document["currencies"]["currencies"];
    Json& cashBoosts = document["boosts"]["boosts"][0]["Value"];
    for (int entry = 0; entry < ENTRIES; ++entry) {
        currencies.push_back(Json{{"Key", fmt::format("c{:05}", entry)}, {"Value", {{"prestige", 1}}}});
        cashBoosts.push_back(Json{{"id", 100 + entry}});
    }
    const std::string text = JsonText::Write(document);
    for ([[maybe_unused]] auto run : state) {
        const auto save = ReadSave(JsonText::Parse(text));
        if (save->Boosts->GetCurrencyBoosts("cash").size() != ENTRIES + std::size(BOOST_IDS))
            state.SkipWithError("Boosts of cash are missing.");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(ReadLargestAcceptedSave)->Unit(benchmark::kMillisecond);
BENCHMARK(RefuseFiveMillionDigits)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOneObjectOfAHundredThousandMembers, Unique, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadOneObjectOfAHundredThousandMembers, Repeated, true)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLongListsOfCurrenciesAndBoosts)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace QuillmereGames::Fernhollow::Runtime
