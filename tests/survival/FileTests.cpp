#include "engine/base/Errors.h"
#include "engine/base/Services.h"
#include "platform/Preferences.h"
#include "survival/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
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
        LeftByAKill left{Contents(File("preferences.db")), Contents(File("preferences.db-wal"))};
        player.reset();
        return left;
    }

    void PutBack(const LeftByAKill& left) const {
        Replace(File("preferences.db"), left.database);
        Replace(File("preferences.db-wal"), left.journal);
        fs::remove(File("preferences.db-shm"));
    }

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
    EXPECT_GE(crystals, saved - 1);
}

TEST_F(DamagedFiles, EmptiedPreferencesBringBackTheGuestAndTheGame) {
    const std::string guest = player->game.User()->id;
    for (const bool asAFreshDatabase : {false, true}) {
        player.reset();
        fs::remove(File("preferences.db-wal"));
        Replace(File("preferences.db"), "");
        if (asAFreshDatabase) {
            sqlite3* fresh = nullptr;
            sqlite3_open(File("preferences.db").c_str(), &fresh);
            sqlite3_exec(fresh, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT)", nullptr, nullptr, nullptr);
            sqlite3_close(fresh);
        }
        EXPECT_EQ(Start().Crystals(), 11) << "as a fresh database: " << asAFreshDatabase;
        EXPECT_EQ(player->game.User()->id, guest);
        EXPECT_THAT(player->game.TakeErrors(), IsEmpty());
    }
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Testing
