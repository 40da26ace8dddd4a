#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/log.h"

namespace sql {
class Database;
}

namespace engine {

// The player's saved keys. Reads and writes work in memory; Save puts them on disk, all or nothing.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  static constexpr const char* kFileName = "preferences.db";

  // An empty `folder` keeps everything in memory. A store that SQLite finds damaged is set aside
  // under another name, never overwritten, and this one starts empty. One that another program
  // holds for more than a few seconds, or that cannot be read for another reason, is left as it is:
  // this one starts empty and writes nothing.
  Preferences(const std::filesystem::path& folder, const Log& log);
  // Saves.
  ~Preferences();

  // A key that is missing or holds another type reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<Value> Get(std::string_view key) const;
  bool Has(std::string_view key) const { return values_.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  // A value that is not finite deletes the key.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void Delete(std::string_view key);
  void DeleteAll();

  // A save that fails is logged and returns false; the next one makes up for it.
  bool Save();
  // Why the last save failed; empty after one that succeeded.
  const std::string& SaveFault() const { return saveFault_; }
  // The store on disk could not be read, though it is not damaged, so nothing is written to it.
  bool Held() const { return held_; }

 private:
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void MarkChanged(std::string_view key);

  void LoadPatiently();
  void Load();
  void ReadFrom(sql::Database& database);
  void Connect();
  void SetFileAside();
  void WriteChanges();

  std::filesystem::path file_;
  Log log_;
  std::unique_ptr<sql::Database> database_;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> changed_;
  bool rewriteAll_ = false;
  bool fileUnusable_ = false;
  bool held_ = false;
  std::string saveFault_;
};

}  // namespace engine
