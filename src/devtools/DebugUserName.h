#pragma once

#include "engine/scene/Component.h"
#include "platform/Accounts.h"

namespace QuillmereGames::Fernhollow::DevTools {

/// Shows who is signed in, on its object's label.
class DebugUserName : public Engine::Component {
public:
    static std::string TextFor(const std::optional<Platform::User>& user);

private:
    void Update(float) override;
};

} // namespace QuillmereGames::Fernhollow::DevTools
