#include "model/state/RuntimeData.h"

#include "engine/async/Time.h"
#include "engine/base/TextScanner.h"
#include "engine/scene/Fields.h"
#include "foundations/Logger.h"
#include "model/economy/CurrencyController.h"
#include "model/state/SaveStore.h"

namespace QuillmereGames::Fernhollow::Runtime {

COMPONENT(RuntimeData);

namespace {

/// It belongs to the game rather than the scene, so that a write in flight outlives the component.
SaveStore& Saves() {
    return Engine::GameLocal<SaveStore>();
}

Engine::Task<> IgnoreFailure(Engine::Task<> write) {
    try {
        co_await write;
    } catch (const std::exception&) {
        // The database has logged it, the local copy is written, and the next save tries again.
    }
}

} // namespace

RuntimeModel& RuntimeData::Model() const {
    if (!model)
        throw Engine::InvalidOperationError("The save has not been loaded yet.");
    return *model;
}

std::shared_ptr<RuntimeModel> RuntimeData::CreateNewSave() {
    auto save = std::make_shared<RuntimeModel>();
    for (const auto* currency : Fernhollow::Currencies::CurrencyController::Instance().DefaultCurrencies())
        save->Currencies->SetBalance(currency->Id(), currency->DefaultAmount());
    return save;
}

Engine::Task<> RuntimeData::Init(WaitReport waiting) {
    co_await Engine::SwitchToMainThread();
    co_await Load(std::move(waiting));
    if (!initialized)
        BeginAbsence(Levels().PreviouslyActive);
    lastStamped = LatestTime();
    timeToNextSave = SAVE_INTERVAL;
    initialized = true;
}

Engine::Task<> RuntimeData::Load(WaitReport waiting) {
    while (true) {
        const std::string user = co_await WaitForUserId();
        std::optional<std::shared_ptr<RuntimeModel>> stored;
        // The store has logged a failure. A new game now would be saved over the one that could not be read, so only a
        // cloud that cannot be reached is waited out here; any other failure, such as a save that is there but
        // unreadable or a disk that cannot take the cloud's copy, goes to the caller.
        try {
            stored = co_await Saves().Read(user, SaveStore::Source::LocalCopyFirst);
        } catch (const UnreachableCloudError& error) {
            if (waiting)
                waiting(error.what());
        }
        if (stored) {
            MakeCurrent(*stored ? *stored : CreateNewSave(), user);
            co_return;
        }
        co_await Engine::DelayRealtime(RETRY_INTERVAL);
    }
}

Engine::Task<std::shared_ptr<RuntimeModel>> RuntimeData::FetchSave() {
    const std::string user = co_await WaitForUserId();
    co_return co_await Saves().Read(user, SaveStore::Source::LocalCopyFirst);
}

Engine::Task<std::shared_ptr<RuntimeModel>> RuntimeData::FetchNewerSave() {
    const std::string user = co_await WaitForUserId();
    co_return co_await Saves().Read(user, SaveStore::Source::NewerCopy);
}

Engine::Task<> RuntimeData::ReplaceSave(std::shared_ptr<IRuntimeModel> save) {
    const auto replacement = std::dynamic_pointer_cast<RuntimeModel>(save);
    if (!replacement)
        co_return;
    const std::string user = co_await WaitForUserId();
    MakeCurrent(replacement, user);
    co_await Store();
}

Engine::Task<bool> RuntimeData::Delete() {
    const std::string user = co_await WaitForUserId();
    co_return co_await DeleteSaveOf(user);
}

Engine::Task<bool> RuntimeData::DeleteSaveOf(std::string user) {
    deleting = user == owner;
    const Engine::Finally done([this] { deleting = false; });
    const bool deleted = co_await Saves().Delete(user);
    if (deleted && user == owner)
        owner.clear();
    co_return deleted;
}

Engine::Task<bool> RuntimeData::HasSaveInCloud(std::string user) {
    return Saves().InCloud(std::move(user));
}

Engine::Task<std::string> RuntimeData::WaitForUserId() {
    co_await Engine::WaitUntil([this] { return !Engine::Trimmed(userId).empty(); });
    co_return userId;
}

void RuntimeData::MakeCurrent(std::shared_ptr<RuntimeModel> save, std::string user) {
    const bool isAnotherGame = save != model && user != owner;
    if (isAnotherGame)
        unpaid.clear();
    model = std::move(save);
    owner = std::move(user);
    const LevelsState& levels = *model->Levels;
    latest = std::max(
        {latest, levels.PreviouslyActive.WithKind(Engine::DateTimeKind::Utc), levels.LatestSeen.ToUniversalTime()});
}

Engine::Task<> RuntimeData::Save() {
    co_await Engine::WaitUntil([this] { return MaySave(); });
    // A game whose save was deleted is stored by the guest who takes it over, and by nobody before.
    if (initialized && owner.empty())
        co_return;
    co_await Store();
}

Engine::Task<> RuntimeData::Store() {
    if (!initialized) {
        Logger::LogWarningOnMainThread("Save called before Init. This is ok on start in Debug build.");
        co_return;
    }
    if (!model || owner.empty())
        throw Engine::InvalidOperationError("Can't save while no data is present.");
    Stamp();
    timeToNextSave = SAVE_INTERVAL;
    co_await Saves().Write(owner, *model);
}

void RuntimeData::SaveAutomatically() {
    if (initialized && MaySave() && !owner.empty())
        IgnoreFailure(Store()).Forget();
}

void RuntimeData::Stamp() {
    lastStamped = Levels().LatestSeen = LatestTime();
    Levels().PreviouslyActive = unpaid.empty() ? lastStamped : unpaid.front().Start;
}

void RuntimeData::BeginAbsence(Engine::DateTime start) {
    unpaid.push_back({start, ++departures, std::nullopt});
    Levels().PreviouslyActive = unpaid.front().Start;
}

std::optional<Absence> RuntimeData::UnpaidAbsence() const {
    if (unpaid.empty())
        return std::nullopt;
    return Absence{unpaid.front().Start, unpaid.back().Departure, unpaid.back().End};
}

bool RuntimeData::SettleAbsence(const Absence& absence) {
    if (std::erase_if(unpaid, [&](const Absence& owed) { return owed.Departure <= absence.Departure; }) == 0)
        return false;
    Stamp();
    return true;
}

Engine::DateTime RuntimeData::LatestTime() {
    latest = std::max(latest, Engine::Clock::UtcNow());
    return latest;
}

void RuntimeData::Update(float seconds) {
    // Frames are what tells the time while the clock is behind.
    if (Engine::Clock::UtcNow() < latest)
        latest += Engine::TimeSpan::FromSeconds(Engine::Time::UnscaledDelta());
    if (!initialized || !saveTimerEnabled)
        return;
    timeToNextSave -= seconds;
    if (timeToNextSave <= 0 && !autosavesHeld)
        SaveAutomatically();
}

void RuntimeData::OnApplicationFocus(bool focused) {
    if (!focused)
        SaveAutomatically();
}

void RuntimeData::OnApplicationPause(bool paused) {
    const bool wasInBackground = std::exchange(inBackground, paused);
    if (!initialized)
        return;
    // A return with no leaving before it is the machine waking up: the player has been gone since the last save.
    if (!wasInBackground)
        BeginAbsence(paused ? LatestTime() : lastStamped);
    if (!paused && !unpaid.empty() && !unpaid.back().End)
        unpaid.back().End = Engine::Clock::UtcNow();
}

void RuntimeData::OnApplicationQuit() {
    SaveAutomatically();
}

} // namespace QuillmereGames::Fernhollow::Runtime
