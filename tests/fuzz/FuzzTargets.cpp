#include "fuzz/FuzzTargets.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "engine/scene/Application.h"
#include "engine/ui/text/TextLayout.h"
#include "foundations/JsonForms.h"
#include "foundations/MathUtils.h"
#include "liveops/minigame/MiniGamesModel.h"
#include "liveops/offers/OfferListModel.h"
#include "liveops/seasonpass/SeasonGenerationSettingsModel.h"
#include "liveops/seasonpass/SeasonPassGenerator.h"
#include "model/state/SaveReader.h"
#include "platform/Preferences.h"
#include "services/database/CacheManager.h"
#include "services/download/ConstructionResult.h"
#include "support/Folders.h"

#include <cmath>
#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using Initialization::ConstructionResult;
using Utils::MathUtils;

class MemoryPreferences : public Platform::Preferences {
public:
    std::optional<std::string> Find(const std::string& key) const override {
        return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }

private:
    std::map<std::string, std::string> values;
};

void Require(bool holds, const char* rule) {
    if (!holds)
        throw std::logic_error(rule);
}

/// What has been accepted has to be usable, so an error past that point is a fault and not a refusal.
void OnceAccepted(const auto& use) try { use(); } catch (const Engine::Error& error) {
    throw std::logic_error(std::string("Accepted, and then failed: ") + error.what() + "\n" + error.StackTrace());
}

void RequireStableText(const std::string& input, const auto& rewrite) {
    const std::string written = rewrite(input);
    OnceAccepted([&] { Require(rewrite(written) == written, "What the game writes, it reads back unchanged."); });
}

void CompleteShippedDesign() {
    static const ConstructionResult SETTINGS = [] {
        std::ifstream file(SourceFolder() / "content/backend/Android/tansy_construction_v1.json");
        return ConstructionResult::FromJson({std::istreambuf_iterator<char>(file), {}});
    }();
    SETTINGS.CompleteDesign();
}

void ReadSave(const std::string& input) {
    const Json document = JsonText::Parse(input);
    OnceAccepted(CompleteShippedDesign);
    const auto save = Runtime::ReadSave(document);
    OnceAccepted([&] {
        RequireStableText(JsonText::Write(ToJson(*save)), [](const std::string& text) {
            return JsonText::Write(ToJson(*Runtime::ReadSave(JsonText::Parse(text))));
        });
    });
}

void ReadCacheEntry(const std::string& input) {
    auto& preferences = Engine::Services::Current().Provide<Platform::Preferences, MemoryPreferences>();
    Data::CacheManager("db_").Write("sound", "1");
    preferences.SetString("db_cache_keys", "fuzzed;sound");
    preferences.SetString("db_fuzzed", input);

    std::optional<Data::CacheItem> entry;
    OnceAccepted([&] {
        Data::CacheManager cache("db_");
        Require(cache.TryGetFromCache("sound").has_value(), "A damaged entry does not take the others with it.");
        entry = cache.TryGetFromCache("fuzzed");
        if (!entry)
            return;
        cache.Write("copy", entry->Json);
        const auto copy = Data::CacheManager("db_").TryGetFromCache("copy");
        Require(copy && copy->Json == entry->Json, "An entry survives a restart.");
    });
    if (!entry)
        throw Engine::FormatError("The entry was skipped.");
}

void ReadConstructionSettings(const std::string& input) {
    const auto settings = ConstructionResult::FromJson(input);
    OnceAccepted([&] { settings.CompleteDesign(); });
}

void ReadAmount(const std::string& input) {
    const BigNumber amount = MathUtils::DePrefixBigNumber(input);
    OnceAccepted([&] {
        RequireStableText(amount.ToString(), [](const std::string& text) { return BigNumber::Parse(text).ToString(); });
        Require(!MathUtils::PrefixBigNumber(amount).empty(), "Every amount can be shown.");
    });
}

void ReadMarkup(const std::string& input) {
    OnceAccepted([&] {
        const Engine::TextStyle base;
        Engine::TextLayout layout(Engine::StyledText::FromMarkup(input, base), base, 1);
        layout.Fit({200, 60}, true, 0.5f);
        Require(std::isfinite(layout.Size().x) && std::isfinite(layout.Size().y), "Every text has a size.");
    });
}

void ReadOffers(const std::string& input) {
    FromJson<Offers::OfferListModel>(JsonText::Parse(input)).ToData({}).Result();
}

void ReadSeasonSettings(const std::string& input) {
    auto model = FromJson<SeasonPass::SeasonGenerationSettingsModel>(JsonText::Parse(input));
    const auto settings = model.ToData({}).Result();
    for (const auto& level : settings.Levels)
        for (const auto& prize : {level.Prize, level.PremiumPrize})
            SeasonPass::SeasonPassGenerator::GenerateSeasonPrize(level, prize);
}

void ReadMiniGames(const std::string& input) {
    auto model = FromJson<MiniGame::MiniGamesModel>(JsonText::Parse(input));
    // Made-up addresses must not be fetched.
    for (auto& game : model.GamesList)
        for (auto& product : game.Products)
            product.IconUrl.clear();
    model.ToData({}).Result();
}

constexpr FuzzTarget TARGETS[] = {
    {"save", ReadSave},
    {"cache", ReadCacheEntry},
    {"construction", ReadConstructionSettings},
    {"amount", ReadAmount},
    {"markup", ReadMarkup},
    {"offers", ReadOffers},
    {"season", ReadSeasonSettings},
    {"minigames", ReadMiniGames},
};

} // namespace

bool FuzzTarget::Accepts(const std::string& input) const {
    const Engine::Application application({SourceFolder() / "content", {}, "1.0.0", true});
    try {
        read(input);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

std::span<const FuzzTarget> FuzzTargets() {
    return TARGETS;
}

} // namespace QuillmereGames::Fernhollow::Testing
