/*
 * Registers the local implementation of each outside service under the interface that the game
 * asks for. The cloud database comes first, because the preferences may have to ask it whether a
 * saved game exists before they give up on a damaged file. Where that fails too, the start ends
 * with an error that names the cloud file.
 */
#include "app/LocalServices.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "platform/local/AnalyticsJournal.h"
#include "platform/local/CurlWebClient.h"
#include "platform/local/LocalAccounts.h"
#include "platform/local/LocalAdMediation.h"
#include "platform/local/LocalAnalytics.h"
#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalContentDelivery.h"
#include "platform/local/LocalCrashReporting.h"
#include "platform/local/LocalGamingServices.h"
#include "platform/local/LocalNotificationCenter.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalRealtimeDatabase.h"
#include "platform/local/LocalRemoteConfiguration.h"
#include "platform/local/LocalStore.h"

#include <fmt/core.h>

namespace QuillmereGames::Fernhollow::App {

namespace {

/// Whether the cloud holds a saved game of the user that this device remembers, which can take the place of the
/// local copies in preferences that are damaged.
bool CloudHoldsTheGame(Platform::LocalRealtimeDatabase& cloud, const std::filesystem::path& memoryFile) try {
    // Reads the user from the file and not from the accounts service, which is registered only
    // after the preferences.
    const std::string user = Platform::LocalAccounts::RememberedUser(memoryFile);
    return !user.empty() && cloud.ReadNow("users/" + user + "/save");
} catch (const std::exception& error) {
    // Any failure counts as no copy in the cloud. It is logged here and not passed on, so that the
    // damaged preferences remain the error that the player is told of.
    Engine::Log::Error(error.what());
    return false;
}

} // namespace

void ProvideLocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile,
                          Platform::LocalPreferences::Writes preferenceWrites) {
    using namespace Platform;
    const auto& settings = Engine::Application::Current().Settings();
    auto& services = Engine::Services::Current();
    // The accounts below get this same path, so the user whom they remember is the one looked up
    // in the cloud.
    const std::filesystem::path memoryFile = dataFolder / "signed-in-user";
    auto& cloud =
        services.Provide<RealtimeDatabase, LocalRealtimeDatabase>(cloudFile, settings.contentFolder / "backend/cloud");
    try {
        // The callback holds references to `cloud` and to the local `memoryFile`, so it may be
        // called only while this function runs.
        services.Provide<Preferences, LocalPreferences>(
            dataFolder / "preferences.db", [&] { return CloudHoldsTheGame(cloud, memoryFile); }, preferenceWrites);
    } catch (const DamagedFileError& damage) {
        // The path is made absolute because `--cloud` may be given relative to the working
        // directory, which a reader of the message may not know.
        throw Engine::Error(fmt::format("{} The cloud file {} holds no copy of the game to go on from. Nothing was "
                                        "deleted.",
                                        damage.what(), std::filesystem::absolute(cloudFile).string()));
    }
    services.Provide<RemoteConfiguration, LocalRemoteConfiguration>();
    services.Provide<AnalyticsJournal>(dataFolder);
    services.Provide<AppAnalytics, LocalAppAnalytics>();
    services.Provide<Attribution, LocalAttribution>();
    services.Provide<CrashReporting, LocalCrashReporting>(dataFolder / "crashes", settings.version);
    services.Provide<Accounts, LocalAccounts>(cloudFile, memoryFile);
    services.Provide<AccountPicker, LocalAccountPicker>();
    services.Provide<GamingServices, LocalGamingServices>();
    services.Provide<AdMediation, LocalAdMediation>();
    services.Provide<Store, LocalStore>();
    services.Provide<AppStore, LocalAppStore>();
    services.Provide<NotificationCenter, LocalNotificationCenter>();
    services.Provide<WebClient, CurlWebClient>();
    services.Provide<ContentDelivery, LocalContentDelivery>();
}

} // namespace QuillmereGames::Fernhollow::App
