/*
 * Checks that the sync counter tells the watched thread's syncs from those of other threads while
 * the data still reaches the file. One insert runs on the test's own thread and a like one on a
 * second thread, so both should cost the same number of syncs.
 */
#include "support/Folders.h"
#include "support/SyncWitness.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

TEST(SyncWitness, CountsEachThreadsSyncsAndPassesTheWritesOn) {
    SyncWitness::Install();
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "witnessed.db").string();
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // As the preferences are kept: every commit is merged into the file at once, which syncs.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 1");
    database.exec("CREATE TABLE notes (text TEXT)");

    SyncWitness::Watch(std::this_thread::get_id());
    database.exec("INSERT INTO notes VALUES ('here')");
    const SyncWitness::Counts here = SyncWitness::Taken();
    EXPECT_GT(here.watched, 0);
    EXPECT_EQ(here.others, 0);

    std::thread([&] { database.exec("INSERT INTO notes VALUES ('there')"); }).join();
    const SyncWitness::Counts there = SyncWitness::Taken();
    // The counts run on between calls: the first insert's syncs are still there, and the second
    // insert adds only to `others`.
    EXPECT_EQ(there.watched, here.watched);
    EXPECT_EQ(there.others, here.watched);

    SQLite::Database reader(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(reader.execAndGet("SELECT group_concat(text) FROM notes").getString(), "here,there");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
