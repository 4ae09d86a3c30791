/*
 * Serves a JSON tree addressed by slash-separated paths, with its subtrees kept as rows of an
 * SQLite table. Read and Write switch to a worker, fail during a cloud outage and otherwise pass
 * on to ReadNow and WriteNow, which share one connection under a mutex. A read puts the rows
 * around the node back into a tree and descends to the node, and asks the catalogue only when that
 * gives null. A write folds its value into the row above it, if there is one, or else replaces the
 * rows at and below its node.
 */
#include "platform/local/LocalRealtimeDatabase.h"

#include "engine/async/Waits.h"
#include "engine/base/Errors.h"
#include "platform/JsonText.h"
#include "platform/local/Outages.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

namespace QuillmereGames::Fernhollow::Platform {

namespace {

using Names = std::span<const std::string>;

/// A row's key is its path with a slash after each name, so that the keys under a node are those that begin with its
/// own.
struct Row {
    std::string key;
    Json value;
};

// Empty names are dropped, so `/a//b/` gives `a` and `b`, and an empty path gives no names, which
// means the root. Row keys are split here too.
std::vector<std::string> Split(const std::string& path) {
    if (path.find_first_of(".#$[];") != std::string::npos)
        throw Engine::ArgumentError("The path " + path + " holds one of . # $ [ ] ;");
    std::vector<std::string> names;
    std::istringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

// The closing slash keeps `/a/` from being taken for the start of `/ab/`. No names give `/`, with
// which every key begins.
std::string KeyOf(Names names) {
    std::string key = "/";
    for (const auto& name : names)
        key += name + "/";
    return key;
}

/// The element of an array that `name` numbers, or the member of an object.
Json* FindChild(Json& parent, const std::string& name) {
    // `contains` comes first because `[]` would add a missing member to the object.
    if (parent.is_object())
        return parent.contains(name) ? &parent[name] : nullptr;
    size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: `1x` parses as 1 but stops before its end, so it is no
    // index.
    const bool isIndex = error == std::errc() && end == name.data() + name.size();
    return parent.is_array() && isIndex && index < parent.size() ? &parent[index] : nullptr;
}

// The tree is taken by value so that the node found can be moved out of it. A name that leads
// nowhere gives null.
Json Descend(Json tree, Names names) {
    Json* node = &tree;
    for (const auto& name : names)
        if (node = FindChild(*node, name); !node)
            return nullptr;
    return std::move(*node);
}

/// An array keeps its elements as members named by their indexes; a plain value gives way.
void MakeObject(Json& node) {
    if (node.is_object())
        return;
    // `[10, 20]` becomes `{"0": 10, "1": 20}`. For a plain value the loop does not run, which
    // leaves an empty object.
    Json object = Json::object();
    for (size_t index = 0; node.is_array() && index < node.size(); ++index)
        object[std::to_string(index)] = std::move(node[index]);
    node = std::move(object);
}

// Walks down one name per call, making what is missing on the way, and puts the value at the end.
// A null value deletes.
void Replace(Json& node, Names names, Json value) {
    if (names.empty()) {
        node = std::move(value);
        return;
    }
    const std::string& name = names.front();
    Json* child = FindChild(node, name);
    // Deleting what is not there must not create the nodes that lead to it.
    if (!child && value.is_null())
        return;
    if (!child) {
        // In an array of two elements the name `2` appends, while `5` would leave a gap and so
        // turns the array into an object first.
        const bool appends = node.is_array() && name == std::to_string(node.size());
        if (!appends)
            MakeObject(node);
        child = appends ? &node.emplace_back() : &node[name];
    }
    Replace(*child, names.subspan(1), std::move(value));
    // Only an object drops the deleted child. An array keeps the null, so that the elements after
    // it keep their indexes.
    if (child->is_null() && node.is_object())
        node.erase(name);
}

/// The one row at or above the node, or else all those under it.
std::vector<Row> RowsAround(SQLite::Database& database, const std::string& key) {
    // `instr(...) = 1` tests for a prefix, in both directions: for `/a/b/` it finds `/a/` as well
    // as `/a/b/c/`. Unlike LIKE, it does not take an underscore in a name for a wildcard.
    SQLite::Statement query(database, "SELECT key, json FROM nodes WHERE instr(?1, key) = 1 OR instr(key, ?1) = 1 "
                                      "ORDER BY key");
    query.bind(1, key);
    std::vector<Row> rows;
    while (query.executeStep())
        rows.push_back({query.getColumn(0).getString(), JsonText::Parse(query.getColumn(1).getString())});
    return rows;
}

// Rows go in at their full paths from the root, so one above the node and several below it are
// treated alike. Reading `a` from the rows `/a/b/` = 1 and `/a/c/` = 2 gives `{"b": 1, "c": 2}`.
Json ReadStored(SQLite::Database& database, Names names) {
    Json tree;
    for (auto& row : RowsAround(database, KeyOf(names)))
        Replace(tree, Split(row.key), std::move(row.value));
    return Descend(std::move(tree), names);
}

// Keeps the rule that no row lies under another. The caller holds a transaction, since the old
// rows are gone before the new one is in.
void Store(SQLite::Database& database, Names names, Json value) {
    Row row{KeyOf(names), std::move(value)};
    SQLite::Statement above(database, "SELECT key, json FROM nodes WHERE instr(?1, key) = 1 AND key != ?1");
    above.bind(1, row.key);
    if (above.executeStep()) {
        Row outer{above.getColumn(0).getString(), JsonText::Parse(above.getColumn(1).getString())};
        // With a row `/a/` and a write to `a/b/c`, one name is skipped and the value goes to `b/c`
        // inside that row, which is then written back whole.
        Replace(outer.value, names.subspan(Split(outer.key).size()), std::move(row.value));
        row = std::move(outer);
    }
    // Ends the query, which stopped at its first row, before the table it reads is changed.
    above.reset();

    // Removes the row itself along with those below it, so the insert cannot meet its own key and
    // nothing of the old subtree remains.
    SQLite::Statement clear(database, "DELETE FROM nodes WHERE instr(key, ?) = 1");
    clear.bind(1, row.key);
    clear.exec();
    if (row.value.is_null())
        return;
    SQLite::Statement insert(database, "INSERT INTO nodes VALUES (?, ?)");
    insert.bind(1, row.key);
    insert.bind(2, JsonText::Write(row.value));
    insert.exec();
}

// The shortest path that has a file decides: for `offers_v3/offers/daily` it tries
// `offers_v3.json`, then `offers_v3/offers.json`, and looks up `daily` in the latter. The root has
// no file and gives null.
Json ReadCatalogue(std::filesystem::path place, Names names) {
    for (size_t depth = 0; depth < names.size(); ++depth) {
        place /= names[depth];
        if (std::ifstream stream{place.string() + ".json"}) {
            const std::string text(std::istreambuf_iterator<char>(stream), {});
            return Descend(JsonText::Parse(text), names.subspan(depth + 1));
        }
    }
    return nullptr;
}

void ThrowIfDown() {
    if (Outages::IsDown(Outage::Cloud))
        throw Engine::Error("The cloud database cannot be reached.");
}

} // namespace

LocalRealtimeDatabase::LocalRealtimeDatabase(std::filesystem::path file, std::filesystem::path catalogueFolder)
    : file(std::move(file)), catalogueFolder(std::move(catalogueFolder)) {}

// Defined here because the header only declares `SQLite::Database`, and the `unique_ptr` needs the
// full type to delete it.
LocalRealtimeDatabase::~LocalRealtimeDatabase() = default;

Engine::Task<std::optional<std::string>> LocalRealtimeDatabase::Read(std::string path) {
    co_await Engine::SwitchToWorker();
    ThrowIfDown();
    co_return ReadNow(path);
}

Engine::Task<> LocalRealtimeDatabase::Write(std::string path, std::string json) {
    co_await Engine::SwitchToWorker();
    ThrowIfDown();
    WriteNow(path, json);
}

std::optional<std::string> LocalRealtimeDatabase::ReadNow(const std::string& path) {
    const auto names = Split(path);
    const std::lock_guard lock(mutex);
    Json value = ReadStored(Database(), names);
    // The two sources are not merged: anything stored at or under the node hides the catalogue's
    // value for it, and deleting that brings the value back.
    if (value.is_null() && !catalogueFolder.empty())
        value = ReadCatalogue(catalogueFolder, names);
    return value.is_null() ? std::nullopt : std::optional(JsonText::Write(value));
}

void LocalRealtimeDatabase::WriteNow(const std::string& path, const std::string& json) {
    // The path and the JSON are checked before the lock and the transaction, so bad input touches
    // nothing.
    const auto names = Split(path);
    Json value = JsonText::Parse(json);
    const std::lock_guard lock(mutex);
    // Takes the write lock at the start, so that no other process can change the rows between the
    // look at the row above and its replacement. An exception before the commit rolls everything
    // back.
    SQLite::Transaction transaction(Database(), SQLite::TransactionBehavior::IMMEDIATE);
    Store(Database(), names, std::move(value));
    transaction.commit();
}

// Call it with the mutex held. If opening throws, the pointer stays empty and the next request
// tries again.
SQLite::Database& LocalRealtimeDatabase::Database() {
    if (!database)
        database = OpenSqliteFile(file, "CREATE TABLE IF NOT EXISTS nodes (key TEXT PRIMARY KEY, json TEXT NOT NULL)");
    return *database;
}

} // namespace QuillmereGames::Fernhollow::Platform
