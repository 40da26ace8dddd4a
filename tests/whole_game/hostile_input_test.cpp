/*
 * Feeds the game damaged or dishonest input and checks that it stays usable. Two tests spoil bytes
 * with Mutated: picture files that go to the loader, and board and version pages that a fake web
 * serves to the lobby. The third puts a Cheater into an online room with a RandomPlayer, cuts the
 * cheater's connection and checks that the other player still finds the lobby. All draw their
 * randomness from Seed.
 */
#include "engine/pictures/picture.h"
#include "game/lobby/ranking/pemain.h"
#include "game/online/calls.h"
#include "support/fake_web.h"
#include "support/online_match.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"
#include "support/wire_samples.h"
#include "whole_game/random_player.h"

namespace whole_game {
namespace {

using namespace game;
using support::Playtest;

// Takes text through wire bytes and back. The result can be shorter, longer or empty, and need not
// be valid UTF-8.
std::string Mutated(const std::string& text, std::mt19937& random) {
  const wire::Bytes bytes = support::Mutated({text.begin(), text.end()}, random);
  return {bytes.begin(), bytes.end()};
}

TEST(HostileInput, AFuzzedPictureLoadsWholeOrNotAtAll) {
  // Smaller than the 24 by 20 picture, so that a file that survives its damage must also be scaled
  // down to pass.
  constexpr int kLongestSide = 16;
  const Picture picture = support::MarkedPicture(24, 20);
  const support::TempFolder folder;
  std::mt19937 random(Seed());
  for (const std::string& file : {support::PngOf(picture), support::JpegOf(picture, 6)}) {
    for (int round = 0; round < 600; ++round) {
      // The headers, Exif among them, get most of the damage.
      const size_t head = round % 3 == 0 ? file.size() : 48;
      // Only the first part is damaged; the rest follows untouched. Rounds 0, 3, 6 and so on spoil
      // the whole file, the others its first 48 bytes, which the file must therefore have.
      const std::string bytes = Mutated(file.substr(0, head), random) + file.substr(head);
      const auto loaded = LoadPicture(folder.Write("picture", bytes), kLongestSide);
      // Refusing a damaged file is a good outcome; the checks below are for what was accepted.
      if (!loaded) continue;
      ASSERT_LE(std::max(loaded->width, loaded->height), kLongestSide);
      ASSERT_EQ(std::ssize(loaded->rgba), loaded->width * loaded->height * Picture::kChannels);
      // A picture of 0 by 0 would pass both checks above.
      ASSERT_FALSE(loaded->rgba.empty());
    }
  }
}

TEST(HostileInput, FuzzedBoardsAndVersionPagesLeaveTheLobbyUsable) {
  // Already awkward before any damage: ranks at both ends of the int range, markup and a line
  // break in a name, an emoji as a surrogate pair, an empty name, a nested list and the id "aku"
  // twice.
  const std::string board =
      R"([{"id":"a","nama":"<b>Asu\u00e9\ud83d\ude42\n","pangkat":2147483647,"x":[{"id":1.5}]},)"
      R"({"pangkat":-2147483648,"nama":"","id":"aku"},{"id":"aku","nama":"漢","pangkat":0}])";
  std::mt19937 random(Seed());
  // The undamaged board comes first, so the first visit shows it. Of the damaged ones only those
  // the parser accepts are kept, so that the visits show odd boards and not just refusals.
  std::vector<std::string> accepted{board};
  for (int round = 0; round < 5000; ++round) {
    std::string body = Mutated(board, random);
    if (BacaListPemain(body)) accepted.push_back(std::move(body));
  }
  ASSERT_GT(accepted.size(), 12u);

  support::FakeWeb web;
  Playtest play(web.Launch());
  // The player's own id is the one that two entries of the board share.
  play.prefs().SetString("IDUnik", "aku");
  play.prefs().SetInt("sudahPernahGanti", 1);
  Inspector inspector(play);
  // Each visit uses two boards: the first takes entries 0 and 1, the sixth and last takes 10 and
  // 11, hence the count asserted above.
  for (size_t visit = 0; visit < 12; visit += 2) {
    web.Serve("/board/global", accepted[visit]);
    web.Serve("/board/0", accepted[visit + 1]);
    // The page is invalid UTF-8 even when the damage misses it, as \xC3 opens a two-byte letter
    // that is never completed.
    web.Serve("/version", Mutated("\uFEFF<title>Versi 1.0 \xC3</title>", random));
    play.OpenLobby();
    play.Step(0.5);
    ASSERT_TRUE(FindsTheLobby(play));
    for (const char* button : {"Peringkat", "Wilayah"}) {
      play.Tap(button);
      inspector.Check();
    }
  }
}

// A member of a room who sends what the protocol allows, but no honest game would send.
class Cheater {
 public:
  Cheater(RoomClient& rooms, uint64_t seed) : rooms_(rooms), random_(seed) {}

