/*
 * Serves leaderboards and a version page over HTTP, with one gate in front of the routes. Before
 * routing, a request is checked for size, path, method and posting rate, so the functions behind
 * it can take the board as known. Reads send out a shared listing, while posts are gathered under
 * a byte limit, parsed into a record and stored. The handlers refer to members of the server, so
 * those must exist before listening starts and outlast it.
 */
#include "server/boards/web_server.h"

#include <fmt/format.h>

#include "server/boards/boards.h"
#include "server/boards/http_server.h"

namespace server {

namespace {

using httplib::Request;
using httplib::Response;

constexpr size_t kLongestBody = 2048;
constexpr std::string_view kBoardPath = "/board/";
constexpr const char* kVersionPath = "/version";

// One check reads the first version number on the page, the other the one in its title.
constexpr const char* kVersionPage =
    "<!DOCTYPE html>\n<title>Arena Boran {0}</title>\n<p>Versi terbaru: {0}</p>\n";

void Answer(Response& response, int status, const char* text) {
  response.status = status;
  response.set_content(text, "text/plain");
}

// "/board/global" gives "global"; a path without the prefix gives an empty name.
std::string BoardOf(const Request& request) {
  return request.path.starts_with(kBoardPath) ? request.path.substr(kBoardPath.size()) : "";
}

// Runs before any body is read: httplib would inflate one without limit just to find no route.
bool Admit(const Boards& boards, Allowance& posts, const Request& request, Response& response) {
  const bool board = boards.Has(BoardOf(request));
  const bool reads = request.method == "GET" || request.method == "HEAD";
  const std::optional<uint64_t> claimed = ClaimedLength(request);
  if (!claimed) {
    Answer(response, 400, "Data tidak sah");
  } else if (*claimed > kLongestBody) {
    // A claim of 2048 bytes still passes and 2049 is refused; Store counts the real bytes again.
    Answer(response, 413, "Data terlalu besar");
  } else if (!board && request.path != kVersionPath) {
    Answer(response, 404, "Tidak ditemukan");
  } else if (!reads && !(board && request.method == "POST")) {
    // A POST to the version page ends here, since only boards take posts.
    Answer(response, 405, "Metode tidak didukung");
  } else if (!reads && !posts.Take(request.remote_addr)) {
    // Tested last, so that a post refused for another reason uses up none of its address's
    // allowance.
    Answer(response, 429, "Terlalu sering, coba lagi nanti");
  } else {
    return true;
  }
  return false;
}

void Fetch(Boards& boards, const Request& request, Response& response) {
  // Shared rather than copied, so that a crowd of slow readers costs no memory.
  const auto listing = boards.Listing(BoardOf(request));
  // The lambda holds its own share of the listing, because httplib calls it after Fetch has
  // returned.
  const auto provide = [listing](size_t offset, size_t length, httplib::DataSink& sink) {
    return sink.write(listing->data() + offset, length);
  };
  response.set_content_provider(listing->size(), "application/json", provide);
}

void Store(Boards& boards, const Request& request, Response& response,
           const httplib::ContentReader& reader) {
  // Counted here, after chunks are joined and compression is undone.
  std::string body;
  // Returning false makes httplib stop reading. The piece that crossed the limit stays in `body`,
  // which lets the next check tell an overlong body from a read that broke off.
  const bool complete = reader([&body](const char* bytes, size_t size) {
    return body.append(bytes, size).size() <= kLongestBody;
  });
  if (body.size() > kLongestBody) return Answer(response, 413, "Data terlalu besar");
  // A body that broke off is never parsed, even if the part that arrived would pass.
  const std::optional<Record> record = complete ? Record::Parse(body) : std::nullopt;
  if (!record) return Answer(response, 400, "Data tidak sah");
  boards.Put(BoardOf(request), *record);
  Answer(response, 200, "OK");
}

std::unique_ptr<Boards> OpenBoards(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / Boards::kFileName;
  try {
    std::filesystem::create_directories(folder);
    return std::make_unique<Boards>(file);
  } catch (const std::runtime_error& error) {
    // Failures of create_directories arrive here too, as filesystem_error derives from
    // runtime_error.
    throw std::runtime_error(
        fmt::format("cannot open the boards {}: {}", file.string(), error.what()));
  }
}

}  // namespace

// With 60 posts a minute, the allowance gets 60 and 60 / 60 = 1, a burst and a refill per second.
WebServer::WebServer(const WebServerOptions& options)
    : boards_(OpenBoards(options.dataFolder)),
      posts_(std::make_unique<Allowance>(options.postsPerMinute, options.postsPerMinute / 60,
                                         kAddressesRemembered)),
      http_(std::make_unique<HttpServer>(options.clients, kLongestBody)) {
  http_->set_pre_routing_handler([this](const Request& request, Response& response) {
    using enum httplib::Server::HandlerResponse;
    // Handled sends the answer that Admit has written; Unhandled lets httplib go on to the routes.
    return Admit(*boards_, *posts_, request, response) ? Unhandled : Handled;
  });
  // The log function is copied, since `options` need not outlive the constructor. The client gets
  // a general text and the details go to the log.
  http_->set_exception_handler(
      [log = options.log](const Request&, Response& response, std::exception_ptr fault) {
        try {
          std::rethrow_exception(fault);
        } catch (const std::exception& error) {
          log(fmt::format("a board request failed: {}", error.what()));
        }
        Answer(response, 500, "Server sedang bermasalah");
      });

  const std::string page = fmt::format(kVersionPage, options.version);
  http_->Get(kVersionPath, [page](const Request&, Response& response) {
    response.set_content(page, "text/html; charset=utf-8");
  });
  const std::string anyBoard = fmt::format("{}.+", kBoardPath);
  http_->Get(anyBoard, std::bind_front(Fetch, std::ref(*boards_)));
  http_->Post(anyBoard, std::bind_front(Store, std::ref(*boards_)));
  // Comes last because requests may arrive as soon as it listens, and they need the handlers and
  // routes above.
  port_ = http_->Start(options.bind, options.port);
}

// Defined where Boards and HttpServer are complete, as unique_ptr needs to delete them. Members go
// in reverse order, so the HTTP server ends before the boards and allowance that its handlers use.
WebServer::~WebServer() = default;

}  // namespace server
