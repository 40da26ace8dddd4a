/*
 * Keeps every key in an in-memory map and mirrors it to one SQLite table. Setters alter the map
 * and note the key in `changed_`; Save then writes those keys, or the whole map when `rewriteAll_`
 * is set, in a single transaction. The constructor loads the file, and a failure there takes one
 * of two paths: `held_` stops all writing, while `fileUnusable_` has the file renamed before a new
 * one is made. A failed save drops the connection, and the next one opens it again.
 */
#include "engine/storage/preferences.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "sql/database.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using sql::Database;
using sql::DatabaseError;

// Counted from the start of LoadPatiently, which runs in the constructor and blocks its thread
// meanwhile.
constexpr auto kLockPatience = std::chrono::seconds(3);

fs::path WithSuffix(fs::path file, std::string_view suffix) { return file += suffix; }

// A cell that fits none of the three types gives nullopt, and ReadFrom then skips its row. That
// covers an integer outside int and a real beyond float's range, whose conversion would be
// undefined. A skipped row stays in the table until a save that rewrites everything.
std::optional<Preferences::Value> ToValue(const Database::Cell& cell) {
  if (auto* whole = std::get_if<int64_t>(&cell); whole && std::in_range<int>(*whole)) {
    return static_cast<int>(*whole);
  }
  if (auto* real = std::get_if<double>(&cell);
      real && std::abs(*real) <= std::numeric_limits<float>::max()) {
    return static_cast<float>(*real);
  }
  if (auto* text = std::get_if<std::string_view>(&cell)) return std::string(*text);
  return std::nullopt;
}

Database::Cell ToCell(const Preferences::Value& value) {
  return std::visit([](const auto& held) { return Database::Cell(held); }, value);
}

}  // namespace

Preferences::Preferences(const fs::path& folder, const Log& log) : log_(log) {
  // `file_` stays empty, which makes Save return true without touching the disk.
  if (folder.empty()) return;
  file_ = folder / kFileName;
  std::error_code ignored;
  if (!fs::exists(file_, ignored)) return;
  try {
    LoadPatiently();
  } catch (const std::runtime_error& error) {
    // The load may have failed after some rows were read.
    values_.clear();
    database_.reset();
    // Filesystem errors are runtime errors too. They give null here and so count as unreadable,
    // not as damaged.
    const auto* fault = dynamic_cast<const DatabaseError*>(&error);
    if (!fault || !fault->Damaged()) {
      held_ = true;
      log_.Error(fmt::format("The save {} cannot be read ({}); playing on without saving.",
                             file_.string(), error.what()));
      return;
    }
    log_.Error(
        fmt::format("The save {} is damaged ({}); starting anew.", file_.string(), error.what()));
    // The map is empty and no key is marked, so without `rewriteAll_` Save would return before
    // setting the file aside.
    fileUnusable_ = rewriteAll_ = true;
    Save();
  }
}

Preferences::~Preferences() { Save(); }

// Null for a missing key and for one of another type: a key set as the int 3 reads through
// GetFloat as the fallback.
template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<Preferences::Value> Preferences::Get(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

// SQLite stores NaN as NULL, and ToValue drops an infinity, so neither would survive a reload.
void Preferences::SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    Set(key, value);
  } else {
    Delete(key);
  }
}

// Setting an equal value marks nothing and so costs no write. The comparison includes the type:
// replacing the int 1 with the float 1 is a change.
void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  MarkChanged(key);
}

void Preferences::Delete(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  MarkChanged(key);
  values_.erase(found);
}

// `changed_` can stay as it is, because a full rewrite ignores it and Save clears it afterwards.
void Preferences::DeleteAll() {
  values_.clear();
  rewriteAll_ = true;
}

void Preferences::MarkChanged(std::string_view key) {
  if (!changed_.contains(key)) changed_.emplace(key);
}

bool Preferences::Save() {
  if (held_) {
    saveFault_ = "the save could not be read, so it is not written over";
    return false;
  }
  if (file_.empty() || (changed_.empty() && !rewriteAll_)) return true;
  try {
    // This must come before Connect, which would open the damaged file again. No connection is
    // open here, as wherever `fileUnusable_` is set `database_` has been reset.
    if (fileUnusable_) SetFileAside();
    if (!database_) Connect();
    WriteChanges();
    // Reached only after the commit, so a failed save forgets no change.
    changed_.clear();
    rewriteAll_ = false;
    saveFault_.clear();
    return true;
  } catch (const std::runtime_error& error) {
    saveFault_ = error.what();
    log_.Error(fmt::format("Could not save to {}: {}", file_.string(), error.what()));
    const auto* fault = dynamic_cast<const DatabaseError*>(&error);
    if (fault && fault->Damaged()) fileUnusable_ = true;
    // Closing rolls back. The next save may meet a new file, so it writes every key.
    database_.reset();
    rewriteAll_ = true;
    return false;
  }
}

