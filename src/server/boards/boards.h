#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/boards/record.h"
#include "sql/database.h"

namespace server {

// The leaderboards "global" and "0" to "6", for any number of threads.
// A fault of the disk is an sql::DatabaseError.
class Boards {
 public:
  static constexpr const char* kFileName = "boards.db";

  explicit Boards(const std::filesystem::path& file);

  bool Has(std::string_view board) const { return boards_.contains(board); }
  // Replaces the board's record with the same id. Once it returns, the record survives a kill, if
  // it is among those the board lists; the rest are dropped.
  void Put(const std::string& board, const Record& record);
  // A JSON array of the best records, as many as the board's cap. Of equals, the one who joined
  // the board first leads.
  std::shared_ptr<const std::string> Listing(const std::string& board);

 private:
  struct Board {
    int cap;
    std::shared_ptr<const std::string> listing;  // empty until fetched, and after a change
  };

  void DropTheUnlisted(const std::string& board, int cap);

  std::mutex mutex_;
  sql::Database database_;
  std::map<std::string, Board, std::less<>> boards_;
};

}  // namespace server
