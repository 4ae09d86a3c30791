#include "liveops/UserSaveText.h"

#include "analytics/RemoteConfig.h"
#include "foundations/Logger.h"
#include "model/state/RuntimeData.h"
#include "platform/Preferences.h"
#include "services/auth/AuthenticationManager.h"
#include "ui/framework/ScreenHelpers.h"

namespace QuillmereGames::Fernhollow::LiveOps {

using Runtime::RuntimeData;

namespace {

Platform::Preferences& Preferences() {
    return Engine::Service<Platform::Preferences>();
}

} // namespace

UserSaveText::UserSaveText(std::string name) : name(std::move(name)) {
    Runtime::UserTexts::RequireListed(this->name);
}

bool UserSaveText::NeedsLoading() {
    if (!Database::RemoteConfig::Instance().Initialized() || !UserInterface::EconomyIsReady())
        return false;
    const RuntimeData& data = RuntimeData::Instance();
    // The user is not certain until an account operation has ended.
    if (Authentication::AuthenticationManager::Instance().Busy())
        return false;
    if (data.UserId() != user)
        return true;
    game = data.CurrentSave();
    return false;
}

void UserSaveText::Load(const std::function<void(const std::string&)>& read) {
    const RuntimeData& data = RuntimeData::Instance();
    if (data.UserId() != user && game.lock() == data.CurrentSave())
        MoveTo(data.UserId());
    user = data.UserId();
    game = data.CurrentSave();

    const std::string key = Key(name, user);
    const auto damaged = Preferences().FindDamaged(key);
    const std::string text = damaged.value_or(Preferences().GetString(key));
    if (text.empty())
        return;
    try {
        if (damaged)
            throw Engine::FormatError("It does not match its checksum.");
        read(text);
    } catch (const std::exception&) {
        Logger::LogExceptionOnMainThread(std::current_exception(), "The stored " + name + " cannot be read.");
        Preferences().Together([&] {
            Preferences().SetString(Runtime::UserTexts::SetAsideKey(name, user), text);
            Preferences().DeleteKey(key);
        });
    }
}

void UserSaveText::MoveTo(const std::string& account) const {
    // The account change copied the text in the commit that stored the game under the account. What is still under the
    // old user is that copy or a later change, made while the change went on.
    const auto text = Preferences().Find(Key(name, user));
    if (!text)
        return;
    Preferences().Together([&] {
        if (Preferences().Find(Key(name, account)) != text)
            Preferences().SetString(Key(name, account), *text);
        Preferences().DeleteKey(Key(name, user));
    });
}

void UserSaveText::Store(const std::string& text) const {
    if (!user.empty())
        Preferences().SetString(Key(name, user), text);
}

void UserSaveText::StoreWithGame(const std::string& text) const {
    if (user.empty())
        return;
    // In one step: a kill between the two would keep the reward and lose the claim, which then pays again.
    Preferences().Together([&] {
        RuntimeData::Instance().Save().Forget();
        Store(text);
    });
}

bool UserSaveText::CanStoreWithGame() const {
    const RuntimeData& data = RuntimeData::Instance();
    return data.MaySave() && !user.empty() && user == data.UserId();
}

} // namespace QuillmereGames::Fernhollow::LiveOps
