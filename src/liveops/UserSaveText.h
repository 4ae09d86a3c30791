#pragma once

#include "model/state/UserTexts.h"

#include <functional>
#include <memory>
#include <string>

namespace QuillmereGames::Fernhollow::Runtime {
struct IRuntimeModel;
}

namespace QuillmereGames::Fernhollow::LiveOps {

/// The progress of a feature that has no section in the saved game: a text in the device's preferences, one for each
/// user. When a guest's game moves to an account, the text goes with it. Its owner asks once per frame:
///
///     if (saveText.NeedsLoading()) {
///         Forget();
///         saveText.Load([this](const std::string& text) { LoadSave(text); });
///         Init();
///     }
class UserSaveText {
public:
    /// `name` must be listed in `Runtime::UserTexts::NAMES`, so that deleting an account deletes the text.
    explicit UserSaveText(std::string name);

    static std::string Key(const std::string& name, const std::string& user) {
        return Runtime::UserTexts::Key(name, user);
    }

    /// True once the saved game, the economy and the remote values are ready, and again after a change of account.
    bool NeedsLoading();

    /// Passes the present user's text to `read`, if there is one. A text that makes it throw is logged and set aside.
    void Load(const std::function<void(const std::string&)>& read);

    /// Stores the text under the user it was loaded for. Before the first `Load` it does nothing.
    void Store(const std::string& text) const;

    /// For a change that paid something: the game is saved too, so that a kill keeps both the claim and its reward.
    void StoreWithGame(const std::string& text) const;
    /// Whether a claim that pays may be made now: the text is the present user's, and `StoreWithGame` would store it
    /// with the game in one step. After an account change the owner loads the new user's text only at its next update,
    /// and a claim before it would pay from the old user's. While an account operation holds the saves, the game would
    /// be stored later, and a kill in between would keep the claim without its reward.
    bool CanStoreWithGame() const;

private:
    void MoveTo(const std::string& account) const;

    std::string name;
    std::string user;
    /// The saved game that was last seen with `user`.
    std::weak_ptr<Runtime::IRuntimeModel> game;
};

} // namespace QuillmereGames::Fernhollow::LiveOps
