#include "engine/async/Scheduler.h"
#include "engine/base/Services.h"
#include "platform/local/LocalPreferences.h"
#include "support/DiskStandIn.h"
#include "support/EngineTest.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

using namespace ::testing;
using Testing::DiskStandIn;
using Entries = std::map<std::string, std::string>;

/// The keys and texts that the file holds, read past the store.
Entries InFile(const std::filesystem::path& file) {
    SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    Entries entries;
    while (rows.executeStep())
        entries[rows.getColumn(0).getString()] = rows.getColumn(1).getString();
    return entries;
}

/// Preferences whose disk refuses writes when asked, in a game whose workers write them.
class RefusingDisk : public Testing::EngineTest {
protected:
    RefusingDisk() {
        DiskStandIn::Install();
        Open();
        store->SetString("gift", "open");
        Settle();
    }
    ~RefusingDisk() override { DiskStandIn::GiveRoom(); }

    void Open() { store.emplace(file); }
    /// Lets the workers write what they were given, whatever the disk makes of it.
    void Settle() { Frames(2); }
    void Refuse() { DiskStandIn::Refuse("preferences.db"); }
    /// Refuses one write of the file, the next, and lets all others through.
    void RefuseOnce() { DiskStandIn::Refuse("preferences.db", 1, 1); }
    void GiveRoom() { DiskStandIn::GiveRoom(); }
    /// As the game quits.
    void Close() { store.reset(); }
    /// Takes the errors that a refusal logs, and gives whether there were any.
    bool ErrorsTold() { return !TakeErrors().empty(); }

    const std::filesystem::path file = data.Path() / "preferences.db";
    std::optional<LocalPreferences> store;
};

TEST_F(RefusingDisk, WhatItRefusedGoesAgainWithTheNextCommitAndAtTheQuit) {
    using Changes = std::function<void(LocalPreferences&)>;
    const Changes claim = [](LocalPreferences& store) {
        store.Together([&] {
            store.SetString("save", "paid");
            store.SetString("gift", "taken");
        });
    };
    const Changes setOther = [](LocalPreferences& store) { store.SetString("other", "x"); };
    const Changes takeGift = [](LocalPreferences& store) { store.SetString("gift", "taken"); };
    const struct {
        const char* name;
        /// Made while the disk refuses.
        Changes refused;
        /// Made once there is room; where there are none, the quit comes first, while the disk still refuses.
        std::optional<Changes> withRoom;
        /// What the file holds once the disk has been given a chance, before the quit.
        Entries before;
        /// What it holds after the quit.
        Entries after;
    } cases[] = {
        {"a key set in a refused group and never again",
         claim,
         setOther,
         {{"gift", "taken"}, {"save", "paid"}, {"other", "x"}},
         {{"gift", "taken"}, {"save", "paid"}, {"other", "x"}}},
        {"a refused deletion",
         [](LocalPreferences& store) { store.DeleteKey("gift"); },
         setOther,
         {{"other", "x"}},
         {{"other", "x"}}},
        {"the same text set again", takeGift, takeGift, {{"gift", "taken"}}, {{"gift", "taken"}}},
        {"room that comes only at the quit",
         takeGift,
         [](LocalPreferences&) {},
         {{"gift", "open"}},
         {{"gift", "taken"}}},
        {"a quit while the disk still refuses", claim, std::nullopt, {{"gift", "open"}}, {{"gift", "open"}}},
    };
    for (const auto& [name, refused, withRoom, before, after] : cases) {
        Close();
        std::filesystem::remove(file);
        Open();
        store->SetString("gift", "open");
        Settle();
        Refuse();
        refused(*store);
        Settle();
        if (!withRoom) {
            Close();
            GiveRoom();
            Open();
        } else {
            GiveRoom();
            (*withRoom)(*store);
        }
        Settle();
        EXPECT_TRUE(ErrorsTold()) << name;
        // Until the disk is given a chance, the refusal stands.
        EXPECT_EQ(store->Refusal().has_value(), before != after) << name;
        EXPECT_EQ(InFile(file), before) << name;
        Close();
        EXPECT_EQ(InFile(file), after) << name;
        Open();
        for (const auto& [key, value] : after)
            EXPECT_EQ(store->Find(key), value) << name;
    }
}

