/*
 * Lowers the case of a text and then stars out listed words, one word after another over the whole
 * text. The search compares bytes, which suits UTF-8 because an ASCII letter never occurs inside a
 * longer character.
 */
#include "game/lobby/ranking/kata_kotor.h"

#include <clocale>
#include <cwctype>

#include "engine/core/text.h"

namespace game {

namespace {

// Applied in this order, so an earlier word can hide a later one.
constexpr std::string_view kataKotor[] = {
    "memek",      "kontol", "anjing",  "babi",   "bangsat", "tai",       "jembut",  "ngentot",
    "goblok",     "tolol",  "idiot",   "bodoh",  "kampret", "pecundang", "setan",   "brengsek",
    "sinting",    "perek",  "bencong", "lonte",  "pelacur", "bego",      "ngentod", "coli",
    "masturbasi", "pantek", "kimak",   "fuck",   "shit",    "bitch",     "asshole", "dick",
    "crot",       "puki",   "pepek",   "sange",  "bokep",   "porn",      "titit",   "titid",
    "kentot",     "kntl",   "memk",    "mmk",    "ajg",     "anjg",      "tolllol", "tllol",
    "bjir",       "bngst",  "kontl",   "cok",    "asu",     "asu!!!",    "peler",   "pler",
    "ngewe",      "jancok", "jancuk",  "sialan", "kondom",  "sarap",     "memeq",   "meki",
    "jilat",      "fak",    "sek",     "sex",    "seks"};

std::string HurufKecil(std::string_view teks) {
  // The process's own locale knows the cases of ASCII only.
  static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  std::u32string huruf = engine::DecodeUtf8(teks);
  for (char32_t& each : huruf) each = kUnicode ? towlower_l(each, kUnicode) : std::towlower(each);
  return engine::EncodeUtf8(huruf);
}

}  // namespace

// Entries in the table must be in lower case, as the text is lowered before the search. "Idiot!"
// becomes "idiot!" and then "*****!". Words are also found inside longer ones.
std::string FilterKataKotor(std::string_view input) {
  std::string teks = HurufKecil(input);
  for (const std::string_view kata : kataKotor) {
    // The search resumes at the same place, which ends because no listed word contains a star.
    // Replacing byte for byte keeps the length, so positions stay valid.
    for (size_t at = teks.find(kata); at != teks.npos; at = teks.find(kata, at)) {
      teks.replace(at, kata.size(), kata.size(), '*');
    }
  }
  return teks;
}

}  // namespace game
