/*
 * Runs several game clients against one server in this process and keeps them in step. Each Frame
 * advances every client once, has it publish the frame's number as a property, and then waits
 * until all who know each other have heard recent enough numbers. Setting up a match goes player
 * by player through Add, Connect, CreateRoom or JoinRoom, and TakeSlot. Those steps wait in Await,
 * which moves only network traffic, while Step and StepUntil let game time pass.
 */
#include "support/online_match.h"

#include "content/match/scale.h"
#include "game/common/keys.h"
#include "game/common/scene_names.h"
#include "game/fighter/fighter_move.h"
#include "game/fighter/fighter_ultimate.h"
#include "game/online/photon_fighter.h"
#include "game/online/spawn_karakter_prefabs.h"
#include "game/online/tower.h"

namespace support {

using namespace game;
using namespace std::chrono_literals;

namespace {

// A player's property that follows each frame's calls through the server.
constexpr const char* kFrameMark = "frame";

int MarkOf(const RoomPlayer& player) {
  // std::get_if also takes a null pointer, so a player who has published nothing yet counts as
  // being at frame 0.
  const int* mark = std::get_if<int>(player.Find(kFrameMark));
  return mark ? *mark : 0;
}

int LeadInFrames(const std::optional<LinkQuality>& link) {
  // To the server and on from there, and as long again for what must be sent twice.
  const std::chrono::duration<double> toOthers =
      link ? (link->loss > 0 ? 4 : 2) * link->delay : 0ms;
  // Were a frame 1/60 s, a delay of 40 ms would give 80 ms or 4 whole frames, and so 6 in all.
  // With loss it would be 160 ms, 9 frames and 11 in all. Without a link it is 2.
  return 2 + static_cast<int>(toOthers.count() / Playtest::kFrameTime);
}

}  // namespace

OnlineMatch::OnlineMatch(std::optional<LinkQuality> link, server::RoomServerOptions options)
    : lead_(LeadInFrames(link)) {
  // Frames run far faster than a player's.
  options.bytesPerSecond = 1e9;
  // Whom the server turned away, and why, for a test that fails.
  options.log = [log = std::move(options.log)](std::string_view line) {
    fmt::print(stderr, "{}\n", line);
    // The caller's own log was moved into the capture before this lambda took its place.
    log(line);
  };
  server.emplace(std::move(options));
  // Must follow the server, whose port is known only once it exists.
  if (link) relay.emplace(server->Port(), *link);
}

// The first player creates a room for everyone and the others join it. Seats alternate: players 0
// and 1 take index 0 of teams 1 and 2, players 2 and 3 take index 1.
void OnlineMatch::Start(const std::vector<int>& fighters,
                        const std::function<void(int, Playtest&)>& prepare) {
  for (const int karakter : fighters) {
    const int player = size();
    Playtest& game = Add(karakter);
    if (prepare) prepare(player, game);
    Connect(player);
    player == 0 ? CreateRoom(player, static_cast<int>(fighters.size())) : JoinRoom(player);
    TakeSlot(player, player % 2 + 1, player / 2);
  }
  Await([this] { return players_[0].IsLit("mulaiButton"); });
  players_[0].Tap("mulaiButton");
  Await([this] {
    return std::ranges::all_of(players_, [](auto& each) { return each.Shows("panelGameplay"); });
  });
  Step(2.5);
}

Playtest& OnlineMatch::Add(int karakter) {
  app::Launch launch{.seed = players_.size() + 1};
  const uint16_t port = relay ? relay->Port() : server->Port();
  // Every app ID leads to the same address, the relay if there is one, so the game cannot go round
  // the bad link.
  for (int number = 0; auto& entry : launch.settings.appIDs) {
    entry = {fmt::format("app-{}", ++number), "127.0.0.1", port};
  }
  // A deque leaves its elements in place as it grows at the end, so references to earlier players
  // stay valid.
  Playtest& game = players_.emplace_back(std::move(launch));
  game.BecomeRegular(karakter);
  keys::kNamaPemain.Write(game.prefs(), fmt::format("Pemain{}", size() - 1));
  return game;
}

void OnlineMatch::Connect(int player) {
  Playtest& game = players_[player];
  if (game.SceneName() != scenes::kMultiplayer) game.Load(scenes::kMultiplayer);
  // Over a bad link on a busy machine the handshake can outlast the client's patience, and then
  // the player presses again, as anyone would.
  // What the failed attempt warned of is then no finding.
  const auto connecting = [&] { return game.Shows("objhubungkanKeServerOnline"); };
  const size_t warned = game.warnings.size();
  for (int attempt = 0; attempt < 3 && connecting(); ++attempt) {
    if (attempt > 0) {
      fmt::print(stderr, "player {} connects again after \"{}\"\n", player,
                 game.Text("textInfoKeadaanServer"));
      game.warnings.resize(warned);
    }
    game.Tap("ButtonHubungkanOtomatisServer");
    // An attempt ends when the connect panel goes away or the status text reports a disconnection.
    // Only the second leads to another tap.
    Await([&] {
      return !connecting() || game.Text("textInfoKeadaanServer").starts_with("Terputus");
    });
  }
  if (connecting()) throw drive::Refused("could not connect: " + State());
}

void OnlineMatch::CreateRoom(int player, int size, const std::string& name) {
  Playtest& game = players_[player];
  game.Tap("roomNameInputField");
  game.Type(name);
  game.Tap("dropdownJumlahPlayer");
  game.Tap(fmt::format("daftarPilihan/{}", size));
  game.Tap("createRoomButton");
  Await([&] { return Rooms(player).InRoom(); });
}

void OnlineMatch::JoinRoom(int player, const std::string& name) {
  const std::string row = "parentItemRoom/" + name;
  // A tap on a row that is not there would throw, so the room has to show up in this client's list
  // first.
  Await([&] { return players_[player].Shows(row); });
  players_[player].Tap(row);
  Await([&] { return Rooms(player).InRoom(); });
}

void OnlineMatch::TakeSlot(int player, int tim, int index) {
  Playtest& game = players_[player];
  // This advances one client alone and leaves `frame_` as it is, unlike the match's own Frame.
  game.Frame();
  game.Tap(fmt::format("slot{}/pilihanTim{}", index, tim));
  const auto& slots = game.First("SpawnKarakterPrefabs").Get<SpawnKarakterPrefabs>();
  Await([&] { return slots.OwnSeat() == Seat{tim, index}; });
}

RoomClient& OnlineMatch::Rooms(int player) { return players_.at(player).game().Use<RoomClient>(); }

Object& OnlineMatch::Copy(int viewer, int owner) {
  for (Object* root : players_.at(viewer).game().scene().Roots()) {
    const auto* fighter = root->Find<PhotonFighter>();
    // The id comes from the owner's client and the object from the viewer's scene, since each
    // client has its own copy of the fighter.
    if (fighter && fighter->view().Owner() == Rooms(owner).LocalId()) return *root;
  }
  throw drive::Refused(fmt::format("player {} has no copy of player {}", viewer, owner));
}

void OnlineMatch::Place(int player, float x, bool facingLeft) {
  // Twice, because poses from before the move are still on their way the first time.
  for (const int frames : {lead_ + 4, 0}) {
    for (int viewer = 0; viewer < size(); ++viewer) {
      // A client that does not know the player is passed over, as Copy would throw there.
      if (!Rooms(viewer).FindPlayer(Rooms(player).LocalId())) continue;
      Object& copy = Copy(viewer, player);
      copy.SetPosition({x, content::kStandingHeight});
      copy.Get<FighterMove>().arahKiri = copy.mirrored = facingLeft;
    }
    // Without a link `lead_` is 2, so the first pass runs 6 frames to let old poses arrive. The
    // second pass runs none, so the fighter is exactly in place on return.
    Step(frames * Playtest::kFrameTime);
  }
}

void OnlineMatch::Charge(int player) {
  // On every copy, as if the energy had been gathered over time.
  for (int viewer = 0; viewer < size(); ++viewer) {
    if (!Rooms(viewer).FindPlayer(Rooms(player).LocalId())) continue;
    auto& ultimate = Copy(viewer, player).Get<FighterUltimate>();
    ultimate.TambahEnergy(ultimate.energyDiPerlukan);
  }
}

void OnlineMatch::WeakenTower(int tim, float left) {
  for (Playtest& game : players_) {
    game.First(fmt::format("TowerTim{}", tim)).Get<Tower>().jumlahDarah = left;
  }
}

void OnlineMatch::Leave(int player) {
  // Read before the tap, because the id is still needed after the player has gone.
  const PlayerId id = Rooms(player).LocalId();
  players_[player].Tap("UIManager/ButtonPindahScene");
  Await([&] {
    for (int other = 0; other < size(); ++other) {
      if (Rooms(other).FindPlayer(id)) return false;
    }
    return true;
  });
}

void OnlineMatch::Step(double seconds) {
  // Rounds to the nearest frame, so that a quotient a hair under a whole number does not lose one.
  // Frames of 1/60 s would make 2.5 s into 150.
  for (int64_t left = std::llround(seconds / Playtest::kFrameTime); left > 0; --left) Frame();
}

bool OnlineMatch::StepUntil(const std::function<bool()>& done, double seconds) {
  for (double time = 0; time < seconds && !done(); time += Playtest::kFrameTime) Frame();
  // Asks again so that the last frame counts too. `done` therefore runs twice on success and must
  // not use up what it looks at.
  return done();
}

// Since clients only poll and flush here, `done` must be something that network traffic alone can
// bring about. If it holds already, nothing is polled.
void OnlineMatch::Await(const std::function<bool()>& done) {
  // It only ends a test that has already failed.
  const auto limit = std::chrono::steady_clock::now() + 60s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit)
      throw drive::Refused("no answer came: " + State());
    std::this_thread::sleep_for(200us);
    for (int player = 0; player < size(); ++player) {
      Rooms(player).Poll();
      Rooms(player).Flush();
    }
  }
}

