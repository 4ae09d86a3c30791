/*
 * Damages or deletes the files that a game keeps in its data folder and checks what the next start
 * makes of them. The tests work on two SQLite databases: the preferences, with their write-ahead
 * journal, and the cloud's. A test plays, closes the game or copies its files as a kill would
 * leave them, changes bytes or a single value, and starts again. With the cloud's copy in place,
 * the start must bring the game back; without it, a start on damaged data must refuse and leave
 * that data as it was.
 */
#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "platform/JsonText.h"
#include "platform/Preferences.h"
#include "survival/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fstream>

namespace QuillmereGames::Fernhollow::Testing {

namespace {

using namespace ::testing;
namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

void Replace(const fs::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

/// The preferences as a kill leaves them: what the game has written is in the files, and nothing has been merged into
/// the database or removed, as closing it would.
struct LeftByAKill {
    std::string database;
    std::string journal;
};

/// Each test begins with a game of 11 crystals that has been quit once.
class DamagedFiles : public Test {
protected:
    DamagedFiles() {
        options.dataFolder = folder.Path();
        Start().Earn();
        Start();
    }

    Player& Start() {
        player.reset();
        player.emplace(options).Begin();
        return *player;
    }

    fs::path File(const std::string& name) const { return folder.Path() / name; }

    LeftByAKill Kill() {
        // Both files are read while the game still runs. The reset below closes it, which would
        // merge the journal into the database, so the order of these two steps cannot change.
        LeftByAKill left{Contents(File("preferences.db")), Contents(File("preferences.db-wal"))};
        player.reset();
        return left;
    }

    void PutBack(const LeftByAKill& left) const {
        Replace(File("preferences.db"), left.database);
        Replace(File("preferences.db-wal"), left.journal);
        // The index belongs to the files that were just overwritten. SQLite builds a new one from
        // the journal when it is missing.
        fs::remove(File("preferences.db-shm"));
    }

    /// Every page of the file after the first. The journal still holds the newest copies of some of them.
    static void Damage(LeftByAKill& left) {
        constexpr size_t PAGE = 4096;
        // A failed assertion leaves only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_GT(left.database.size(), 2 * PAGE);
        std::fill(left.database.begin() + PAGE, left.database.end(), '\x5a');
    }

    std::string SavePath() const { return "db_users/" + player->game.User()->id + "/save"; }

    /// Changes the text of a preference in the file, while the game is not running.
    void Edit(const std::string& key, const std::function<void(std::string&)>& change) const {
        sqlite3* file = nullptr;
        sqlite3_open(File("preferences.db").c_str(), &file);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(file, "SELECT value FROM preferences WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW) << key;
        // Copied, because the column's text is gone once the statement is finalized.
        std::string value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        // A change that only reads leaves the value as it was, and the same text is written back.
        change(value);
        sqlite3_prepare_v2(file, "UPDATE preferences SET value = ? WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, value.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_DONE);
        sqlite3_finalize(statement);
        sqlite3_close(file);
    }

    bool ShowsCloudCopyNotice() const { return player->game.IsShown("HUD/Cloud Copy Notice"); }

    // Gives an empty string if the start succeeds. Only an Engine::Error is turned into text;
    // other exceptions pass through.
    std::string ErrorOfAStart() try {
        Start();
        return "";
    } catch (const Engine::Error& error) {
        return error.what();
    }

    TemporaryFolder folder;
    DriverOptions options;
    std::optional<Player> player;
};

TEST_F(DamagedFiles, ADamagedJournalAfterAKillCostsAtMostOneAutosave) {
    constexpr int AUTOSAVES = 24;
    for (int autosave = 0; autosave < AUTOSAVES; ++autosave)
        player->Earn();
    const int saved = player->Crystals();
    LeftByAKill left = Kill();
    ASSERT_GT(left.journal.size(), 32U);
    // A byte of the journal's header checksum: the whole journal fails its check.
    left.journal[24] = static_cast<char>(~left.journal[24]);
    PutBack(left);

    const int crystals = Start().Crystals();
    fmt::print("The damaged journal took back {} of {} autosaves.\n", saved - crystals, AUTOSAVES);
    // SQLite ignores a journal whose header fails its check, so whatever only the journal held is
    // lost to the preferences. Starting from 11, 24 autosaves make 35 crystals, and at least 34
    // must come back.
    EXPECT_GE(crystals, saved - 1);
}

TEST_F(DamagedFiles, EmptiedPreferencesBringBackTheGuestAndTheGame) {
    const std::string guest = player->game.User()->id;
    // First a file of no bytes, which SQLite opens as an empty database, then one with the table
    // but no rows. Neither is damaged, so no error may be reported. The second pass begins from
    // what the first start has restored.
    for (const bool asAFreshDatabase : {false, true}) {
        player.reset();
        fs::remove(File("preferences.db-wal"));
        Replace(File("preferences.db"), "");
        if (asAFreshDatabase) {
            sqlite3* fresh = nullptr;
            sqlite3_open(File("preferences.db").c_str(), &fresh);
            sqlite3_exec(fresh, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr,
                         nullptr);
            sqlite3_close(fresh);
        }
        EXPECT_EQ(Start().Crystals(), 11) << "as a fresh database: " << asAFreshDatabase;
        EXPECT_EQ(player->game.User()->id, guest);
        EXPECT_THAT(player->game.TakeErrors(), IsEmpty());
    }
}

TEST_F(DamagedFiles, ADamagedCacheEntryIsKeptForRescueAndThePlayerHearsOfTheCloudsCopy) {
    struct Case {
        const char* what;
        /// Changes one byte of the entry, or a value of the document to one that the game never writes.
        std::function<void(std::string&)> damage;
        /// Or else the document in it.
        bool keepsWholeEntry;
    };
    // The entry is JSON whose "json" member holds the document as text, hence the escaped quotes.
    // The first case turns write_date into write_dbte outside the document. The second skips the
    // entry's own brace at index 0 and breaks the document's opening one.
    const Case cases[] = {
        {"around the document", [](std::string& entry) { entry.replace(entry.find("write_date") + 7, 1, "b"); }, true},
        {"in the document", [](std::string& entry) { entry.replace(entry.find('{', 1), 1, "["); }, false},
        {"a repeated member",
         [](std::string& entry) { entry.insert(entry.find(R"(\"crystals\")"), R"(\"crystals\": 99, )"); }, false},
        {"crystals past their type",
         [](std::string& entry) {
             // 9223372036854775808 is 2^63, one more than a signed 64-bit integer can hold.
             const std::string crystals = R"(\"crystals\": 11)";
             entry.replace(entry.find(crystals), crystals.size(), R"(\"crystals\": 9223372036854775808)");
         },
         false},
    };
    // Each case needs a whole entry with 11 crystals again, which the start in the case before it
    // has put back. A text that is not found would make replace throw.
    for (const auto& [what, damage, keepsWholeEntry] : cases) {
        const std::string key = SavePath();
        player.reset();
        std::string damaged;
        Edit(key, [&](std::string& entry) {
            damage(entry);
            damaged = entry;
        });

        EXPECT_EQ(Start().Crystals(), 11) << what;
        EXPECT_TRUE(ShowsCloudCopyNotice()) << what;
        const Json kept = JsonText::Parse(Engine::Service<Platform::Preferences>().GetString(key + "_unreadable"));
        EXPECT_EQ(kept["json"], keepsWholeEntry ? Json(damaged) : JsonText::Parse(damaged)["json"]) << what;
        player->game.TakeErrors();

        player->game.Press("HUD/Cloud Copy Notice");
        player->game.Run(1);
        EXPECT_FALSE(ShowsCloudCopyNotice()) << what;
    }
}

TEST_F(DamagedFiles, ADamagedCacheEntryWithNoCopyInTheCloudIsNotReplacedByANewGame) {
    const std::string key = SavePath();
    const std::string node = "users/" + player->game.User()->id + "/save";
    player.reset();
    Edit(key, [](std::string& entry) { entry.replace(entry.find("write_date") + 2, 1, "b"); });
    // The += appends the suffix to the name itself, giving cloud.db, cloud.db-wal and
    // cloud.db-shm.
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(File("cloud.db") += suffix);

    // The second round meets the same failure only if the first has left the entry alone.
    for (int start = 0; start < 2; ++start) {
        player.emplace(options);
        player->game.RunUntilShown("Failure/Window/Try Again");
        EXPECT_EQ(player->game.Text("Failure/Window/What"), "Your saved game could not be read.");
        EXPECT_THAT(player->game.Text("Failure/Window/Reason"), HasSubstr(node));
        player->game.TakeErrors();
        player->game.Press("Failure/Window/Quit");
        player->game.Frames(1);
        ASSERT_TRUE(player->game.HasEnded());
        player.reset();
    }
    // A new game would have been saved over the entry, and a later start would no longer have found it.
    std::string damaged;
    Edit(key, [&](const std::string& entry) { damaged = entry; });
    EXPECT_THAT(damaged, HasSubstr("wrbte_date"));
    Edit(key + "_unreadable", [&](const std::string& kept) { EXPECT_EQ(JsonText::Parse(kept)["json"], damaged); });
}

TEST_F(DamagedFiles, DamagedPreferencesAreKeptAsTheyWereAndTheGameGoesOnFromTheCloud) {
    player->Earn();
    LeftByAKill left = Kill();
    ASSERT_NO_FATAL_FAILURE(Damage(left));
    PutBack(left);

    EXPECT_EQ(Start().Crystals(), 12);
    EXPECT_TRUE(ShowsCloudCopyNotice());
    // Compared with == inside EXPECT_TRUE, so that a failure does not print whole binary files.
    // The expected bytes include the damage, as Damage changed them in place.
    EXPECT_TRUE(Contents(File("preferences.damaged.db")) == left.database) << "changed";
    EXPECT_TRUE(Contents(File("preferences.damaged.db-wal")) == left.journal) << "changed";

    player->Earn();
    EXPECT_EQ(Start().Crystals(), 13);
    EXPECT_FALSE(ShowsCloudCopyNotice());
}

TEST_F(DamagedFiles, DamagedPreferencesWithNoCopyInTheCloudRefuseTheStartAndStayAsTheyWere) {
    LeftByAKill left = Kill();
    ASSERT_NO_FATAL_FAILURE(Damage(left));
    PutBack(left);
    for (const char* suffix : {"", "-wal", "-shm"})
        fs::remove(File("cloud.db") += suffix);

    for (int start = 0; start < 2; ++start) {
        // A start that succeeds gives an empty string here and fails the match. The files are
        // compared after each round, so a refused start may not even merge the journal.
        EXPECT_THAT(ErrorOfAStart(),
                    AllOf(HasSubstr(File("preferences.db")), HasSubstr("damaged"), HasSubstr("Nothing was deleted")));
        EXPECT_TRUE(Contents(File("preferences.db")) == left.database) << "changed";
        EXPECT_TRUE(Contents(File("preferences.db-wal")) == left.journal) << "changed";
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
