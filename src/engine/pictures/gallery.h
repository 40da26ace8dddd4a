#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/core/service.h"
#include "engine/pictures/picture.h"
#include "engine/web/pending.h"

namespace engine {

// The folder that the desktop keeps for pictures, or else the home folder.
std::filesystem::path UserPicturesFolder();

// Reads the user's folders and pictures on a thread of its own, so that no frame waits for a disk
// or a decoder.
class Gallery : public Service {
 public:
  struct Entry {
    std::filesystem::path path;
    bool isFolder;
  };
  using Listing = std::vector<Entry>;

  // `patience` is as in Mailbox.
  explicit Gallery(std::filesystem::path startFolder, std::chrono::milliseconds patience = {})
      : startFolder_(std::move(startFolder)), listings_(patience), pictures_(patience) {}

  const std::filesystem::path& startFolder() const { return startFolder_; }

  // Its folders, then its PNG and JPEG files that pass a filter such as "image/*" or "image/png",
  // each by name and without hidden ones. A folder that cannot be read is empty.
  [[nodiscard]] Pending<Listing> List(std::filesystem::path folder, std::string mimeFilter);
  // As LoadPicture. The answer is null when that gives nothing.
  [[nodiscard]] Pending<SharedPicture> Load(std::filesystem::path file, int longestSide);

  void Poll() override;

 private:
  template <class T, class Work>
  Pending<T> Queue(Mailbox<T>& mailbox, Work work);
  void RunJobs(std::stop_token stop);

  std::filesystem::path startFolder_;
  Mailbox<Listing> listings_;
  Mailbox<SharedPicture> pictures_;
  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::function<void()>> jobs_;
  // Begun by the first job. Last, so that it ends before what it uses.
  std::jthread worker_;
};

}  // namespace engine
