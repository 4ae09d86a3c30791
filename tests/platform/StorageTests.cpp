/*
 * Exercises the game's local storage: JSON text that must survive a round trip, a preferences
 * store on SQLite, and a tree-shaped database with read-only catalogue files beneath it. The
 * preferences tests write through one store, let it close, and open the same file again, so that
 * they check what is on disk and not what one object remembers. Some change the file with raw SQL
 * between two stores, which must happen while neither is open. The cloud tests share a fixture
 * whose database and catalogues lie in one temporary folder, and a second database on the same
 * file stands for another device.
 */
#include "engine/base/Errors.h"
#include "platform/JsonText.h"
#include "platform/local/LocalPreferences.h"
#include "platform/local/LocalRealtimeDatabase.h"
#include "platform/local/Outages.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

TEST(JsonText, KeepsMemberOrderAndTheDigitsOfNumbers) {
    const std::string text =
        R"({"z":1.30,"a":[1.0,-2,1e3,123456789012345678901234],"e":[],"o":{"z":{"z":0}},"s":"\"\n","n":null})";
    // The result must be equal byte for byte, so "z" stays ahead of "a", 1.30 keeps its last zero,
    // and the 24-digit integer, too large for 64 bits, is not rounded.
    EXPECT_EQ(JsonText::Write(JsonText::Parse(text)), text);
    EXPECT_EQ(JsonText::Write(JsonText::Parse(JsonText::WriteIndented(JsonText::Parse(text)))), text);
    // Refused are empty text, an unclosed object, two values in a row, nesting 100,000 deep, and a
    // repeated key at the top or inside other values. The lengths 12 and 2 are given because a
    // plain C string would end at the NUL.
    for (const std::string& bad :
         {std::string(), std::string("{"), std::string("1 2"), std::string(100'000, '[') + std::string(100'000, ']'),
          std::string(R"({"a":1,"a":1})"), std::string(R"([{"o":{"k":[],"k":null}}])"),
          // The library's reader takes a NUL byte for the end of the text.
          std::string("{\"a\":1}\0junk", 12), std::string("1\0", 2)})
        EXPECT_THROW(JsonText::Parse(bad), Engine::FormatError) << bad.substr(0, 10);
}

TEST(LocalPreferences, KeepsChangesAcrossRunsAndRefusesADamagedFile) {
    const Testing::TemporaryFolder folder;
    {
        // The inner scope closes this store before the second one opens the file.
        LocalPreferences first(folder.Path() / "p.db");
        first.SetString("text", "007");
        first.SetInt("int", -3);
        first.SetFloat("float", 0.1f);
        first.SetString("gone", "x");
        first.DeleteKey("gone");
    }
    const LocalPreferences second(folder.Path() / "p.db");
    EXPECT_EQ(second.GetString("text"), "007");
    EXPECT_EQ(second.GetInt("int"), -3);
    EXPECT_EQ(second.GetFloat("float"), 0.1f);
    // An entry of another type counts as absent: "float" holds 0.1, so the integer getter returns
    // the default of 9.
    EXPECT_EQ(second.GetInt("float", 9), 9);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_THROW(LocalPreferences(folder.Write("bad.db", std::string(500, 'x'))), Engine::Error);
}