// As long as another program holds the lock, for a few seconds at most.
void Preferences::LoadPatiently() {
  // The time is checked only after a failed try, so there is at least one. With 50 ms between
  // tries, about 60 fit into the three seconds.
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  while (true) {
    try {
      return Load();
    } catch (const DatabaseError& error) {
      if (!error.Busy() || std::chrono::steady_clock::now() >= giveUp) throw;
    }
    // ReadFrom does not replace keys it already finds, so rows from a failed try would hide newer
    // values.
    values_.clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Preferences::Load() {
  // A journal with content can hold commits that have not reached the main file, so the main file
  // alone may be out of date.
  const fs::path journal = WithSuffix(file_, "-wal");
  const bool journalHoldsSaves = fs::exists(journal) && !fs::is_empty(journal);
  // SQLite would take these for a new file and write over them.
  if (const auto size = fs::file_size(file_); size == 1 || (size == 0 && journalHoldsSaves)) {
    throw DatabaseError("it is cut short", true);
  }
  try {
    Connect();
    ReadFrom(*database_);
  } catch (const DatabaseError& error) {
    // `database_` stays empty even when the snapshot below is read, so the next Save with
    // something to write tries Connect again.
    database_.reset();
    // Another program may be writing: the main file alone could be half of its work.
    if (error.Damaged() || error.Busy() || journalHoldsSaves) throw;
    // On a full or read-only disk the main file can still be read.
    Database snapshot(file_, Database::Access::Snapshot);
    ReadFrom(snapshot);
  }
}

void Preferences::ReadFrom(Database& database) {
  Database::Statement rows = database.Prepare("SELECT key, value FROM preferences");
  while (rows.Next()) {
    // Kept in a variable because `key` points into it.
    const Database::Cell cell = rows.Column(0);
    const auto* key = std::get_if<std::string_view>(&cell);
    std::optional<Value> value = ToValue(rows.Column(1));
    if (key && value) values_.emplace(*key, std::move(*value));
  }
}

// The value column declares no type, so SQLite keeps integers, reals and text as they are given
// and each key comes back with its own type.
void Preferences::Connect() {
  fs::create_directories(file_.parent_path());
  auto database = std::make_unique<Database>(file_);
  database->Verify();
  // A commit to the journal survives a kill without waiting for the disk, so it fits in a frame.
  database->Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // Assigned last: if a step above throws, `database_` stays empty and a later Save starts over.
  database_ = std::move(database);
}

void Preferences::SetFileAside() {
  fs::path aside;
  // Takes the first free number: with preferences.db.damaged-1 present, the next is
  // preferences.db.damaged-2.
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = WithSuffix(file_, fmt::format(".damaged-{}", n));
  }
  // The main file moves last. If a rename fails, its numbered name is still free, so the next try
  // picks the same number and the pieces end up together.
  for (const char* suffix : {"-shm", "-wal", ""}) {
    const fs::path piece = WithSuffix(file_, suffix);
    if (fs::exists(piece)) fs::rename(piece, WithSuffix(aside, suffix));
  }
  fileUnusable_ = false;
  log_.Error(fmt::format("The old save is kept as {}.", aside.string()));
}

void Preferences::WriteChanges() {
  Database::Statement put = database_->Prepare("REPLACE INTO preferences VALUES (?, ?)");
  // Takes the write lock at once, so a lock held elsewhere shows before any row is touched. A
  // throw before COMMIT leaves the transaction open, and Save ends it by closing the connection.
  database_->Execute("BEGIN IMMEDIATE");
  if (rewriteAll_) {
    database_->Execute("DELETE FROM preferences");
    for (const auto& [key, value] : values_) put.Run({key, ToCell(value)});
  } else {
    for (const std::string& key : changed_) {
      // A marked key that is no longer in the map was deleted. One set and deleted between two
      // saves ends here as well, and deleting its absent row does no harm.
      if (const auto found = values_.find(key); found != values_.end()) {
        put.Run({key, ToCell(found->second)});
      } else {
        database_->Prepare("DELETE FROM preferences WHERE key = ?").Run({key});
      }
    }
  }
  database_->Execute("COMMIT");
}

}  // namespace engine
