#pragma once

#include <atomic>
#include <string_view>

namespace QuillmereGames::Fernhollow::Platform {

enum class Outage { Cloud, Auth, Web, Ads, Store, Content };

/// The running game's switchboard for making a local service fail as if its network were gone. For any thread.
class Outages {
public:
    static bool IsDown(Outage service);
    static void Set(Outage service, bool isDown);

    /// "cloud", "auth", "web", "ads", "store" or "content"; any other name is an `ArgumentError`.
    static Outage Parse(std::string_view name);

private:
    std::atomic<unsigned> downBits = 0;
};

} // namespace QuillmereGames::Fernhollow::Platform
