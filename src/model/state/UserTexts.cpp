/*
 * Builds the preference keys of a user's texts and deletes or copies the whole set by walking
 * `NAMES`, so both pass over a text whose name is not in that list, which `RequireListed` turns
 * into an error.
 */
#include "model/state/UserTexts.h"

#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::Runtime {

std::string UserTexts::Key(std::string_view name, const std::string& user) {
    return std::string(name) + "/" + user;
}

std::string UserTexts::SetAsideKey(std::string_view name, const std::string& user) {
    return Key(name, user) + "_unreadable";
}

void UserTexts::RequireListed(std::string_view name) {
    if (std::ranges::find(NAMES, name) == NAMES.end())
        throw Engine::ArgumentError("The user text " + std::string(name) + " is not listed in UserTexts::NAMES.");
}

void UserTexts::DeleteAllOf(const std::string& user) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.Together([&] {
        for (const std::string_view name : NAMES) {
            preferences.DeleteKey(Key(name, user));
            // The set-aside copy has a key of its own, so deleting the text alone would leave it
            // behind.
            preferences.DeleteKey(SetAsideKey(name, user));
        }
    });
}

void UserTexts::CopyAll(const std::string& from, const std::string& to) {
    auto& preferences = Engine::Service<Platform::Preferences>();
    preferences.Together([&] {
        // Only the plain keys are carried over; a set-aside text of either user stays as it is. If
        // `from` has just "missions", that one is written for `to` and the other three are
        // deleted.
        for (const std::string_view name : NAMES) {
            if (const auto text = preferences.Find(Key(name, from)))
                preferences.SetString(Key(name, to), *text);
            else
                preferences.DeleteKey(Key(name, to));
        }
    });
}

} // namespace QuillmereGames::Fernhollow::Runtime
