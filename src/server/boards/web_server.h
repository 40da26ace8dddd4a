#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/log.h"

namespace server {

class Boards;
class HttpServer;

// Serves /board/global, /board/0 to /board/6 and /version on threads of its own while it lives.
class WebServer {
 public:
  struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = 0;  // 0 lets the system choose
    std::filesystem::path dataFolder;
    std::string version;
  };

  // `log` is called from the server's threads. Throws engine::Fatal.
  WebServer(const Options& options, const engine::Log& log);
  ~WebServer();

  uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<Boards> boards_;
  std::unique_ptr<HttpServer> http_;
  uint16_t port_;
};

}  // namespace server
