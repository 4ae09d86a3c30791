#include "support/DiskStandIn.h"
#include "support/Folders.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

/// Opened as the preferences are kept: every commit is merged into the file at once, which syncs.
SQLite::Database OpenNotes(const std::string& file) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 1");
    database.exec("CREATE TABLE IF NOT EXISTS notes (text TEXT)");
    return database;
}

TEST(DiskStandIn, CountsEachThreadsSyncsAndPassesTheWritesOn) {
    DiskStandIn::Install();
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "witnessed.db").string();
    SQLite::Database database = OpenNotes(file);

    DiskStandIn::Watch(std::this_thread::get_id());
    database.exec("INSERT INTO notes VALUES ('here')");
    const DiskStandIn::Counts here = DiskStandIn::Taken();
    EXPECT_GT(here.watched, 0);
    EXPECT_EQ(here.others, 0);

    // The thread is joined before the counts are taken. The same statement costs as many syncs
    // there as here, now counted under `others`.
    std::thread([&] { database.exec("INSERT INTO notes VALUES ('there')"); }).join();
    const DiskStandIn::Counts there = DiskStandIn::Taken();
    EXPECT_EQ(there.watched, here.watched);
    EXPECT_EQ(there.others, here.watched);

    SQLite::Database reader(file, SQLite::OPEN_READONLY);
    EXPECT_EQ(reader.execAndGet("SELECT group_concat(text) FROM notes").getString(), "here,there");
}

TEST(DiskStandIn, RefusesTheChosenChangesOfTheNamedFilesOnly) {
    DiskStandIn::Install();
    const TemporaryFolder folder;
    SQLite::Database refused = OpenNotes((folder.Path() / "refused.db").string());
    SQLite::Database other = OpenNotes((folder.Path() / "other.db").string());

    DiskStandIn::Refuse("refused.db");
    EXPECT_THROW(refused.exec("INSERT INTO notes VALUES ('lost')"), SQLite::Exception);
    other.exec("INSERT INTO notes VALUES ('kept')");
    // `Writes` counts the named file alone: the insert into other.db went through, and yet the two
    // numbers are equal.
    EXPECT_EQ(DiskStandIn::Writes(), DiskStandIn::Refused());
    EXPECT_GT(DiskStandIn::Refused(), 0);

    // The second change of a commit fails, the first having been let through.
    DiskStandIn::Refuse("refused.db", 2, 1);
    EXPECT_THROW(refused.exec("INSERT INTO notes VALUES ('lost')"), SQLite::Exception);
    // Exactly 1, as the second `Refuse` began a new count.
    EXPECT_EQ(DiskStandIn::Refused(), 1);
    refused.exec("INSERT INTO notes VALUES ('kept')");

    DiskStandIn::GiveRoom();
    refused.exec("INSERT INTO notes VALUES ('also kept')");
    // `GiveRoom` ends the refusals but keeps their count.
    EXPECT_EQ(DiskStandIn::Refused(), 1);
    // Neither "lost" row is there: a commit that fails at its second change is undone as a whole.
    EXPECT_EQ(refused.execAndGet("SELECT group_concat(text) FROM notes").getString(), "kept,also kept");
    EXPECT_EQ(other.execAndGet("SELECT group_concat(text) FROM notes").getString(), "kept");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
