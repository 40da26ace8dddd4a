/*
 * Turns a leaderboard record into JSON and reads a list of them back. Reading is driven by the
 * parser's events: PembacaPemain tracks the nesting depth and the current member, fills the last
 * record in data, and stops the parse at the first thing out of place. One bad record therefore
 * costs the whole list.
 */
#include "game/lobby/ranking/pemain.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/text.h"
#include "game/common/player_name.h"

namespace game {

namespace {

using Json = nlohmann::json;

std::string NamaLayakTampil(std::string_view nama) {
  constexpr size_t kTerpanjang = 40;
  constexpr size_t kBytesPerHuruf = 4;
  // Cut by bytes first, which bounds the decoding; 160 bytes have room for 40 characters of the
  // longest kind.
  std::u32string huruf = engine::DecodeUtf8(nama.substr(0, kTerpanjang * kBytesPerHuruf));
  // Format characters go before the cut to 40, so that invisible ones do not use up the room.
  std::erase_if(huruf, IsFormat);
  huruf.resize(std::min(huruf.size(), kTerpanjang));
  std::ranges::replace_if(huruf, IsControl, U' ');
  return engine::EncodeUtf8(huruf);
}

// Picks the records out as the parser goes, so that a hostile document is never built in memory.
// Each handler returns false to give up.
class PembacaPemain : public nlohmann::json_sax<Json> {
 public:
  std::vector<Pemain> data;

  // Arrays are accepted as the outermost value or inside an ignored member, nowhere else.
  bool start_array(size_t) override { return Masuk(depth_ == 0 || Diabaikan()); }
  bool end_array() override { return depth_-- > 0; }

  bool start_object(size_t) override {
    // At depth 1 an object is a new record. At depth 0 it is refused, and deeper it passes only
    // within an ignored member.
    if (depth_ != kDalamList) return Masuk(Diabaikan());
    data.emplace_back();
    terisi_ = 0;
    return Masuk(true);
  }
  // Closing a record brings the depth back to 1, and all three bits, 1 + 2 + 4 = 7, must then be
  // set.
  bool end_object() override { return --depth_ != kDalamList || terisi_ == kLengkap; }

  bool key(std::string& name) override {
    // Keys nested inside an ignored member leave kolom_ alone, so that all beneath it stays
    // ignored.
    if (depth_ != kDalamRecord) return true;
    kolom_ = name == "id" ? kId : name == "nama" ? kNama : name == "pangkat" ? kPangkat : kLain;
    terisi_ |= kolom_;
    return true;
  }

  bool string(std::string& text) override {
    // A string for pangkat ends the parse, as Diabaikan is true only for members outside the
    // three.
    if (kolom_ == kLain || kolom_ == kPangkat || depth_ != kDalamRecord) return Diabaikan();
    if (kolom_ == kId) data.back().id = text;
    if (kolom_ == kNama) data.back().nama = NamaLayakTampil(text);
    return true;
  }
  bool number_integer(int64_t value) override { return Angka(value); }
  bool number_unsigned(uint64_t value) override { return Angka(value); }
  bool number_float(double, const std::string&) override { return Diabaikan(); }
  bool boolean(bool) override { return Diabaikan(); }
  bool null() override { return Diabaikan(); }
  bool binary(binary_t&) override { return false; }
  // Makes sax_parse return false on malformed text.
  bool parse_error(size_t, const std::string&, const Json::exception&) override { return false; }

 private:
  enum Kolom { kLain = 0, kId = 1, kNama = 2, kPangkat = 4, kLengkap = 7 };
  static constexpr int kDalamList = 1;
  static constexpr int kDalamRecord = 2;
  static constexpr int kTerdalam = 32;

  // Within a member of a record that is none of its three.
  bool Diabaikan() const { return depth_ >= kDalamRecord && kolom_ == kLain; }
  // The depth is raised only for a container that may be entered, and the 33rd level is refused.
  bool Masuk(bool boleh) { return boleh && ++depth_ <= kTerdalam; }

  bool Angka(std::integral auto value) {
    if (kolom_ != kPangkat || depth_ != kDalamRecord) return Diabaikan();
    data.back().pangkat = static_cast<int>(value);
    // A value such as 3000000000 does not fit an int and ends the parse, so the converted number
    // is never handed out.
    return std::in_range<int>(value);
  }

  int depth_ = 0;
  Kolom kolom_ = kLain;
  int terisi_ = 0;
};

}  // namespace

std::string TulisPemain(const Pemain& pemain) {
  const nlohmann::ordered_json record{
      {"id", pemain.id}, {"nama", pemain.nama}, {"pangkat", pemain.pangkat}};
  // Written compactly on one line. Invalid UTF-8 in a name is replaced; the default handler would
  // throw.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::vector<Pemain>> BacaListPemain(std::string_view json) {
  PembacaPemain pembaca;
  // Records gathered before a failure are dropped with the reader.
  if (!Json::sax_parse(json, &pembaca)) return std::nullopt;
  return std::move(pembaca.data);
}

}  // namespace game
