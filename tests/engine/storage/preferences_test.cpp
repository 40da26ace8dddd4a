/*
 * Checks that stored values survive quits, kills, damaged files, a full disk and a store locked by
 * another connection. Stores are opened on one temporary folder, and each writes its pending
 * changes when destroyed, so a scope or a temporary stands for one run of the program. FullDisk
 * and LockHolder impose their condition for as long as they live, and errors collects what the
 * stores log.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <climits>
#include <cmath>
#include <condition_variable>
#include <future>
#include <thread>

#include "sql/database.h"
#include "support/captured_log.h"
#include "support/kill_midway.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// While it lives no file can be written to, as on a full disk; unlike permissions, this binds root.
class FullDisk {
 public:
  // By default SIGXFSZ ends the process when a write passes the size limit. Once it is ignored,
  // the write fails with an error instead.
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to zero. The hard one stays, since an unprivileged process could
    // not raise it again.
    const rlimit nothing{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  ~FullDisk() {
    // The limit is lifted before the signal handler returns, so no write can meet the limit with
    // the default action in place.
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_;
};

class PreferencesTest : public testing::Test, protected support::CapturedLog {
 protected:
  Preferences Open() { return Preferences(folder.Path(), log); }

  support::TempFolder folder;
  const std::string fileName = Preferences::kFileName;
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesAcrossANormalQuit) {
  // The s suffix keeps the bytes after the embedded zero, where a plain literal would be cut off.
  const std::string odd = "'); DROP TABLE preferences; \0\xff"s;
  {
    Preferences store = Open();
    store.SetInt("int", INT_MIN);
    store.SetFloat("float", 2);
    store.SetString("digits", "007");
    store.SetString("empty", "");
    store.SetString(odd, odd);
    store.SetInt("deleted", 1);
    store.Save();
    // Deleted after the last Save, so only the write at destruction can carry this to the file.
    store.Delete("deleted");
  }
  const Preferences store = Open();
  EXPECT_EQ(store.GetInt("int"), INT_MIN);
  EXPECT_EQ(store.GetFloat("float"), 2);
  EXPECT_EQ(store.GetString("digits"), "007");
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_EQ(store.GetString(odd), odd);
  EXPECT_FALSE(store.Has("deleted"));
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, DeleteAllKeepsOnlyLaterWrites) {
  // The temporary store is destroyed at the end of this statement, which writes the value to the
  // file.
  Open().SetInt("old", 1);
  {
    Preferences store = Open();
    store.DeleteAll();
    store.SetInt("new", 2);
  }
  EXPECT_FALSE(Open().Has("old"));
  EXPECT_EQ(Open().GetInt("new"), 2);
}

TEST_F(PreferencesTest, UnusableValuesReadAsTheFallback) {
  Open().SetString("text", "5");
  // Rows are written straight into the table to get values the setters cannot produce: 2147483648
  // is one more than an int holds, 1e300 is too large for a float, and 9e999 becomes infinity.
  sql::Database(folder.Path() / fileName).Execute(R"(INSERT INTO preferences VALUES
      ('wide', 2147483648), ('huge', 1e300), ('infinite', 9e999), ('blob', x'01'))");
  Preferences store = Open();
  store.SetFloat("nan", NAN);
  for (const char* key : {"text", "wide", "huge", "infinite", "blob", "nan"}) {
    EXPECT_EQ(store.GetInt(key, 7), 7) << key;
    EXPECT_EQ(store.GetFloat(key, 7), 7) << key;
  }
}

TEST_F(PreferencesTest, AKillLeavesTheLastSaveWhole) {
  constexpr int kKeys = 40;
  for (int round = 1; round <= 12; ++round) {
    std::optional<Preferences> childStore;
    const int saved = support::KillMidway(round * 7, [&](int n) {
      // Opened on the first call, not before KillMidway, so that the connection belongs to the
      // child; SQLite connections must not be carried across a fork.
      if (!childStore) childStore.emplace(folder.Path(), log);
      // Every third save wipes the store first, so a kill that separated the wipe from the new
      // values would show up as missing keys.
      if (n % 3 == 0) childStore->DeleteAll();
      // The 40 keys alone take 12,780 bytes, so one save touches several pages of the file and can
      // be interrupted between them.
      for (int key = 0; key < kKeys; ++key) childStore->SetInt(std::string(300 + key, 'k'), n);
      childStore->Save();
    });
    ASSERT_GT(saved, 0);
    const Preferences store = Open();
    const int found = store.GetInt(std::string(300, 'k'));
    // The kill may come after a save is complete but before it is counted, so one more than the
    // count is also right.
    EXPECT_THAT(found, testing::AnyOf(saved, saved + 1));
    for (int key = 0; key < kKeys; ++key)
      ASSERT_EQ(store.GetInt(std::string(300 + key, 'k')), found);
  }
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(PreferencesTest, EachDamagedStoreIsSetAsideUntouched) {
  {
    Preferences store = Open();
    for (int key = 0; key < 2000; ++key) store.SetInt(std::to_string(key), 1);
  }
  const std::string sound = folder.Read(fileName);
  // In turn: no database at all, a single byte, a file cut in half, and a sound file whose fourth
  // page of 4096 bytes is overwritten, which leaves its header intact.
  const std::vector<std::string> damaged = {
      "not a database", "x", sound.substr(0, sound.size() / 2),
      std::string(sound).replace(3 * 4096, 4096, 4096, '\xaa')};
  for (const std::string& bytes : damaged) {
    folder.Write(fileName, bytes);
    errors.clear();
    {
      Preferences store = Open();
      EXPECT_FALSE(errors.empty());
      EXPECT_FALSE(store.Has("0"));
      store.SetInt("fresh", 1);
    }
    EXPECT_EQ(Open().GetInt("fresh"), 1);
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    // Each damaged file gets the next number, from 1 to 4, and must hold exactly the bytes that
    // were found.
    EXPECT_TRUE(folder.Read(fileName + ".damaged-" + std::to_string(i + 1)) == damaged[i]) << i;
  }
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndMadeUpByTheNext) {
  Preferences store = Open();
  store.SetInt("coins", 1);
  store.Save();
  store.SetInt("coins", 2);
  // The temporary FullDisk lives until the whole expression ends, so it is still in force while
  // Save runs.
  EXPECT_FALSE((FullDisk(), store.Save()));
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Open().GetInt("coins"), 1);
  // Nothing was set since the failure, so Save must still remember the unwritten 2.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Open().GetInt("coins"), 2);
}

TEST_F(PreferencesTest, AFullDiskAtTheStartIsNotMistakenForDamage) {
  Open().SetInt("coins", 500);
  std::optional<FullDisk> fullDisk(std::in_place);
  Preferences store = Open();
  // The disk is full only while the store opens. Reading 500 afterwards shows that the file was
  // neither set aside nor replaced.
  fullDisk.reset();
  EXPECT_EQ(store.GetInt("coins"), 500);
  store.SetInt("diamonds", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Open().GetInt("coins"), 500);
}

// Another program's connection that takes the store for itself, as SQLite's exclusive mode does,
// and lets go after `holding`.
class LockHolder {
 public:
  LockHolder(const std::filesystem::path& file, std::chrono::milliseconds holding) {
    std::promise<void> locked;
    holder_ = std::jthread([&file, holding, &locked](std::stop_token stop) {
      sql::Database other(file);
      other.Execute(
          "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
          "REPLACE INTO preferences VALUES ('other', 1)");
      locked.set_value();
      std::mutex mutex;
      std::unique_lock lock(mutex);
      // The predicate is always false, so the wait ends only when the time is up or a stop is
      // requested. The jthread's destructor requests one, so a holder of 20 seconds does not delay
      // the end of its scope.
      std::condition_variable_any().wait_for(lock, stop, holding, [] { return false; });
    });
    // Returns only once the lock is held, which also keeps the caller's path alive while the
    // thread opens it.
    locked.get_future().wait();
  }

 private:
  std::jthread holder_;
};

TEST_F(PreferencesTest, AStoreHeldByAnotherProgramIsAwaitedAndNeverSetAside) {
  for (int coins : {500, 600}) {
    Preferences store = Open();
    store.SetInt("coins", coins);
  }
  {
    const LockHolder briefly(folder.Path() / fileName, std::chrono::milliseconds(800));
    const Preferences store = Open();
    EXPECT_FALSE(store.Held());
    EXPECT_EQ(store.GetInt("coins"), 600);
  }
  {
    const LockHolder stubborn(folder.Path() / fileName, std::chrono::seconds(20));
    // Declared after the holder and so destroyed before it: the write at destruction meets the
    // lock too, and the 0 set below never replaces 600.
    Preferences store = Open();
    EXPECT_TRUE(store.Held());
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("locked")));
    EXPECT_FALSE(store.Has("coins"));
    store.SetInt("coins", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.SaveFault(), testing::Not(testing::IsEmpty()));
  }
  const Preferences store = Open();
  EXPECT_EQ(store.GetInt("coins"), 600);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / (fileName + ".damaged-1")));
}

TEST_F(PreferencesTest, WorksInMemoryUntilItsFolderCanBeMade) {
  // A plain file stands where a parent folder is needed, so the store's folder cannot be made
  // until it is removed.
  const auto obstacle = folder.Write("obstacle", "");
  // The characters ?, # and % have a meaning in SQLite's URI file names, but here they must be
  // taken as part of the path.
  Preferences store(obstacle / "data ?#%", log);
  store.SetInt("coins", 5);
  EXPECT_FALSE(store.Save());
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(Preferences(obstacle / "data ?#%", log).GetInt("coins"), 5);
}

}  // namespace
}  // namespace engine
