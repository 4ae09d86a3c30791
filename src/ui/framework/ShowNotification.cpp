/*
 * Collects its providers once, on waking, and then sets the icon at every fixed step by asking
 * them in turn until one has something to report.
 */
#include "ui/framework/ShowNotification.h"

#include "engine/scene/Fields.h"
#include "ui/framework/INotificationProvider.h"

#include <algorithm>

namespace QuillmereGames::Fernhollow::UserInterface {

COMPONENT(ShowNotification);

void ShowNotification::Describe(Engine::Fields<ShowNotification>& fields) {
    FIELDS(_providers, _notificationIcon);
}

void ShowNotification::Awake() {
    // Inactive children are searched too, so a provider on a closed panel still counts, but one
    // added under these objects later does not. Each is held as a component reference, which the
    // check in `FixedUpdate` tests before it casts back to the interface.
    for (const auto& object : _providers)
        for (auto* provider : object->GetAllInChildren<INotificationProvider>(Engine::Search::IncludeInactive))
            validatedProviders.emplace_back(dynamic_cast<Engine::Component*>(provider));
    _notificationIcon->SetActive(false);
}

void ShowNotification::FixedUpdate() {
    _notificationIcon->SetActive(std::ranges::any_of(validatedProviders, [](const auto& provider) {
        return provider && dynamic_cast<const INotificationProvider&>(*provider).NotificationAvailable();
    }));
}

} // namespace QuillmereGames::Fernhollow::UserInterface