// Two players might give "at frame 7; player 0 connected, in a room, hears 7 5; player 1
// connected, in a room, hears 6 7". A dash stands for a player that the client does not know.
std::string OnlineMatch::State() {
  std::string state = fmt::format("at frame {}", frame_);
  for (int player = 0; player < size(); ++player) {
    RoomClient& rooms = Rooms(player);
    state += fmt::format("; player {} {}connected, {}in a room, hears", player,
                         rooms.IsConnected() ? "" : "not ", rooms.InRoom() ? "" : "not ");
    for (int other = 0; other < size(); ++other) {
      const RoomPlayer* speaker = rooms.FindPlayer(Rooms(other).LocalId());
      state += speaker ? fmt::format(" {}", MarkOf(*speaker)) : " -";
    }
  }
  return state;
}

void OnlineMatch::Frame() {
  // The link's delay is in real time, so faster frames would make it look longer.
  if (relay) {
    std::this_thread::sleep_until(nextFrame_);
    // Counted from now and not from the last deadline, so a late frame is not made up for by a
    // burst of fast ones. The first frame does not wait, as `nextFrame_` starts at the clock's
    // epoch.
    nextFrame_ = std::chrono::steady_clock::now() + 1'000'000us / 60;
  }
  ++frame_;
  for (int player = 0; player < size(); ++player) {
    players_[player].Frame();
    MarkFrame(player);
  }
  Await([this] {
    // A player may enter a room during this wait.
    for (int player = 0; player < size(); ++player) MarkFrame(player);
    // With a lead of 2, frame 10 ends once marks of 8 or more have been heard, so no client begins
    // frame 11 before that.
    return AllHaveHeard(frame_ - lead_);
  });
}

void OnlineMatch::MarkFrame(int player) {
  RoomClient& rooms = Rooms(player);
  const RoomPlayer* self = rooms.FindPlayer(rooms.LocalId());
  // The wait in Frame calls this on every round, so a mark that is already current is not sent
  // again.
  if (!self || MarkOf(*self) == frame_) return;
  rooms.SetProperty(kFrameMark, frame_);
  rooms.Flush();
}

bool OnlineMatch::AllHaveHeard(int frame) {
  for (int listener = 0; listener < size(); ++listener) {
    for (int player = 0; player < size(); ++player) {
      const RoomPlayer* speaker = Rooms(listener).FindPlayer(Rooms(player).LocalId());
      // Pairs that do not know each other are skipped. Otherwise a player who is still outside the
      // room, or has left it, would hold up every frame.
      if (speaker && MarkOf(*speaker) < frame) return false;
    }
  }
  return true;
}

int Karakter(std::string_view name) {
  // The place in `kRoster` is the number that Add and Start take.
  const auto found = std::ranges::find(kRoster, name, &RosterEntry::name);
  if (found == kRoster.end()) throw drive::Refused(fmt::format("nobody is called {}", name));
  return static_cast<int>(found - kRoster.begin());
}

}  // namespace support
