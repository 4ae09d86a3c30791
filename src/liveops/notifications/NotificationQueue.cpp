/*
 * Holds the queued times in numbered places and reuses the places that removal empties. `Set` and
 * `Remove` both look a type up through `PlaceOf`, which keeps each type to a single place. The
 * text form carries only types and times, and parsing rebuilds the places by setting one member
 * after another.
 */
#include "liveops/notifications/NotificationQueue.h"

#include "foundations/JsonForms.h"
#include "liveops/notifications/NotificationTexts.h"

namespace QuillmereGames::Fernhollow::Notifications {

NotificationQueue NotificationQueue::Parse(std::string_view text) {
    const Json json = JsonText::Parse(text);
    detail::ExpectJson(json.is_object(), "an object", json);
    NotificationQueue queue;
    // A name that `TypeNamed` does not know ends the parsing with its error, so no partial queue
    // is returned.
    for (const auto& member : json.items())
        queue.Set(TypeNamed(member.key()), FromJson<Engine::DateTime>(member.value()).ToUniversalTime());
    return queue;
}

std::string NotificationQueue::ToString() const {
    Json json = Json::object();
    for (const auto& [type, time] : Entries())
        json[NameOf(type)] = ToJson(time);
    return JsonText::Write(json);
}

void NotificationQueue::Set(NotificationType type, Engine::DateTime time) {
    const Entry entry{type, time};
    if (const auto place = PlaceOf(type)) {
        places[*place] = entry;
    } else if (freed.empty()) {
        places.emplace_back(entry);
    } else {
        // The place freed last is used first: after places 0 and 1 are freed in that order, the
        // next new type goes to 1 and the one after it to 0.
        places[freed.back()] = entry;
        freed.pop_back();
    }
}

void NotificationQueue::Remove(NotificationType type) {
    // A type that is not queued changes nothing, so a place cannot be listed in `freed` twice.
    if (const auto place = PlaceOf(type)) {
        places[*place].reset();
        freed.push_back(*place);
    }
}

std::vector<NotificationQueue::Entry> NotificationQueue::Entries() const {
    std::vector<Entry> entries;
    for (const auto& place : places)
        if (place)
            entries.push_back(*place);
    return entries;
}

std::optional<std::size_t> NotificationQueue::PlaceOf(NotificationType type) const {
    for (std::size_t place = 0; place < places.size(); ++place)
        if (places[place] && places[place]->type == type)
            return place;
    return std::nullopt;
}

} // namespace QuillmereGames::Fernhollow::Notifications
