#pragma once

#include <httplib.h>

#include <cstdint>
#include <string>
#include <thread>

namespace server {

// httplib's parser and router on connections of our own. Its time-outs are per read and its
// threads are few, so a handful of slow clients could hold them all. Here each connection has a
// thread, one request, a deadline and a budget of bytes, and the oldest makes way in a crowd.
class HttpServer : public httplib::Server {
 public:
  ~HttpServer() override;

  // Serves in the background once the routes are set. Returns the port, which the system picks
  // when given 0. Throws std::runtime_error.
  uint16_t Start(const std::string& address, uint16_t port);

 private:
  void AcceptClients(std::stop_token stop);
  void Serve(int socket);

  std::jthread acceptor_;
};

}  // namespace server
