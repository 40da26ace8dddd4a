/*
 * Lets random players loose on the game and checks what must hold whatever they do: fighters stay
 * in the arena, interrupted moves leave no trace, online clients come to agree, and the lobby can
 * be found again. Each test is run for a range of parameters, which feed the seeds and also choose
 * the variant, such as the fighter, the money or the number of players. Offline tests let
 * RandomPlayer run time by itself; online ones call Act for each player and then step the whole
 * match, so that all clients advance together.
 */
#include <gmock/gmock.h>

#include "content/match/scale.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/scene_names.h"

#include "game/fighter/fighter_move.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/fighter/health.h"
#include "game/villains/villain_skill.h"
#include "support/fake_web.h"
#include "support/online_match.h"
#include "support/picture_files.h"
#include "support/temp_folder.h"
#include "whole_game/random_player.h"

namespace whole_game {
namespace {

using namespace game;
using support::Playtest;

// Overwrites the four balances rather than adding to them, so it can take money away as well.
void Enrich(Preferences& prefs, int amount) {
  for (const auto& key : {keys::kCoin, keys::kDiamond, keys::kDiamondMerah, keys::kPenjaraCoins}) {
    key.Write(prefs, amount);
  }
}

// With a skin, an upgrade, a pet and an emoji, so that they all take part.
void Equip(Preferences& prefs, int karakter, Random& random) {
  // From -1 to 1, so going without a skin choice of 0 or above is among the draws.
  keys::SkinAktif(karakter).Write(prefs, random.Index(3) - 1);
  keys::UpgradeKarakter(karakter).Write(prefs, random.Index(11));
  keys::kPetDipilih.Write(prefs, random.Index(10));
  // The same emoji can be drawn more than once, so between one and four are set.
  for (int i = 0; i < 4; ++i) keys::Emoji(random.Index(50)).Write(prefs, 1);
}

testing::AssertionResult AllAreInTheArena(const Playtest& play) {
  constexpr Rect kArena{{-content::kArenaHalfWidth, 0},
                        {content::kArenaHalfWidth, content::kArenaHeight}};
  for (const Object* root : play.game().scene().Roots()) {
    const Vec2 at = root->Position();
    // Only objects with Health are held to the arena; scenery and the like may stand outside.
    if (!root->Find<Health>() || kArena.Contains(at)) continue;
    return testing::AssertionFailure() << root->name << " is at " << at.x << ", " << at.y;
  }
  return testing::AssertionSuccess();
}

// What an interrupted move has left behind on a fighter, if anything.
std::string Leftovers(const Object& fighter) {
  const auto& body = fighter.Get<Body>();
  const auto& move = fighter.Get<FighterMove>();
  // Any number of these can hold at once. The speed is compared with the fighter's own walking
  // speed, so a slowed fighter is reported as well as a fast one.
  const std::pair<bool, const char*> signs[] = {
      {move.sedangDiam || move.sedangDiUltimate, "held "},
      {fighter.Get<FighterUltimate>().sedangUltimate, "in-ultimate "},
      {fighter.Get<Health>().sedangKebal, "invulnerable "},
      {body.kinematic || body.frozen || !body.simulated, "without-physics "},
      {body.gravityScale != kFighterGravityScale, "weightless "},
      {fighter.tint.a < 1, "faded "},
      {move.Speed() != move.speedWalk, "hasty "},
  };
  // Joins the words of all signs seen, as in "held weightless ". An empty result means that the
  // fighter is free.
  std::string found;
  for (const auto& [seen, word] : signs) found += seen ? word : "";
  return found;
}

// Longer than any move or buff lasts.
constexpr double kSettlingSeconds = 40;

class WithEachFighter : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(RandomPlay, WithEachFighter, testing::Range(0, kRosterSize));

TEST_P(WithEachFighter, OfflineMatchesLeaveNobodyStuck) {
  const int karakter = GetParam();
  Random random(Seed(karakter));
  Playtest play({.seed = Seed(karakter)});
  play.BecomeRegular(karakter);
  Equip(play.prefs(), karakter, random);
  RandomPlayer player(play, Seed(karakter));
  player.staysInMatch = true;

  for (const char* scene : {scenes::kDuel, scenes::kBantai}) {
    keys::kLastEnemyIndex.Write(play.prefs(), random.Index(kVillainFamilies));
    keys::kJumlahSpawnEnemy.Write(play.prefs(), 1 + random.Index(30));
    for (int round = 0; round < 20; ++round) {
      // Loaded only if the last round ended elsewhere, so one match can run on through several
      // rounds.
      if (play.SceneName() != scene) play.Load(scene);
      // Extra energy in each round, so that ultimates come into play too.
      play.game().scene().FindTagged(tags::kPlayer)->Get<FighterUltimate>().TambahEnergy(10);
      player.Play(15);
      ASSERT_TRUE(AllAreInTheArena(play));
    }
    // The random play may have ended where there is no fighter; then there is nothing to check.
    if (const Ref<Object> fighter = play.game().scene().FindTagged(tags::kPlayer)) {
      const auto isFree = [&] {
        // A dead fighter passes, whatever its last move left on it.
        return fighter->Get<Health>().sedangDead || Leftovers(*fighter).empty();
      };
      // The text is put together only after the wait has failed, so it names what was still there
      // at the end.
      EXPECT_TRUE(play.StepUntil(isFree, kSettlingSeconds)) << Leftovers(*fighter);
    }
    ASSERT_TRUE(FindsTheLobby(play));
  }
}

TEST_P(WithEachFighter, AnOnlineMatchEndsUpTheSameOnEveryClient) {
  Random random(Seed(GetParam()));
  // Parameters 0, 5, 10 and so on get four fighters, the others two. The first is the parameter
  // itself, and the rest are drawn below.
  std::vector<int> fighters(GetParam() % 5 == 0 ? 4 : 2, GetParam());
  for (int& rival : std::span(fighters).subspan(1)) rival = random.Index(kRosterSize);
  SCOPED_TRACE(testing::PrintToString(fighters));
  support::OnlineMatch match;
  match.Start(fighters, [&](int i, Playtest& play) { Equip(play.prefs(), fighters[i], random); });
  std::deque<RandomPlayer> players;
  for (int i = 0; i < match.size(); ++i) {
    // Seeds lie 100 apart, so that no two players in the match act alike.
    players.emplace_back(match[i], Seed(GetParam() + 100 * i)).staysInMatch = true;
    match.Place(i, random.Between(-8, 8));
  }

  for (int event = 0; event < 200; ++event) {
    // Happens twice in the 200 events, at 40 and at 120.
    if (event % 80 == 40) match.Charge(random.Index(match.size()));
    for (RandomPlayer& player : players) player.Act();
    // The first player's rest sets the pace for all, with a second at most.
    match.Step(std::min(players[0].Rest(), 1.0));
    // One client is checked after each event, in turn.
    ASSERT_TRUE(AllAreInTheArena(match[event % match.size()]));
  }
  for (RandomPlayer& player : players) player.LetGo();

  // Compares each owner's fighter with every client's copy of it and returns the first difference,
  // or an empty string when all agree. Health must match exactly, while places may be up to 1
  // apart.
  const auto disagreement = [&]() -> std::string {
    for (int owner = 0; owner < match.size(); ++owner) {
      const Object& own = match.Own(owner);
      for (int viewer = 0; viewer < match.size(); ++viewer) {
        const Object& copy = match.Copy(viewer, owner);
        std::string found = Leftovers(copy);
        if (copy.Get<Health>().jumlahDarah != own.Get<Health>().jumlahDarah) found += "health ";
        if (Distance(copy.Position(), own.Position()) > 1) found += "place ";
        if (!found.empty()) return fmt::format("{} as {} sees it: {}", copy.name, viewer, found);
      }
    }
    return "";
  };
  EXPECT_TRUE(match.StepUntil([&] { return disagreement().empty(); }, kSettlingSeconds))
      << disagreement();
  for (int i = 0; i < match.size(); ++i) {
    // Nobody cheats here, so no client should have warned of anything dropped or refused.
    EXPECT_THAT(
        match[i].warnings,
        Each(Not(testing::AnyOf(testing::HasSubstr("dropped"), testing::HasSubstr("ditolak")))));
    // Stepping the whole match keeps the other clients running while this one looks for its way
    // out.
    EXPECT_TRUE(FindsTheLobby(match[i], [&] { match.Step(0.5); }));
  }
}

class RandomVisit : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(RandomPlay, RandomVisit, testing::Range(0, 3));

// By a newcomer, by a player who is soon out of money, and by one who can afford everything.
TEST_P(RandomVisit, ToTheWholeGameAlwaysFindsTheLobbyAgain) {
  const support::TempFolder data;
  const support::TempFolder pictures;
  pictures.Write("foto.png", support::PngOf(support::MarkedPicture(40, 30)));
  // Just the bytes that open a JPEG, so the player can also come upon a picture that does not
  // load.
  pictures.Write("album/rusak.jpg", "\xFF\xD8\xFF");
  support::FakeWeb web;
  web.Serve("/board/global", support::BoardOf(40, 3));
  web.Serve("/board/2", support::BoardOf(3, 200));
  app::Launch launch = web.Launch();
  launch.settings.appIDs = {};
  // Only the richest variant has a developer code, and it equals the name that a player has by
  // default.
  launch.settings.developerCode = GetParam() == 2 ? keys::kNamaPemain.fallback : "";
  launch.dataFolder = data.Path();
  launch.picturesFolder = pictures.Path();
  launch.seed = Seed(GetParam());

  Playtest play(launch);
  RandomPlayer player(play, launch.seed);
  for (int round = 0; round < 16; ++round) {
    // Set again before each round, whatever was spent or won. The newcomer, parameter 0, lives on
    // what the game gives; the richest starts 100 below the largest int.
    if (GetParam() > 0) Enrich(play.prefs(), GetParam() == 1 ? 230 : INT_MAX - 100);
    player.Play(80);
    if (round == 10) play.Draw();
    // After an even round that ends in the lobby, the next goes on from there with whatever was
    // left open.
    if (round % 2 == 1 || play.SceneName() != scenes::kLobby) {
      ASSERT_TRUE(FindsTheLobby(play));
    }
  }
}

TEST_P(RandomVisit, ToThePrisonKeepsPruwikInHisCell) {
  Playtest play({.seed = Seed(GetParam())});
  play.BecomeRegular();
  // Balances of 0, 400 and 800.
  Enrich(play.prefs(), 400 * GetParam());
  RandomPlayer player(play, Seed(GetParam()));
  player.staysInMatch = true;
  for (int round = 0; round < 15; ++round) {
    if (play.SceneName() != scenes::kPenjara) play.Load(scenes::kPenjara);
    player.Play(100);
    play.Step(1);
    // A round that ends with him out of sight has no point to check.
    if (!play.Shows("PruwikHealth")) continue;
    const Vec2 point = play.ScreenPoint("PruwikHealth");
    ASSERT_TRUE(Rect({}, play.game().screenSize).Contains(point)) << point.x << ", " << point.y;
  }
  EXPECT_TRUE(FindsTheLobby(play));
}

TEST_P(RandomVisit, ToTheRoomsByThreeAtOnceAlwaysFindsTheLobbyAgain) {
  support::OnlineMatch match;
  std::deque<RandomPlayer> players;
  for (int i = 0; i < 3; ++i) {
    players.emplace_back(match.Add(i), Seed(GetParam() + 100 * i));
    match.Connect(i);
  }
  // A room for two among three clients, so a full room can come up as well.
  match.CreateRoom(0, 2);
  for (int event = 0; event < 600; ++event) {
    for (int i = 0; i < match.size(); ++i) {
      // Whoever has wandered off is brought back before acting, which keeps all three around the
      // rooms.
      if (match[i].SceneName() != scenes::kMultiplayer) match[i].Load(scenes::kMultiplayer);
      players[i].Act();
    }
    match.Step(std::min(players[0].Rest(), 1.0));
  }
  // In the first variant the server is gone before anyone leaves, so the way back must work
  // without it.
  if (GetParam() == 0) match.server.reset();
  for (int i = 0; i < match.size(); ++i) {
    players[i].LetGo();
    EXPECT_TRUE(FindsTheLobby(match[i], [&] { match.Step(0.5); }));
  }
}

}  // namespace
}  // namespace whole_game
