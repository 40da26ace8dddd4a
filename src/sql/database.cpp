/*
 * Wraps SQLite's C interface so that a failed open, prepare, bind or step becomes a DatabaseError
 * that tells a damaged file from a locked one. A Database owns the connection and hands out
 * statements, which are bound, stepped and then read column by column. Text read from a row points
 * into SQLite's own memory, so it must be used before the next step or bind.
 */
#include "sql/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace sql {

namespace {

constexpr int kLockPatienceMs = 250;

void Check(sqlite3* connection, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are fixed, so a plain error means that the file holds other tables.
  const bool damaged =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  const bool busy = result == SQLITE_BUSY || result == SQLITE_LOCKED;
  throw DatabaseError(sqlite3_errmsg(connection), damaged, busy);
}

// Escapes every byte, so that `?`, `#` or `%` in a path is not read as URI syntax: `a?` becomes
// `file:%61%3f`.
std::string Uri(const std::filesystem::path& file, Database::Access access) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) uri += fmt::format("%{:02x}", c);
  return access == Database::Access::Snapshot ? uri + "?immutable=1" : uri;
}

int BindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell) {
  if (auto* whole = std::get_if<int64_t>(&cell)) {
    return sqlite3_bind_int64(statement, index, *whole);
  }
  if (auto* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, index, *real);
  if (auto* text = std::get_if<std::string_view>(&cell)) {
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of empty
    // text.
    return sqlite3_bind_text64(statement, index, text->empty() ? "" : text->data(), text->size(),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

}  // namespace

Database::Statement::Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

void Database::Statement::Bind(std::initializer_list<Cell> parameters) {
  sqlite3_stmt* statement = statement_.get();
  // SQLite refuses to bind a statement that is midway through its rows. Old values survive the
  // reset, so a shorter list leaves the later parameters as they were.
  sqlite3_reset(statement);
  int index = 1;
  for (const Cell& cell : parameters) {
    Check(sqlite3_db_handle(statement), BindCell(statement, index++, cell));
  }
}

void Database::Statement::Run(std::initializer_list<Cell> parameters) {
  Bind(parameters);
  Next();
}

bool Database::Statement::Next() {
  const int result = sqlite3_step(statement_.get());
  Check(sqlite3_db_handle(statement_.get()), result);
  // Check has thrown on all else, so false means done; one more call would run the query again.
  return result == SQLITE_ROW;
}

Database::Cell Database::Statement::Column(int index) const {
  sqlite3_stmt* statement = statement_.get();
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return int64_t{sqlite3_column_int64(statement, index)};
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      // Fetched before its length, since this call may convert the text to UTF-8 and change its
      // size.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string_view(text, sqlite3_column_bytes(statement, index));
    }
    default: return {};
  }
}

Database::Database(const std::filesystem::path& file, Access access)
    : connection_(nullptr, sqlite3_close_v2) {
  const int mode = access == Access::Snapshot ? SQLITE_OPEN_READONLY
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(Uri(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
  // Owned before the check, because SQLite usually hands back a connection to close even when
  // opening fails.
  connection_.reset(connection);
  Check(connection, result);
  sqlite3_busy_timeout(connection, kLockPatienceMs);
}

void Database::Execute(const char* text) {
  Check(connection_.get(), sqlite3_exec(connection_.get(), text, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* text) {
  sqlite3_stmt* statement = nullptr;
  Check(connection_.get(), sqlite3_prepare_v2(connection_.get(), text, -1, &statement, nullptr));
  return Statement(statement);
}

void Database::Verify() {
  // Closing the last connection normally copies the write-ahead log into the main file. Any throw
  // below leaves that switched off.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Statement check = Prepare("PRAGMA integrity_check(1)");
  if (!check.Next() || check.Column(0) != Cell("ok")) {
    throw DatabaseError("its pages are inconsistent", true);
  }
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

}  // namespace sql
