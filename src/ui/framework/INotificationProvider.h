#pragma once

namespace QuillmereGames::Fernhollow::UserInterface {

/// Something that can have a thing for the player to take right now.
class INotificationProvider {
public:
    virtual bool NotificationAvailable() const = 0;

protected:
    ~INotificationProvider() = default;
};

} // namespace QuillmereGames::Fernhollow::UserInterface
