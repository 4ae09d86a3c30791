#include "app/LocalServices.h"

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

namespace QuillmereGames::Fernhollow::App {

void ProvideLocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile) {
    using namespace Platform;
    const auto& settings = Engine::Application::Current().Settings();
    auto& services = Engine::Services::Current();
    services.Provide<Preferences, LocalPreferences>(dataFolder / "preferences.db");
    services.Provide<RealtimeDatabase, LocalRealtimeDatabase>(cloudFile, settings.contentFolder / "backend/cloud");
    services.Provide<RemoteConfiguration, LocalRemoteConfiguration>();
    services.Provide<AnalyticsJournal>(dataFolder);
    services.Provide<AppAnalytics, LocalAppAnalytics>();
    services.Provide<Attribution, LocalAttribution>();
    services.Provide<CrashReporting, LocalCrashReporting>(dataFolder / "crashes", settings.version);
    services.Provide<Accounts, LocalAccounts>(cloudFile, dataFolder / "signed-in-user");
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
