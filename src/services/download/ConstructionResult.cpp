/*
 * Parses the construction settings into three tables and hands them to the game design. FromJson
 * reaches each part through helpers that throw when a member is absent or a list is something
 * else, so a result exists only once the whole document has been read. CompleteDesign is a
 * separate step, which lets a caller parse without touching the design.
 */
#include "services/download/ConstructionResult.h"

#include "engine/base/TextScanner.h"
#include "foundations/JsonForms.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::Initialization {

namespace {
constexpr int ITEMS_PER_ISLAND = 22;

// The result refers into the object, so the parsed document has to outlive it; FromJson holds it
// in a local until the tables are built.
const Json& Member(const Json& object, const char* name) {
    if (!object.contains(name))
        throw Engine::FormatError(fmt::format("The construction settings lack \"{}\".", name));
    return object[name];
}

const Json& List(const Json& object, const char* name) {
    const Json& list = Member(object, name);
    if (!list.is_array())
        throw Engine::FormatError(fmt::format("\"{}\" of the construction settings is not a list.", name));
    return list;
}

/// Every value is a text; a number in its place counts as its digits.
std::string Text(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    return JsonText::IsNumber(value) ? JsonText::Write(value) : FromJson<std::string>(value);
}

int ParseInteger(const std::string& text) {
    Engine::TextScanner scanner(text, "a whole number");
    // The range starts at 0, as negative ids or minutes have no use here.
    const int number = scanner.Number(0, std::numeric_limits<int>::max());
    scanner.ExpectEnd();
    return number;
}

Engine::TimeSpan ParseMinutes(const std::string& text) {
    return Engine::TimeSpan::FromMinutes(ParseInteger(text));
}

std::map<int, BigNumber> ConvertStartProduction(const Json& items) {
    std::map<int, BigNumber> production;
    for (const Json& item : items) {
        const int id = ParseInteger(Text(item, "item_id"));
        // The document counts items from 1 and the table from 0, so item_id "1" lands at index 0.
        // For a repeated id, emplace keeps the first entry and gives false, which turns the
        // repetition into an error.
        if (!production.emplace(id - 1, BigNumber::Parse(Text(item, "start_production"))).second)
            throw Engine::FormatError(fmt::format("The construction settings list item {} twice.", id));
    }
    // Indexes 0 to 21 must all be present; a gap at index 4 is reported as item 5, in the
    // document's own counting.
    for (int index = 0; index < ITEMS_PER_ISLAND; ++index)
        if (!production.contains(index))
            throw Engine::FormatError(fmt::format("The construction settings lack item {}.", index + 1));
    return production;
}

template <class Level>
std::vector<Level> ConvertLevels(const Json& table, auto parseValue) {
    // The starting level costs nothing, and the upgrades follow in document order: two upgrades
    // give three levels, the first upgrade at index 1.
    std::vector<Level> levels{Level{0, parseValue(Text(table, "init_value"))}};
    for (const Json& upgrade : List(table, "upgrades"))
        levels.push_back({BigNumber::Parse(Text(upgrade, "cost")), parseValue(Text(upgrade, "upgrade_value"))});
    return levels;
}
} // namespace

ConstructionResult ConstructionResult::FromJson(const std::string& json) {
    const Json document = JsonText::Parse(json);
    // The braces fill the members in the order of their declaration, so the two orders must change
    // together.
    return {ConvertStartProduction(List(document, "construction_start_prod")),
            ConvertLevels<Gameplay::OfflineTimeLevel>(Member(document, "construction_offline_time"), ParseMinutes),
            ConvertLevels<Gameplay::OfflineFractionLevel>(Member(document, "construction_offline_fraction"),
                                                          Engine::Decimal::Parse)};
}

void ConstructionResult::CompleteDesign() const {
    Gameplay::GameDesign::InitOfflineTime(OfflineTime);
    Gameplay::GameDesign::InitOfflineFraction(OfflineFraction);
    Gameplay::BuildSetDesign::SetStartProduction(StartProduction);
    // Stays last, so that the build sets are initialised with the tables above already in place.
    Gameplay::GameDesign::InitBuildSets();
}

} // namespace QuillmereGames::Fernhollow::Initialization
