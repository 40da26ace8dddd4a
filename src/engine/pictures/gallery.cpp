/*
 * Runs folder listings and picture decoding on one worker thread and passes the results back
 * through mailboxes. List and Load wrap their work in a closure, Queue ties it to a reply and
 * appends it to jobs_, RunJobs takes the jobs in order, and Poll has the mailboxes deliver. The
 * mutex guards jobs_ alone, and the closures hold copies of their arguments.
 */
#include "engine/pictures/gallery.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path FromEnvironment(const char* name, const fs::path& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

// From a line such as XDG_PICTURES_DIR="$HOME/Gambar".
fs::path ConfiguredPicturesFolder(const fs::path& home) {
  constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
  constexpr std::string_view kHome = "$HOME/";
  std::ifstream config(FromEnvironment("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs");
  for (std::string line; std::getline(config, line);) {
    if (!line.starts_with(kStart)) continue;
    // The last quote ends the value. If the closing one is missing, rfind finds the opening one,
    // the count wraps round to the largest size_t, and the rest of the line is taken.
    const std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
    // The slash is cut off along with $HOME, because joining an absolute path to home would
    // discard home.
    return folder.starts_with(kHome) ? home / folder.substr(kHome.size()) : fs::path(folder);
  }
  return home / "Pictures";
}

bool PassesFilter(const fs::path& file, std::string_view filter) {
  constexpr std::pair<const char*, std::string_view> kTypes[] = {
      {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}};
  return std::ranges::any_of(kTypes, [&](const auto& type) {
    return strcasecmp(file.extension().c_str(), type.first) == 0 &&
           type.second.starts_with(filter.substr(0, filter.find('*')));
  });
}

Gallery::Listing ReadFolder(const fs::path& folder, std::string_view mimeFilter) {
  Gallery::Listing listing;
  std::error_code ignored;
  // With an error code, a folder that fails to open yields the end iterator at once instead of
  // throwing.
  for (fs::directory_iterator each(folder, ignored), end; each != end; each.increment(ignored)) {
    if (each->path().filename().native().starts_with('.')) continue;
    const bool isFolder = each->is_directory(ignored);
    if (isFolder || PassesFilter(*each, mimeFilter)) listing.push_back({*each, isFolder});
  }
  std::ranges::sort(listing, [](const Gallery::Entry& a, const Gallery::Entry& b) {
    return a.isFolder != b.isFolder ? a.isFolder : strcasecmp(a.path.c_str(), b.path.c_str()) < 0;
  });
  return listing;
}

}  // namespace

fs::path UserPicturesFolder() {
  const fs::path home = FromEnvironment("HOME", "/");
  const fs::path pictures = ConfiguredPicturesFolder(home);
  std::error_code ignored;
  // Links are resolved. If that fails, the path comes back empty.
  return fs::canonical(fs::is_directory(pictures, ignored) ? pictures : home, ignored);
}

template <class T, class Work>
Pending<T> Gallery::Queue(Mailbox<T>& mailbox, Work work) {
  auto [pending, reply] = mailbox.Expect();
  // Checked outside the lock, so Queue must be called from one thread only.
  if (!worker_.joinable()) worker_ = std::jthread(std::bind_front(&Gallery::RunJobs, this));
  const std::lock_guard lock(mutex_);
  // std::function needs a closure that can be copied, and a shared_ptr can be, even around a reply
  // that can only be moved.
  jobs_.push_back([work, reply = std::make_shared<decltype(reply)>(std::move(reply))] {
    // Cancelling spares only work that has not begun, as this is asked once, when the job's turn
    // comes.
    if (!reply->Cancelled()) reply->promise.set_value(work());
  });
  queued_.notify_one();
  return pending;
}

void Gallery::RunJobs(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // On a stop the wait still returns true if jobs remain, so the second test is what abandons
  // them.
  while (queued_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while the job runs, or Queue would block its caller for a whole decode.
    lock.unlock();
    job();
    lock.lock();
  }
}

Pending<Gallery::Listing> Gallery::List(fs::path folder, std::string mimeFilter) {
  return Queue(listings_, [=] { return ReadFolder(folder, mimeFilter); });
}

Pending<SharedPicture> Gallery::Load(fs::path file, int longestSide) {
  return Queue(pictures_, [=] {
    std::optional<Picture> picture = LoadPicture(file, longestSide);
    return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
  });
}

void Gallery::Poll() {
  listings_.Deliver();
  pictures_.Deliver();
}

}  // namespace engine