TEST(LocalPreferences, ChangesMadeTogetherStayOrGoTogether) {
    const Testing::TemporaryFolder folder;
    {
        LocalPreferences preferences(folder.Path() / "p.db");
        preferences.SetString("claim", "open");
        // Groups nest, and the inner one's write stands because both groups end normally.
        preferences.Together([&] {
            preferences.SetString("claim", "taken");
            preferences.Together([&] { preferences.SetString("reward", "paid"); });
        });
        // The exception undoes the whole group and still reaches the caller, so "claim" is back at
        // "taken" and the deleted "reward" is there again.
        EXPECT_THROW(preferences.Together([&] {
            preferences.SetString("claim", "taken twice");
            preferences.DeleteKey("reward");
            throw Engine::Error("stopped half way");
        }),
                     Engine::Error);
        EXPECT_EQ(preferences.GetString("claim"), "taken");
        EXPECT_EQ(preferences.GetString("reward"), "paid");

        // An inner group that fails is taken back, even where the outer one goes on.
        preferences.Together([&] {
            preferences.SetString("claim", "taken again");
            try {
                preferences.Together([&] {
                    preferences.SetString("reward", "paid twice");
                    preferences.SetString("bonus", "paid");
                    throw Engine::Error("stopped half way");
                });
            } catch (const Engine::Error&) {
            }
        });
        // Only the inner group was undone. The outer one caught the exception and ended normally,
        // so its "taken again" is kept, as the reopened store shows below.
        EXPECT_EQ(preferences.GetString("reward"), "paid");
        EXPECT_FALSE(preferences.HasKey("bonus"));

        // A group of another store within leaves this one's group gathering.
        LocalPreferences other(folder.Path() / "other.db");
        EXPECT_THROW(preferences.Together([&] {
            other.Together([&] { other.SetString("elsewhere", "x"); });
            preferences.SetString("reward", "paid twice");
            throw Engine::Error("stopped half way");
        }),
                     Engine::Error);
        EXPECT_EQ(preferences.GetString("reward"), "paid");
        // The other store's group had already ended when the outer one failed, so its write stays.
        EXPECT_EQ(other.GetString("elsewhere"), "x");
    }
    const LocalPreferences reopened(folder.Path() / "p.db");
    EXPECT_EQ(reopened.GetString("claim"), "taken again");
    EXPECT_EQ(reopened.GetString("reward"), "paid");
    EXPECT_FALSE(reopened.HasKey("bonus"));
}

/// Runs SQL on a file while no store has it open, as a disk or an older version of the game would change it.
void Change(const std::filesystem::path& file, const char* sql) {
    sqlite3* database = nullptr;
    // A file that does not exist yet is created here, which lets a test build a database before
    // any store has seen it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST(LocalPreferences, AnEntryThatNoLongerMatchesItsChecksumIsDamagedUntilItIsWritten) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "p.db";
    {
        LocalPreferences preferences(file);
        preferences.SetString("gift", "step 1");
        preferences.SetString("list", "a;b");
        preferences.SetString("other", "x");
    }
    // A changed text, and a changed key.
    Change(file, "UPDATE preferences SET value = 'step 0' WHERE key = 'gift';"
                 "UPDATE preferences SET key = 'lisu' WHERE key = 'list'");
    {
        LocalPreferences preferences(file);
        // A damaged entry is hidden from the ordinary lookup, but its stored text can still be had
        // from FindDamaged.
        EXPECT_EQ(preferences.Find("gift"), std::nullopt);
        EXPECT_EQ(preferences.FindDamaged("gift"), "step 0");
        EXPECT_EQ(preferences.Find("lisu"), std::nullopt);
        // The value "a;b" is unchanged here and only the key differs, so the checksum has to cover
        // the key as well.
        EXPECT_EQ(preferences.FindDamaged("lisu"), "a;b");
        EXPECT_THAT(preferences.KeysStartingWith("lis"), ::testing::ElementsAre("lisu"));
        EXPECT_EQ(preferences.GetString("other"), "x");
        // Writing stores a fresh checksum and so ends the damage for this key. "lisu" is not
        // written, and is still damaged after reopening.
        preferences.SetString("gift", "step 2");
    }
    const LocalPreferences reopened(file);
    EXPECT_EQ(reopened.GetString("gift"), "step 2");
    EXPECT_EQ(reopened.FindDamaged("gift"), std::nullopt);
    EXPECT_EQ(reopened.FindDamaged("lisu"), "a;b");
}

