/*
 * Runs web requests on a worker thread and hands the answers back on the game's thread. Get and
 * Post build an Order; Send pairs it with a Reply and queues it with the Worker, whose Run turns
 * it into a Transfer on one shared curl multi handle. When curl reports the end, Finish fills the
 * promise, and Poll moves the response into the caller's handle. The order queue passes between
 * the threads under a lock, while the transfers belong to the worker thread alone.
 */
#include "engine/web/web_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/text.h"
#include "engine/web/links.h"

namespace engine {

namespace {

constexpr long kMostRedirects = 5;
constexpr int kCancelCheckMs = 100;

// A server on this machine is never reached through the user's proxy.
std::string HostsWithoutProxy() {
  const char* chosen = std::getenv("no_proxy");
  if (!chosen) chosen = std::getenv("NO_PROXY");
  if (chosen && std::string_view(chosen) == "*") return chosen;
  return fmt::format("localhost,127.0.0.1,::1,{}", chosen ? chosen : "");
}

}  // namespace

struct WebClient::Order {
  std::string url;
  // Without a body the request is a GET; with one, even an empty one, it is a POST.
  std::optional<std::string> body;
  std::string contentType;
  Mailbox<WebResponse>::Reply reply;
};

// One request in flight.
class WebClient::Transfer {
 public:
  Transfer(CURLM* multi, Order order, const WebOptions& options)
      : multi_(multi), order_(std::move(order)), sizeLimit_(options.sizeLimit) {
    // Lets Run get from curl's handle back to this object, whose address therefore must not
    // change.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_URL, order_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Abandons a name look-up that hangs instead of waiting for it.
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (order_.body) {
      headers_ = curl_slist_append(nullptr, ("Content-Type: " + order_.contentType).c_str());
      curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
      // curl keeps this pointer without copying the bytes, so the body has to stay in order_ until
      // the transfer ends.
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, order_.body->data());
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(order_.body->size()));
    }
    curl_multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;

  ~Transfer() {
    // The easy handle has to leave the multi handle before it is cleaned up, and the header list
    // must outlast its use.
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
  }

  void Finish(CURLcode code) {
    order_.reply.promise.set_value(Response(code));
    finished_ = true;
  }

  bool Over() const { return finished_ || order_.reply.Cancelled(); }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Returning less than count makes curl stop with CURLE_WRITE_ERROR, which Response reports as
    // too large. A body of exactly sizeLimit_ bytes still passes.
    if (transfer.text_.size() + count > transfer.sizeLimit_) return 0;
    transfer.text_.append(bytes, count);
    return count;
  }

  WebResponse Response(CURLcode code) {
    const auto failure = [](WebResult result, std::string error) {
      return WebResponse{.result = result, .error = std::move(error)};
    };
    if (code == CURLE_WRITE_ERROR) return failure(WebResult::DataError, "Response too large");
    if (code == CURLE_BAD_CONTENT_ENCODING) {
      return failure(WebResult::DataError, curl_easy_strerror(code));
    }
    if (code != CURLE_OK) return failure(WebResult::ConnectionError, curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return failure(WebResult::ProtocolError, fmt::format("HTTP {}", status));
    return {.result = WebResult::Success, .text = std::move(text_)};
  }

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  Order order_;
  size_t sizeLimit_;
  std::string text_;
  bool finished_ = false;
};

// Even without waiting for the network, loading certificates or inflating a body can outlast a
// frame, so all transfers run on one thread of their own.
class WebClient::Worker {
 public:
  explicit Worker(const WebOptions& options) : options_(options) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  ~Worker() {
    // The wake-up cuts short a poll under way. Joining comes before the clean-up, so that Run has
    // destroyed its transfers while their multi handle still exists.
    thread_.request_stop();
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Add(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    // curl allows this call from another thread; it lets the order start without waiting out the
    // current poll.
    curl_multi_wakeup(multi_);
  }

 private:
  std::vector<Order> TakeOrders() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(orders_, {});
  }

  void Run(std::stop_token stop) {
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
      for (Order& order : TakeOrders()) transfers.emplace_back(multi_, std::move(order), options_);
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
      }
      // Comes after the messages are read, since removing a handle invalidates its message.
      // Cancelled transfers go here too, as the poll below returns even when the network is
      // silent.
      transfers.remove_if([](const Transfer& transfer) { return transfer.Over(); });
      curl_multi_poll(multi_, nullptr, 0, kCancelCheckMs, nullptr);
    }
  }

  WebOptions options_;
  CURLM* multi_;
  std::mutex mutex_;
  std::vector<Order> orders_;
  std::jthread thread_;
};

// Cuts by bytes before decoding: a text of 500 bytes gets no dots, one of 501 does. Newlines stay,
// tabs and carriage returns go.
std::string Excerpt(std::string_view text) {
  constexpr size_t kLongest = 500;
  std::string excerpt = EncodeUtf8(DecodeUtf8(text.substr(0, kLongest)));
  std::erase_if(excerpt, [](unsigned char each) { return each < ' ' && each != '\n'; });
  return text.size() > kLongest ? excerpt + "..." : excerpt;
}

WebClient::WebClient(const WebOptions& options) : options_(options), mailbox_(options.patience) {}

// Defined here, where Worker is a complete type, as its unique_ptr needs.
WebClient::~WebClient() = default;

WebRequest WebClient::Get(std::string_view url) { return Send({.url = std::string(url)}); }

WebRequest WebClient::Post(std::string_view url, std::string_view body,
                           std::string_view contentType) {
  return Send({std::string(url), std::string(body), std::string(contentType)});
}

WebRequest WebClient::Send(Order order) {
  auto [request, reply] = mailbox_.Expect();
  if (!IsWebLink(order.url)) {
    reply.promise.set_value({.error = "Not an http or https address"});
    return request;
  }
  // Started by the first valid link, so a client that sends none has no thread.
  if (!worker_) worker_ = std::make_unique<Worker>(options_);
  order.reply = std::move(reply);
  worker_->Add(std::move(order));
  return request;
}

}  // namespace engine
