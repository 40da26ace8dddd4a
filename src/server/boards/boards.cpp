/*
 * Stores leaderboard records in SQLite and serves each board as cached JSON. `Put` clears the
 * board's cached listing, writes the record and trims the board to its cap; the next `Listing`
 * rebuilds the text. One mutex covers both, so a listing never shows a board between the write and
 * the trim.
 */
#include "server/boards/boards.h"

namespace server {

namespace {

constexpr int kGlobalCap = 5000;
constexpr int kRegionalCap = 1000;
constexpr int kRegions = 7;

}  // namespace

Boards::Boards(const std::filesystem::path& file) : database_(file) {
  database_.Verify();
  // With WAL and NORMAL a commit survives the death of the process, though a power cut may lose
  // the latest ones.
  database_.Execute(R"(
      PRAGMA journal_mode = WAL;
      PRAGMA synchronous = NORMAL;
      CREATE TABLE IF NOT EXISTS records (
        board TEXT NOT NULL, id TEXT NOT NULL, nama TEXT NOT NULL, pangkat INTEGER NOT NULL,
        UNIQUE (board, id)) STRICT;
      CREATE INDEX IF NOT EXISTS ranking ON records (board, pangkat DESC))");
  boards_["global"].cap = kGlobalCap;
  for (int region = 0; region < kRegions; ++region) {
    boards_[std::to_string(region)].cap = kRegionalCap;
  }
  // No boards are added after this, which lets `Has` read the map without the lock.
  for (const auto& [board, held] : boards_) DropTheUnlisted(board, held.cap);
}

void Boards::Put(const std::string& board, const Record& record) {
  const std::scoped_lock lock(mutex_);
  // Throws std::out_of_range for an unknown board, before anything is written.
  boards_.at(board).listing.reset();
  // The update keeps the row's rowid, so a returning player keeps his place among equals.
  auto put = database_.Prepare(R"(
      INSERT INTO records VALUES (?, ?, ?, ?)
      ON CONFLICT DO UPDATE SET nama = excluded.nama, pangkat = excluded.pangkat)");
  put.Run({board, record.id, record.nama, record.pangkat});
  DropTheUnlisted(board, boards_.at(board).cap);
}

// Rows below the cap could never be listed, so a flood of records costs no more than a full board.
void Boards::DropTheUnlisted(const std::string& board, int cap) {
  // LIMIT -1 means no limit: with a cap of 1000, everything from the 1001st row on goes. The order
  // must match the one in `Listing`, or listed rows would be deleted.
  auto drop = database_.Prepare(R"(
      DELETE FROM records WHERE rowid IN (
        SELECT rowid FROM records WHERE board = ?1 ORDER BY pangkat DESC, rowid LIMIT -1 OFFSET ?2))");
  drop.Run({board, cap});
}

std::shared_ptr<const std::string> Boards::Listing(const std::string& board) {
  const std::scoped_lock lock(mutex_);
  auto& [cap, listing] = boards_.at(board);
  // Callers share this text; a later `Put` drops only the board's own pointer, so theirs stays
  // valid.
  if (listing) return listing;

  auto rows = database_.Prepare(R"(
      SELECT json_object('id', id, 'nama', nama, 'pangkat', pangkat) FROM records
      WHERE board = ? ORDER BY pangkat DESC, rowid LIMIT ?)");
  rows.Bind({board, cap});
  std::string json = "[";
  while (rows.Next()) {
    if (json.size() > 1) json += ',';
    json += std::get<std::string_view>(rows.Column(0));
  }
  listing = std::make_shared<const std::string>(json + "]");
  return listing;
}

}  // namespace server
