#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/boards/crowd.h"

namespace server {

class Boards;
class HttpServer;

struct WebServerOptions {
  std::string bind = "127.0.0.1";
  uint16_t port = 0;  // 0 takes any free one
  std::filesystem::path dataFolder;
  std::string version;
  CrowdLimits clients;
  // Records one address may post to the boards in a minute, all at once or spread out.
  double postsPerMinute = 60;
  // Called on the server's threads, for each request that fails through no fault of its own.
  std::function<void(std::string_view)> log = [](std::string_view) {};
};

// Serves /board/global, /board/0 to /board/6 and /version on threads of its own while it lives.
class WebServer {
 public:
  // Throws `std::runtime_error` when the boards cannot be opened or the address cannot be bound.
  explicit WebServer(const WebServerOptions& options);
  ~WebServer();

  uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<Boards> boards_;
  std::unique_ptr<Allowance> posts_;
  std::unique_ptr<HttpServer> http_;
  uint16_t port_;
};

}  // namespace server
