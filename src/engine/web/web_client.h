#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/web/pending.h"

namespace engine {

enum class WebResult {
  Success,
  ConnectionError,  // bad address, no answer, a bad certificate, or out of time
  ProtocolError,    // a status other than 2xx
  DataError,        // a body that is too large or cannot be decoded
};

struct WebResponse {
  WebResult result = WebResult::ConnectionError;
  std::string text;   // on success
  std::string error;  // otherwise

  bool Ok() const { return result == WebResult::Success; }
};

// As much of a text from the web as belongs in a log, without its control characters.
std::string Excerpt(std::string_view text);

using WebRequest = Pending<WebResponse>;

struct WebOptions {
  std::chrono::milliseconds timeLimit{10'000};
  // Of the body after decompression.
  size_t sizeLimit = 8 << 20;
  // How long Poll may wait for a new request. Zero never holds up a frame; a scripted run, whose
  // frames outrun any network, sets it so that quick answers always land on the same frame.
  std::chrono::milliseconds patience{0};
};

// Speaks http and https only, and checks certificates.
class WebClient : public Service {
 public:
  explicit WebClient(const WebOptions& options = {});
  ~WebClient() override;

  [[nodiscard]] WebRequest Get(std::string_view url);
  [[nodiscard]] WebRequest Post(std::string_view url, std::string_view body,
                                std::string_view contentType);

  void Poll() override { mailbox_.Deliver(); }

 private:
  struct Order;
  class Transfer;
  class Worker;

  WebRequest Send(Order order);

  WebOptions options_;
  Mailbox<WebResponse> mailbox_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
