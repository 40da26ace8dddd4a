#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace sql {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const std::string& what, bool damaged, bool busy = false)
      : runtime_error(what), damaged_(damaged), busy_(busy) {}

  // The file itself is at fault, not the disk or the folder, so trying again cannot help.
  bool Damaged() const { return damaged_; }
  // Another connection held a lock for longer than this one waits.
  bool Busy() const { return busy_; }

 private:
  bool damaged_;
  bool busy_;
};

// One SQLite file, for one thread at a time. Every failure is a DatabaseError.
class Database {
 public:
  enum class Access {
    ReadWrite,
    // Reads the main file alone and creates nothing beside it, so it works on a full disk.
    Snapshot,
  };
  using Cell = std::variant<std::monostate, int64_t, double, std::string_view>;

  // Must not outlive its database.
  class Statement {
   public:
    // Starts over with these parameters, in order.
    void Bind(std::initializer_list<Cell> parameters);
    // Binds and runs a statement that returns no rows.
    void Run(std::initializer_list<Cell> parameters);
    // Moves to a query's next row; false after the last.
    bool Next();
    // Text stays valid until the next row.
    Cell Column(int index) const;

   private:
    friend Database;
    explicit Statement(sqlite3_stmt* statement);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
  };

  explicit Database(const std::filesystem::path& file, Access access = Access::ReadWrite);

  void Execute(const char* text);
  Statement Prepare(const char* text);
  // Throws unless the whole file is sound. A file that fails is not written to on closing.
  void Verify();

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace sql
