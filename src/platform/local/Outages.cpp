/*
 * Keeps one bit for each service in a word that belongs to the running game; a set bit means that
 * the service is down.
 */
#include "platform/local/Outages.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"

namespace QuillmereGames::Fernhollow::Platform {

namespace {

// A new enumerator needs an entry here, or Parse rejects its name.
constexpr std::pair<std::string_view, Outage> NAMES[] = {{"cloud", Outage::Cloud}, {"auth", Outage::Auth},
                                                         {"web", Outage::Web},     {"ads", Outage::Ads},
                                                         {"store", Outage::Store}, {"content", Outage::Content}};

// `Outage::Ads` has the value 3, so its bit is 1 << 3 = 8.
unsigned BitOf(Outage service) {
    return 1u << static_cast<unsigned>(service);
}

} // namespace

bool Outages::IsDown(Outage service) {
    return (Engine::GameLocal<Outages>().downBits & BitOf(service)) != 0;
}

void Outages::Set(Outage service, bool isDown) {
    // A reference to the atomic itself: each change below is one atomic step, so threads that
    // switch different services do not undo each other's bits.
    auto& bits = Engine::GameLocal<Outages>().downBits;
    if (isDown)
        bits |= BitOf(service);
    else
        bits &= ~BitOf(service);
}

Outage Outages::Parse(std::string_view name) {
    for (const auto& [known, service] : NAMES)
        if (known == name)
            return service;
    throw Engine::ArgumentError("There is no service named \"" + std::string(name) + "\".");
}

} // namespace QuillmereGames::Fernhollow::Platform
