/*
 * Builds settings by laying JSON over a Settings value: Shipped lays the embedded text over an
 * empty one, and Load lays a file over the shipped result, so whatever the file leaves out keeps
 * its shipped value. Each known member goes to the Read overload for its field's type and is then
 * removed, and a member that remains is rejected. PointAt redirects the server addresses of a
 * finished value in place.
 */
#include "game/common/settings.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/fatal.h"
#include "engine/web/address.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kShippedText =
#include "shipped_settings.inc"
    ;

[[noreturn]] void Reject(const std::string& name, std::string_view complaint) {
  throw std::invalid_argument(fmt::format("{} {}", Json(name).dump(), complaint));
}

void Read(const Json& json, const std::string& name, std::string& text) {
  if (!json.is_string()) Reject(name, "must be a string");
  text = json;
}

void Read(const Json& json, const std::string& name, uint16_t& port) {
  // The unsigned test turns away -1 and 80.0, and the range test comes before the narrowing to 16
  // bits, where 65536 would become 0.
  if (!json.is_number_unsigned() || json < 1 || json > 65535) {
    Reject(name, "must be a port from 1 to 65535");
  }
  port = json;
}

// The list template below must see this overload before its own definition, or appIDs would not
// compile.
void Read(const Json& json, const std::string& name, Settings::RoomServer& server);

// Elements are read in place, so `{}` as an entry of appIDs keeps the server that was there. A bad
// port in the third entry is reported as "appIDs[2].port".
template <class T, size_t N>
void Read(const Json& json, const std::string& name, std::array<T, N>& list) {
  if (!json.is_array() || json.size() != N) Reject(name, fmt::format("must be a list of {}", N));
  for (size_t i = 0; i < N; ++i) Read(json[i], fmt::format("{}[{}]", name, i), list[i]);
}

// Reads the members that an object has, and rejects those that nobody asked for.
class Members {
 public:
  Members(Json& object, std::string prefix) : object_(object), prefix_(std::move(prefix)) {}

  template <class T>
  Members& Take(const char* key, T& field) {
    if (object_.contains(key)) Read(object_[key], prefix_ + key, field);
    // Erasing marks the member as known, so Finish finds just those that no Take asked for.
    object_.erase(key);
    return *this;
  }

  void Finish() const {
    if (!object_.empty()) Reject(prefix_ + object_.begin().key(), "is not a setting");
  }

 private:
  Json& object_;
  std::string prefix_;
};

void Read(const Json& json, const std::string& name, Settings::RoomServer& server) {
  if (!json.is_object()) Reject(name, "must be an object");
  // Members erases what it takes, so it needs a copy of the const value.
  Json object = json;
  Members(object, name + ".")
      .Take("appId", server.appId)
      .Take("host", server.host)
      .Take("port", server.port)
      .Finish();
}

// The try covers the whole body, so complaints from Read and Members also come out as
// engine::Fatal with the source named.
template <class Input>
Settings Overlay(Settings settings, Input&& input, std::string_view source) try {
  // Runs during the parse, so excess nesting stops it early. The settings need three levels: the
  // object, appIDs and a server.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > 8) throw std::invalid_argument("it is nested too deeply");
    return true;
  };
  Json object = Json::parse(input, limitDepth);
  if (!object.is_object()) throw std::invalid_argument("it must hold a JSON object");
  Members(object, "")
      .Take("appIDs", settings.appIDs)
      .Take("urlAPI", settings.urlAPI)
      .Take("url_Wilayah", settings.url_Wilayah)
      .Take("urlVersiOnline", settings.urlVersiOnline)
      .Take("urlVersiOnlinePengingat", settings.urlVersiOnlinePengingat)
      .Take("linkPlaystore", settings.linkPlaystore)
      .Take("instagramFallback", settings.instagramFallback)
      .Take("ytFallback", settings.ytFallback)
      .Take("tiktokFallback", settings.tiktokFallback)
      .Take("waFallback", settings.waFallback)
      .Take("linkMisi", settings.linkMisi)
      .Take("pingTarget", settings.pingTarget)
      .Take("adUnitId", settings.adUnitId)
      .Take("developerCode", settings.developerCode)
      .Finish();
  return settings;
} catch (const Json::parse_error& error) {
  // The parser's own message quotes the file, which may hold the developer code.
  throw engine::Fatal(
      fmt::format("Bad settings file {}: malformed JSON at byte {}", source, error.byte));
} catch (const std::exception& error) {
  throw engine::Fatal(fmt::format("Bad settings file {}: {}", source, error.what()));
}

}  // namespace

Settings Settings::Shipped() { return Overlay({}, kShippedText, "settings.json"); }

Settings Settings::Load(const std::filesystem::path& file) {
  std::ifstream input(file);
  if (!input) throw engine::Fatal("Cannot read the settings file " + file.string());
  return Overlay(Shipped(), input, file.string());
}

void Settings::PointAt(std::string_view hostAndPort) {
  const auto address = engine::Address::Parse(hostAndPort);
  // Checked before the first assignment, so a bad address leaves the settings as they were.
  if (!address || address->port == 0) {
    throw engine::Fatal(fmt::format("Bad server address \"{}\": expected HOST:PORT", hostAndPort));
  }
  const Settings shipped = Shipped();
  for (size_t i = 0; i < appIDs.size(); ++i) {
    RoomServer& server = appIDs[i];
    // An id that is already set survives the redirection; an empty one takes the shipped id of the
    // same entry.
    if (server.appId.empty()) server.appId = shipped.appIDs[i].appId;
    server.host = address->host;
    server.port = address->port;
  }
  urlAPI = fmt::format("http://{}/board/global", hostAndPort);
  for (size_t i = 0; i < url_Wilayah.size(); ++i) {
    // The regional boards run from /board/0 to /board/6, beside /board/global.
    url_Wilayah[i] = fmt::format("http://{}/board/{}", hostAndPort, i);
  }
  urlVersiOnline = urlVersiOnlinePengingat = fmt::format("http://{}/version", hostAndPort);
  pingTarget = hostAndPort;
}

}  // namespace game