TEST_F(RefusingDisk, StoredAnswersForEveryChangeBeforeItHoweverManyWritesFollow) {
    RefuseOnce();
    store->SetString("gift", "taken");
    const Engine::Task<> awaited = store->Stored();
    // A worker writes its own changes at once, each in a commit of its own.
    Engine::Service<Engine::Scheduler>().Workers().Add([this] {
        for (int change = 0; change < 100; ++change)
            store->SetString("other", std::to_string(change));
    });
    RunUntil([&] { return awaited.IsDone(); });
    EXPECT_THAT([&] { awaited.Result(); },
                ThrowsMessage<Engine::Error>(AllOf(HasSubstr(file.string()), HasSubstr("disk may be full"))));
    EXPECT_TRUE(ErrorsTold());
    // The worker's writes took the refused change along.
    EXPECT_EQ(InFile(file).at("gift"), "taken");

    // Refused, and then stored before the call comes: the call waits for nothing.
    RefuseOnce();
    store->SetString("gift", "given");
    Settle();
    EXPECT_TRUE(store->Refusal());
    store->SetString("other", "last");
    Settle();
    EXPECT_EQ(store->Refusal(), std::nullopt);
    EXPECT_NO_THROW(Await(store->Stored()));
    EXPECT_EQ(InFile(file).at("gift"), "given");
    EXPECT_TRUE(ErrorsTold());

    // Refused and still waiting when the call comes: the call tries it again.
    Refuse();
    store->SetString("gift", "kept");
    Settle();
    EXPECT_THROW(Await(store->Stored()), Engine::Error);
    GiveRoom();
    EXPECT_NO_THROW(Await(store->Stored()));
    EXPECT_EQ(InFile(file).at("gift"), "kept");
    EXPECT_TRUE(ErrorsTold());
}

/// Every key that the store has, with its text, as a reader sees them.
Entries InMemory(const LocalPreferences& store) {
    Entries entries;
    for (const auto& key : store.KeysStartingWith(""))
        entries[key] = store.Find(key).value_or("(damaged)");
    return entries;
}

/// Runs the changes on a thread of their own, and waits for them.
void Elsewhere(const std::function<void()>& changes) {
    std::thread(changes).join();
}

struct Stop : Engine::Error {
    Stop() : Engine::Error("stopped half way") {}
};

TEST(LocalPreferences, AGroupTakenBackLeavesTheFileAsMemoryHasIt) {
    DiskStandIn::Install();
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    const auto refuseOnce = [] { DiskStandIn::Refuse("preferences.db", 1, 1); };
    using Changes = std::function<void(LocalPreferences&)>;
    const struct {
        const char* name;
        Changes changes;
        /// What the file holds after them, and after one more change of another key.
        Entries after;
    } cases[] = {
        {"another thread's change of a key that the group changed, stored",
         [](LocalPreferences& store) {
             store.Together([&] {
                 store.SetString("gift", "taken");
                 Elsewhere([&] { store.SetString("gift", "given elsewhere"); });
                 throw Stop();
             });
         },
         {{"gift", "given elsewhere"}, {"save", "0"}}},
        {"another thread's change of a key that the group changed, refused",
         [&](LocalPreferences& store) {
             store.Together([&] {
                 store.DeleteKey("gift");
                 refuseOnce();
                 Elsewhere([&] { store.SetString("gift", "given elsewhere"); });
                 throw Stop();
             });
         },
         {{"gift", "given elsewhere"}, {"save", "0"}}},
        {"an inner group taken back within an outer one that goes on, while a refused change waits",
         [&](LocalPreferences& store) {
             refuseOnce();
             store.SetString("gift", "offered");
             store.Together([&] {
                 store.SetString("gift", "taken");
                 try {
                     store.Together([&] {
                         store.SetString("gift", "taken twice");
                         throw Stop();
                     });
                 } catch (const Stop&) {
                 }
                 // Another thread's write takes the refused change, and nothing of this group.
                 Elsewhere([&] { store.SetString("other", "x"); });
                 EXPECT_EQ(InFile(file).at("gift"), "offered");
                 store.SetString("save", "paid");
             });
             throw Stop();
         },
         {{"gift", "taken"}, {"save", "paid"}, {"other", "x"}}},
        {"an inner group that ended, within an outer one taken back",
         [&](LocalPreferences& store) {
             store.Together([&] {
                 store.Together([&] { store.SetString("save", "paid"); });
                 EXPECT_EQ(InFile(file).at("save"), "0");
                 store.SetString("gift", "taken");
                 throw Stop();
             });
         },
         {{"gift", "open"}, {"save", "0"}}},
        {"an inner group that changed the outer one's key and ended, within an outer one taken back",
         [&](LocalPreferences& store) {
             store.Together([&] {
                 store.SetString("gift", "taken");
                 store.Together([&] { store.SetString("gift", "taken twice"); });
                 throw Stop();
             });
         },
         {{"gift", "open"}, {"save", "0"}}},
        {"another thread's change of the outer group's key while an inner group is open",
         [&](LocalPreferences& store) {
             store.Together([&] {
                 store.SetString("gift", "taken");
                 store.Together([&] {
                     store.SetString("save", "paid");
                     Elsewhere([&] { store.SetString("gift", "given elsewhere"); });
                 });
                 throw Stop();
             });
         },
         {{"gift", "given elsewhere"}, {"save", "0"}}},
        {"another thread's change to the text that the group set",
         [&](LocalPreferences& store) {
             store.Together([&] {
                 store.SetString("gift", "taken");
                 Elsewhere([&] { store.SetString("gift", "taken"); });
                 throw Stop();
             });
         },
         {{"gift", "taken"}, {"save", "0"}}},
    };
    for (const auto& [name, changes, after] : cases) {
        std::filesystem::remove(file);
        LocalPreferences store(file);
        store.SetString("gift", "open");
        store.SetString("save", "0");
        EXPECT_THROW(changes(store), Stop) << name;
        DiskStandIn::GiveRoom();
        store.SetString("last", "y");
        Entries last = after;
        last["last"] = "y";
        EXPECT_EQ(InFile(file), last) << name;
        EXPECT_EQ(InMemory(store), last) << name;
    }
}

