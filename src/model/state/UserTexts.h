#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QuillmereGames::Fernhollow::Runtime {

/// The texts that features keep in the preferences for each user, beside the saved game: "NAME/USER", and
/// "NAME/USER_unreadable" for one that could not be read. Each feature's name is listed here, so that a user's texts go
/// with the user's game.
class UserTexts {
public:
    static constexpr std::array<std::string_view, 4> NAMES{"daily_gift", "missions", "season_pass", "season_stars"};

    static std::string Key(std::string_view name, const std::string& user);
    static std::string SetAsideKey(std::string_view name, const std::string& user);

    /// Throws for a name that is not listed.
    static void RequireListed(std::string_view name);

    static void DeleteAllOf(const std::string& user);

    /// For a game that `to` takes over from `from`: each of `to`'s texts becomes `from`'s, or goes where `from` has
    /// none, since a text that `to` has without a game of its own is left from an earlier one. Those of `from` stay
    /// until its owner is done with them.
    static void CopyAll(const std::string& from, const std::string& to);
};

} // namespace QuillmereGames::Fernhollow::Runtime
