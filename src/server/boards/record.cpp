#include "server/boards/record.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

namespace server {

namespace {

// In UTF-16 units, as the game's rename screen counts.
constexpr size_t kLongestName = 16;

bool IsUuid(std::string_view text) {
  constexpr std::string_view kForm = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  return std::ranges::equal(text, kForm, [](unsigned char c, char slot) {
    return slot == '-' ? c == '-' : std::isxdigit(c) != 0;
  });
}

}  // namespace

std::optional<Record> Record::Parse(std::string_view json) {
  // The parser also refuses broken UTF-8, but would stop at a zero byte and ignore the rest.
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object() || json.find('\0') != json.npos) return std::nullopt;
  const auto id = object.find("id"), nama = object.find("nama"), pangkat = object.find("pangkat");
  if (id == object.end() || !id->is_string() || nama == object.end() || !nama->is_string() ||
      pangkat == object.end() || !pangkat->is_number_unsigned() ||
      !std::in_range<int>(pangkat->get<uint64_t>())) {
    return std::nullopt;
  }
  Record record{*id, *nama, *pangkat};
  const bool sound =
      IsUuid(record.id) && record.pangkat > 0 && utf8::utf8to16(record.nama).size() <= kLongestName;
  return sound ? std::optional(record) : std::nullopt;
}

}  // namespace server