  // Does one thing at random. Three of the 40 draws spawn, pose or set a property; the other 37
  // fall through to a remote call.
  void Act() {
    switch (random_.Index(40)) {
      case 0: return Spawn();
      case 1: return rooms_.SendPose({OwnView(), AnyPoint(), random_.Index(2) == 0});
      case 2: return rooms_.SetProperty(random_.Pick(kProperties), random_.Pick(kValues));
    }
    using namespace calls;
    SendOneOf(kKirimData, kKirimKuranginDarah, kKirimTambahinDarah, kPakaiMedkit,
              kKirimTambahMedkit, kKirimHidupKembali, kKirimUpgrade, kEksekusiKenaPukul,
              kEksekusiMental, kJump, kSetAnimDanRotasi, kEksekusiSkill, kEksekusiSkill1,
              kEksekusiSkill2, kEksekusiSkill3, kUltimate, kTerapkanSkin, kKirimKatakataNya,
              kPlayEmoji, kSpawnPet, kKirimUltimate, kKirim1, kKirim2, kKirim3, kKirimUltiKuswet,
              kDataArah, kDataJoy, kKirimTitikTujuan, kMatikanSemuaSkill, kEksekusiUltiKuswet,
              kSpawnMangga, kUpdateTimButtonsRPC, kSpawnKarakter, kAktifkanPanelGameplayUntukSemua,
              kKirimKuranginDarahTower, kTerimaPesan);
  }

 private:
  static constexpr const char* kProperties[] = {"KarakterDipilih", "TimDipilih", "IndexDipilih"};
  // Any draws from this list until the type fits, so each type that a call takes needs at least
  // one entry here, or the draw would never end. The floats include a denormal, 1e-40, and NAN.
  static inline const wire::Value kValues[] = {false,
                                               true,
                                               -1,
                                               0,
                                               1,
                                               2,
                                               9,
                                               20,
                                               49,
                                               255,
                                               INT_MAX,
                                               0.f,
                                               -1.f,
                                               1.f,
                                               1e-40f,
                                               300.f,
                                               1e5f,
                                               NAN,
                                               "Tim1",
                                               "Tim2",
                                               "",
                                               "<size=999>{}\n",
                                               wire::Point{},
                                               wire::Point{1, -1},
                                               wire::Point{-999, 999}};

  void SendOneOf(const auto&... calls) {
    // The fold visits the calls in order and sends the one that finds left at 0. With a draw of 2,
    // the first sees 2, the second 1 and the third 0; after that left is negative and nothing more
    // is sent.
    int left = random_.Index(sizeof...(calls));
    ((left-- == 0 ? Send(calls) : void()), ...);
  }

  // Mostly with arguments that pass the call's own check, so that they reach the game.
  template <class... Kinds>
  void Send(const RemoteCall<Kinds...>& call) {
    std::vector<wire::Value> arguments;
    // The first try always fills the arguments. Up to 39 more follow while the call's check
    // refuses them, and then the last set is sent as it is.
    for (int tries = 0; tries == 0 || (tries < 40 && !call.Decode(arguments)); ++tries) {
      arguments = {Any<typename Kinds::Type>()...};
    }
    const CallTerms& terms = call.Terms();
    for (uint16_t number = 0; number < 6; ++number) {
      const bool ofScene = terms.sentBy == SentBy::AnyMember;
      // Calls that any member may send go to the scene's numbers 0 to 5, each by the toss of a
      // coin, so at times to none. Other calls go out under the cheater's own id, to number 1
      // every time and to the rest by a coin.
      if (ofScene ? random_.Index(2) == 0 : number != 1 && random_.Index(2) == 0) continue;
      rooms_.SendCall({{ofScene ? wire::kNobody : rooms_.LocalId(), number},
                       std::string(terms.name),
                       arguments,
                       terms.buffered,
                       terms.ordered});
    }
  }

  template <class T>
  wire::Value Any() {
    using OnWire = std::conditional_t<std::same_as<T, Vec2>, wire::Point, T>;
    for (;;) {
      if (const auto& value = random_.Pick(kValues); std::holds_alternative<OnWire>(value))
        return value;
    }
  }

  void Spawn() {
    const std::string_view fighter = random_.Pick(kRoster).name;
    rooms_.SendSpawn(fmt::format("{} Tim{}", fighter, 1 + random_.Index(2)), AnyPoint());
  }
  uint16_t OwnView() { return 1 + random_.Index(3); }
  wire::Point AnyPoint() { return {random_.Between(-200, 200), random_.Between(-50, 100)}; }

  RoomClient& rooms_;
  Random random_;
};

class HostileRoom : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(HostileInput, HostileRoom, testing::Range(0, 6));

TEST_P(HostileRoom, ACheaterNeitherCrashesNorTrapsThePlayer) {
  Random random(Seed(GetParam()));
  support::OnlineMatch match;
  // Even parameters start with a match under way, odd ones with two players in a room.
  if (GetParam() % 2 == 0) {
    match.Start({random.Index(kRosterSize), random.Index(kRosterSize)});
  } else {
    // Before anyone has a slot or a fighter.
    for (int i = 0; i < 2; ++i) {
      match.Add(random.Index(kRosterSize));
      match.Connect(i);
      i == 0 ? match.CreateRoom(i, 4) : match.JoinRoom(i);
    }
  }
  RandomPlayer victim(match[0], Seed(GetParam()));
  victim.staysInMatch = true;
  Cheater cheater(match.Rooms(1), Seed(GetParam()));
  for (int event = 0; event < 500 && match.Rooms(1).InRoom(); ++event) {
    cheater.Act();
    // For events 0 to 100 the cheater acts alone, and the victim takes whatever comes without
    // moving.
    if (event > 100) victim.Act();
    // Between 0 and 3 frames; with 0, several acts pile up before the game runs again.
    match.Step(random.Index(4) * Playtest::kFrameTime);
  }
  // In the middle of whatever its fighters are doing.
  match.Rooms(1).Disconnect();
  victim.LetGo();
  // Gives the victim's game time to notice the loss before it has to find its way out.
  match.Step(8);
  EXPECT_TRUE(FindsTheLobby(match[0]));
}

}  // namespace
}  // namespace whole_game
