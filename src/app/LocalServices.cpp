#include "app/LocalServices.h"

#include "engine/base/Services.h"
#include "platform/local/CurlWebClient.h"
#include "platform/local/LocalContentDelivery.h"

namespace QuillmereGames::Fernhollow::App {

void ProvideLocalServices(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFile) {
    using namespace Platform;
    auto& services = Engine::Services::Current();
    (void)dataFolder, (void)cloudFile;
    services.Provide<WebClient, CurlWebClient>();
    services.Provide<ContentDelivery, LocalContentDelivery>();
}

} // namespace QuillmereGames::Fernhollow::App
