/*
 * Gives tests direct access to what lies behind the running game: the user, stored data,
 * configuration, analytics events and simulated outages. Nothing is kept here; the game's services
 * are looked up on every call.
 */
#include "driver/Driver.h"
#include "platform/Accounts.h"
#include "platform/JsonText.h"
#include "platform/local/AnalyticsJournal.h"
#include "platform/local/LocalRealtimeDatabase.h"
#include "platform/local/LocalRemoteConfiguration.h"
#include "platform/local/Outages.h"

#include <nlohmann/json.hpp>

namespace QuillmereGames::Fernhollow::Testing {

using Engine::Service;
using namespace Platform;

std::optional<SignedInUser> Driver::User() const {
    const auto user = Service<Accounts>().CurrentUser();
    return user ? std::optional(SignedInUser{user->id, user->anonymous}) : std::nullopt;
}

Json Driver::Get(const std::string& path) const {
    // A path with no value is parsed as the text "null", so the caller gets a JSON null instead of
    // a parse error.
    return Json::parse(Service<LocalRealtimeDatabase>().ReadNow(path).value_or("null"));
}

void Driver::Set(const std::string& path, const std::string& json) {
    Service<LocalRealtimeDatabase>().WriteNow(path, json);
}

void Driver::Config(const std::string& key, const std::string& value) {
    Service<LocalRemoteConfiguration>().SetServerValue(key, value);
}

Json Driver::TakeEvents() {
    return Service<AnalyticsJournal>().TakeEvents();
}

void Driver::Fail(const std::string& service, bool failing) {
    Outages::Set(Outages::Parse(service), failing);
}

} // namespace QuillmereGames::Fernhollow::Testing
