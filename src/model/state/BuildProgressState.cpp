/*
 * Looks up or creates the progress record of one island, and turns such a record into a single
 * text and back. Writing joins the numbers with commas and the three parts with colons; reading
 * splits on the same signs and passes every piece through `ParseInteger`, so one bad number fails
 * the whole read.
 */
#include "model/state/BuildProgressState.h"

#include "engine/base/TextScanner.h"
#include "foundations/JsonForms.h"
#include "model/design/GameDesign.h"

#include <fmt/format.h>

#include <charconv>

namespace QuillmereGames::Fernhollow::Runtime {

namespace {

int ParseInteger(std::string_view piece) {
    const std::string_view digits = Engine::Trimmed(piece);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole trimmed piece must be the number: "12x" stops before the end and throws, as do an
    // empty piece and a value too large for int.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw Engine::FormatError(fmt::format("\"{}\" in an island's progress is not an integer.", piece));
    return number;
}

std::vector<int> ParseList(std::string_view text) {
    std::vector<int> numbers;
    // With "3,0" the starts are 0 and 2, then 4 ends the loop. The `<=` keeps the piece after a
    // last comma, even an empty one.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        numbers.push_back(ParseInteger(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

} // namespace

std::shared_ptr<BuildSetProgress> BuildProgressState::GetSet(int id, bool create) {
    if (const auto* record = BuildSets.Find(id); record && *record)
        return *record;
    if (!create)
        return nullptr;
    // `at` throws for an unknown island before the map is touched, so a failed creation leaves no
    // record behind.
    const std::vector<int> zeros(Gameplay::GameDesign::BUILD_SETS().at(id)->Items().size());
    return BuildSets[id] = std::make_shared<BuildSetProgress>(BuildSetProgress{false, zeros, zeros});
}

Json BuildSetProgressConverter::Write(const std::shared_ptr<BuildSetProgress>& progress) {
    if (!progress)
        return nullptr;
    return fmt::format("{:d}:{}:{}", progress->Purchased, fmt::join(progress->ItemsProgress, ","),
                       fmt::join(progress->ItemsUpgrade, ","));
}

std::shared_ptr<BuildSetProgress> BuildSetProgressConverter::Read(const Json& json) {
    const auto text = FromJson<std::string>(json);
    if (std::ranges::count(text, ':') != 2)
        return nullptr;
    const size_t first = text.find(':');
    const size_t second = text.rfind(':');
    auto progress = std::make_shared<BuildSetProgress>();
    progress->Purchased = ParseInteger(text.substr(0, first)) == 1;
    progress->ItemsProgress = ParseList(text.substr(first + 1, second - first - 1));
    progress->ItemsUpgrade = ParseList(text.substr(second + 1));
    return progress;
}

} // namespace QuillmereGames::Fernhollow::Runtime
