#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "server/boards/crowd.h"

namespace server {

// httplib's parser and router on connections of our own. Its time-outs are per read and its
// threads are few, so a handful of slow clients could hold them all. Here each connection has a
// thread, one request, a deadline and a budget of bytes, and one address cannot fill the crowd.
class HttpServer : public httplib::Server {
 public:
  // A request that claims a longer body than `longestBody` is answered without reading it and cut.
  HttpServer(const CrowdLimits& limits, size_t longestBody)
      : limits_(limits), longestBody_(longestBody) {}
  ~HttpServer() override;

  // Serves in the background once the routes are set. Returns the port, which the system picks
  // when given 0. Throws std::runtime_error.
  uint16_t Start(const std::string& address, uint16_t port);

 private:
  void AcceptClients(std::stop_token stop);
  void Serve(int socket, const std::string& address);

  const CrowdLimits limits_;
  const size_t longestBody_;
  std::jthread acceptor_;
};

// The body's length as the request claims it, 0 when it claims none; nothing when the claim is not
// one plain number.
std::optional<uint64_t> ClaimedLength(const httplib::Request& request);

}  // namespace server
