#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "app/launch.h"
#include "support/site.h"

namespace support {

// Stands in for the boards and version pages: answers a GET with the text set for its path, or with
// 404, and keeps what is posted.
class FakeWeb {
 public:
  FakeWeb() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex_);
      if (pages_.contains(request.path)) {
        response.body = pages_[request.path];
      } else {
        response.status = 404;
      }
    });
    server_.Post(".*", [this](const httplib::Request& request, httplib::Response&) {
      const std::scoped_lock lock(mutex_);
      posted_[request.path].push_back(request.body);
    });
    // Otherwise stopping waits for the game's idle connections.
    server_.set_keep_alive_max_count(1);
    site_.emplace(server_);
  }

  void Serve(const std::string& path, std::string text) {
    const std::scoped_lock lock(mutex_);
    pages_[path] = std::move(text);
  }

  std::vector<std::string> Posted(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    return posted_[path];
  }

  // A game that talks to this site, and whose frames wait for its answers.
  app::Launch Launch() const {
    app::Launch launch{.patience = std::chrono::seconds(10)};
    launch.settings.PointAt(site_->Address());
    return launch;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  std::map<std::string, std::vector<std::string>> posted_;
  httplib::Server server_;
  std::optional<Site> site_;
};

// A board of so many players, all with the same points.
inline std::string BoardOf(int players, int points) {
  std::string json = "[";
  for (int i = 0; i < players; ++i) {
    json += fmt::format(R"({}{{"id":"{:036}","nama":"Jagoan {}","pangkat":{}}})", i ? "," : "", i,
                        i, points);
  }
  return json + "]";
}

}  // namespace support