TEST(LocalPreferences, GroupsOfTwoThreadsReachTheFileWholeOrNotAtAll) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "p.db";
    LocalPreferences store(file);
    constexpr int ROUNDS = 400;
    int differing = 0, halves = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::latch start(2);
        const auto change = [&](const std::string& text, bool fails) {
            start.arrive_and_wait();
            try {
                store.Together([&] {
                    store.SetString("claim", text);
                    store.SetString("reward", text);
                    if (fails)
                        throw Stop();
                });
            } catch (const Stop&) {
            }
        };
        std::thread kept(change, "kept " + std::to_string(round), false);
        std::thread takenBack(change, "taken back " + std::to_string(round), true);
        kept.join();
        takenBack.join();
        const Entries inFile = InFile(file);
        differing += inFile != InMemory(store);
        halves += inFile.at("claim") != inFile.at("reward") || store.Find("claim") != store.Find("reward");
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(halves, 0);
}

TEST(LocalPreferences, AGroupOfTheMainThreadWaitsForNoSyncOfAWorkersGroup) {
    using namespace std::chrono;
    using SteadyClock = steady_clock;
    // As on a busy hard disk; each commit of the file takes two.
    constexpr milliseconds SYNC{200};
    DiskStandIn::Install();
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "preferences.db";
    // Workers as in a window, beside the main thread.
    Engine::Services services;
    Engine::Scheduler& scheduler = services.Provide<Engine::Scheduler>(false);
    std::optional<LocalPreferences> store(file);
    DiskStandIn::SetDelay(SYNC);
    const Engine::Finally undelay([] { DiskStandIn::SetDelay({}); });
    DiskStandIn::Watch(std::this_thread::get_id());

    std::promise<void> written;
    const std::future<void> worker = written.get_future();
    scheduler.Workers().Start([&] {
        store->Together([&] {
            store->SetString("claim", "taken");
            store->SetString("save", "paid");
        });
        written.set_value();
    });
    // Until the worker's commit waits for its first sync.
    for (const auto limit = SteadyClock::now() + seconds(30);
         DiskStandIn::Taken().others == 0 && SteadyClock::now() < limit;)
        std::this_thread::sleep_for(milliseconds(1));

    const auto start = SteadyClock::now();
    const bool writing = worker.wait_for(seconds(0)) != std::future_status::ready;
    store->Together([&] {
        store->SetString("claim", "taken again");
        store->SetString("other", "x");
    });
    const auto waited = duration_cast<microseconds>(SteadyClock::now() - start);
    EXPECT_TRUE(writing) << "The worker's write ended before the main thread's group began.";
    EXPECT_LT(waited, SYNC / 4);
    EXPECT_EQ(DiskStandIn::Taken().watched, 0);

    EXPECT_EQ(worker.wait_for(seconds(30)), std::future_status::ready);
    store.reset();
    // A job may still hold the file open, and close it while it is read.
    scheduler.Workers().RunToIdle();
    EXPECT_EQ(InFile(file), (Entries{{"claim", "taken again"}, {"save", "paid"}, {"other", "x"}}));
}

TEST(LocalPreferences, TwoThreadsSettingOneKeyLeaveTheFileAsMemoryHasIt) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "p.db";
    LocalPreferences store(file);
    constexpr int ROUNDS = 400;
    int differing = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        std::latch start(2);
        const auto set = [&](const char* text) {
            start.arrive_and_wait();
            store.SetString("key", text + std::to_string(round));
        };
        std::thread first(set, "first ");
        std::thread second(set, "second ");
        first.join();
        second.join();
        differing += InFile(file).at("key") != store.Find("key");
    }
    EXPECT_EQ(differing, 0);
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Platform
