#include "app/LocalServices.h"

#include "engine/scene/Application.h"
#include "platform/local/CurlWebClient.h"
#include "platform/local/LocalContentDelivery.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalRealtimeDatabase.h"

namespace QuillmereGames::Fernhollow::App {

void ProvideLocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile) {
    using namespace Platform;
    const auto& settings = Engine::Application::Current().Settings();
    auto& services = Engine::Services::Current();
    services.Provide<Preferences, LocalPreferences>(dataFolder / "preferences.db");
    services.Provide<RealtimeDatabase, LocalRealtimeDatabase>(cloudFile, settings.contentFolder / "backend/cloud");
    services.Provide<WebClient, CurlWebClient>();
    services.Provide<ContentDelivery, LocalContentDelivery>();
}

} // namespace QuillmereGames::Fernhollow::App