TEST(LocalPreferences, EntriesKeptWithoutChecksumsAreTakenAsTheyAreOnceAndCheckedFromThenOn) {
    const Testing::TemporaryFolder folder;
    const auto file = folder.Path() / "p.db";
    Change(file, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT);"
                 "INSERT INTO preferences VALUES ('gift', 'step 1')");
    // The temporary store is gone by the end of this statement, so the file is closed before the
    // next change. Opening it has given the old entry a checksum, which is why "step 0" is then
    // found out.
    EXPECT_EQ(LocalPreferences(file).GetString("gift"), "step 1");
    Change(file, "UPDATE preferences SET value = 'step 0'");
    const LocalPreferences reopened(file);
    EXPECT_EQ(reopened.Find("gift"), std::nullopt);
    EXPECT_EQ(reopened.FindDamaged("gift"), "step 0");
}

class LocalCloud : public Testing::EngineTest {
protected:
    // The second argument is the folder where catalogues are looked up; the base class has already
    // made it when this member is built.
    LocalRealtimeDatabase cloud{data.Path() / "cloud.db", data.Path()};
};

TEST_F(LocalCloud, IsOneTreeHoweverItWasWritten) {
    // Each step works on what the one before left, and `tree` is all that then lies under "u".
    // Writing below "list/0" fills the empty list, writing null removes a node, and writing below
    // the plain value true replaces it with an object. "u/ab" begins with the text "u/a" but is no
    // child of it, so it must outlive both the replacing and the removal of "u/a".
    const struct {
        const char *path, *json, *tree;
    } steps[] = {
        {"u/a/save", R"({"p":1.30,"list":[]})", R"({"a":{"save":{"p":1.30,"list":[]}}})"},
        {"u/ab", "true", R"({"a":{"save":{"p":1.30,"list":[]}},"ab":true})"},
        {"u/a/save/list/0/k", "5", R"({"a":{"save":{"p":1.30,"list":[{"k":5}]}},"ab":true})"},
        {"u/a/save/p", "null", R"({"a":{"save":{"list":[{"k":5}]}},"ab":true})"},
        {"u/a", R"({"x":1})", R"({"a":{"x":1},"ab":true})"},
        {"u/ab/c", "2", R"({"a":{"x":1},"ab":{"c":2}})"},
        {"u/a", "null", R"({"ab":{"c":2}})"},
    };
    LocalRealtimeDatabase otherDevice(data.Path() / "cloud.db");
    for (const auto& [path, json, tree] : steps) {
        Await(cloud.Write(path, json));
        EXPECT_EQ(otherDevice.ReadNow("u"), tree) << path;
        // A removed path reads as no value, which is matched here with the "null" that was
        // written.
        EXPECT_EQ(Await(cloud.Read(path)).value_or("null"), json) << path;
    }
}

TEST_F(LocalCloud, CataloguesAnswerUntilOverwrittenAndPathsCannotLeaveTheirFolder) {
    data.Write("season_pass.json", R"({"days": 14})");
    EXPECT_EQ(cloud.ReadNow("season_pass/days"), "14");
    // The written value hides the catalogue file of the same name, so "days" goes from 14 to 7.
    cloud.WriteNow("season_pass", R"({"days":7})");
    EXPECT_EQ(cloud.ReadNow("season_pass/days"), "7");
    EXPECT_THROW(cloud.ReadNow("../season_pass"), Engine::ArgumentError);
}

TEST_F(LocalCloud, RefusedRequestsChangeNothing) {
    cloud.WriteNow("a", "1");
    EXPECT_THROW(Await(cloud.Write("a", "{")), Engine::FormatError);
    Outages::Set(Outages::Parse("cloud"), true);
    EXPECT_THROW(Await(cloud.Read("a")), Engine::Error);
    EXPECT_THROW(Await(cloud.Remove("a")), Engine::Error);
    Outages::Set(Outage::Cloud, false);
    // Neither the malformed write nor the removal during the outage has touched the value. The
    // outage has to be lifted first, since reads fail under it too.
    EXPECT_EQ(Await(cloud.Read("a")), "1");
}

} // namespace

} // namespace QuillmereGames::Fernhollow::Platform
