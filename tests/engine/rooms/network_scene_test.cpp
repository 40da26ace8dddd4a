/*
 * Runs whole games against a room server and checks that spawned objects, calls and streamed poses
 * reach the other members, while whatever breaks a declaration does not. Each Client is a game
 * whose board joins the room once the master is reached. Play steps all the games frame by frame
 * until a condition holds. The fixture seats a bare visitor first, then two games, and waits until
 * the second game has its copy of the puppet spawned by the first.
 */
#include "engine/rooms/network_scene.h"

#include <limits>

#include "support/captured_log.h"
#include "support/room_fixture.h"

namespace {

using namespace engine;
using Lines = std::vector<std::string>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Every game adds its board under this same number, which is how a claim sent from one board finds
// the other.
constexpr uint16_t kBoardView = 1;

constexpr RemoteCall kName{{.name = "Name", .buffered = true}, TextUpTo{8}};
constexpr RemoteCall kHit{{.name = "Hit"},      AnyBool{},    IntIn{0, 20}, FloatIn{0, 100},
                          OneOf{"red", "blue"}, Vec2Within{1}};
constexpr RemoteCall kPoke{{.name = "Poke", .sentBy = SentBy::AnyMember}};
constexpr RemoteCall kClaim{{.name = "Claim", .sentBy = SentBy::AnyMember, .ordered = true}};

struct Puppet : Component {
  void OnStart() override {
    view = object().Find<NetworkView>();
    view->On(kName, *this, &Puppet::Name);
    view->On(kPoke, *this, &Puppet::Poke);
    view->On(kHit, *this, [this](bool hard, int index, float amount, std::string side, Vec2 way) {
      calls.push_back(fmt::format("{} {} {} {} {}", hard, index, amount, side, way.y));
    });
    // Only the owner sends, using whatever name was set between Spawn and the first frame. The
    // call is buffered, so a member who joins later gets it too.
    if (view->IsMine()) view->Send(kName, name);
  }
  void Name(const std::string& given) { name = given; }
  void Poke(const RoomPlayer& sender) { calls.push_back("poked by " + sender.nickname); }

  Ref<NetworkView> view;
  std::string name;
  Lines calls;
};

// Counts entries through a reference to an int kept outside, so the count can still be read after
// the board is destroyed.
struct Board : RoomComponent {
  explicit Board(int& entries) : entries(entries) {}
  void OnConnectedToMaster() override { rooms().JoinRoom("arena"); }
  void OnPlayerEntered(const RoomPlayer&) override { ++entries; }
  void OnStart() override {
    object().Get<NetworkView>().On(
        kClaim, *this, [this](const RoomPlayer& sender) { claims.push_back(sender.nickname); });
  }

  int& entries;
  Lines claims;
};

// A whole game with a board and a network scene, on its way into the room "arena".
struct Client {
  Client(std::string_view nickname, uint16_t port) {
    game.AddScene("empty", [](Scene&) {});
    game.AddScene("match", [this](Scene& scene) {
      network = scene.Add("network").Add<NetworkScene>();
      network->templates = {{"puppet", [](Object& object) { object.Add<Puppet>(); }}};
      board = scene.Add("board").Add<Board>(entries);
      network->AddView(board->object(), kBoardView);
    });
    game.LoadScene("match");
    // A load takes effect within a frame, so this one builds the board before Connect; otherwise
    // nothing would be there to join the room.
    game.Frame(0);
    rooms.SetNickname(nickname);
    rooms.Connect({"app", "127.0.0.1", port});
  }

  Puppet* FindPuppet() {
    Object* object = game.scene().Find("puppet");
    return object ? object->Find<Puppet>() : nullptr;
  }

  // Declared before the game, which uses this log and whose board refers to entries, so that both
  // outlive it.
  support::CapturedLog captured;
  Lines& logged = captured.warnings;
  int entries = 0;
  Game game{{.log = captured.log}};
  RoomClient& rooms = game.Provide(std::make_unique<RoomClient>(game.log()));
  Ref<NetworkScene> network;
  Ref<Board> board;
};

// Ani owns a puppet, of which Budi has a copy. The host is a bare client that can send anything.
class NetworkSceneTest : public support::RoomFixture {
 protected:
  NetworkSceneTest() {
    // Spawn returns before the puppet has started, so the name set on the next line is the one
    // that OnStart sends.
    mine = ani.network->Spawn("puppet", {3, 4})->Find<Puppet>();
    mine->name = "kawan";
    Play([&] { return (copy = budi.FindPuppet()) != nullptr; });
  }

  void Play(const std::function<bool()>& done) {
    EXPECT_TRUE(Until([&] {
      for (Client& client : clients) client.game.Frame(1.0 / 60);
      return done();
    }));
  }

  Client& Join(std::string_view nickname) {
    Client& client = clients.emplace_back(nickname, server->Port());
    Play([&] { return client.rooms.InRoom(); });
    return client;
  }

  // A list never moves its elements. The scene builder in each Client captures this, and ani and
  // budi are references, so a later Join must not relocate them.
  std::list<Client> clients;
  support::Visitor& host = Seated("host");
  Client& ani = Join("ani");
  Client& budi = Join("budi");
  Ref<Puppet> mine;
  Ref<Puppet> copy;
};

TEST_F(NetworkSceneTest, ACopyStartsBeforeItsFirstCallAlsoForALateJoiner) {
  EXPECT_TRUE(mine->view->IsMine());
  // Cici joins long after the name was sent, yet her copy is there and named as soon as Join
  // returns.
  for (const Puppet* each : {copy.get(), Join("cici").FindPuppet()}) {
    ASSERT_TRUE(each);
    EXPECT_EQ(each->name, "kawan");
    EXPECT_EQ(each->object().Position(), (Vec2{3, 4}));
    EXPECT_FALSE(each->view->IsMine());
    EXPECT_EQ(each->view->Owner(), ani.rooms.LocalId());
  }
  for (const Client& client : clients) EXPECT_EQ(client.logged, Lines{});
}

TEST_F(NetworkSceneTest, CallsRunAtOnceOnTheSenderAndOnceOnEveryCopy) {
  // OnStart has already registered this handler. Registering it again must not make one poke count
  // twice, as the exact list below shows.
  mine->view->On(kPoke, *mine, &Puppet::Poke);
  // The values sit on the edge of what is allowed: 20 is the top of the int range and {0, -1} has
  // length 1.
  mine->view->Send(kHit, true, 20, 1.5, "blue", {0, -1});
  // No frame has run since Send, so the sender's own handler must have run inside it.
  EXPECT_EQ(mine->calls, Lines{"true 20 1.5 blue -1"});
  Play([&] { return !copy->calls.empty(); });
  copy->view->Send(kPoke);
  Play([&] { return mine->calls.size() > 1; });
  EXPECT_EQ(mine->calls, (Lines{"true 20 1.5 blue -1", "poked by budi"}));
  EXPECT_EQ(copy->calls, mine->calls);
}

TEST_F(NetworkSceneTest, EveryoneAgreesOnWhoseOrderedCallCameFirst) {
  // Both claims are sent before either game runs another frame, so they cross. Which one wins is
  // left open; the boards only have to agree.
  for (Client& client : clients) client.board->object().Get<NetworkView>().Send(kClaim);
  Play([&] { return ani.board->claims.size() == 2 && budi.board->claims.size() == 2; });
  EXPECT_EQ(ani.board->claims, budi.board->claims);
}

TEST_F(NetworkSceneTest, TheOwnerStreamsPositionAndFacing) {
  mine->object().SetPosition({-7, 2});
  mine->object().mirrored = true;
  // Poses sent before the change may arrive first, so the wait is for the mirrored one, which must
  // carry the new position as well.
  Play([&] { return copy->view->Streamed() && copy->view->Streamed()->mirrored; });
  EXPECT_EQ(copy->view->Streamed()->position, (Vec2{-7, 2}));
  EXPECT_FALSE(mine->view->Streamed());
}

TEST_F(NetworkSceneTest, CopiesGoWithTheirOwnerWhoLeavesWithTheScene) {
  ani.game.LoadScene("empty");
  Play([&] { return !copy; });

  const Ref<Object> own = budi.network->Spawn("puppet", {});
  // Losing the server removes even the puppet Budi spawned himself, while the board, which belongs
  // to the scene, stays.
  server.reset();
  Play([&] { return !own; });
  EXPECT_TRUE(budi.board);
}

TEST_F(NetworkSceneTest, ADestroyedComponentHearsNothingMore) {
  struct Wrecker : RoomComponent {
    void OnPlayerEntered(const RoomPlayer&) override { victim->Destroy(); }
    Ref<Object> victim;
  };
  // The wrecker is added ahead of the victim's board, so the victim is destroyed while the same
  // entry is still being announced.
  Wrecker& wrecker = budi.game.scene().Add("wrecker").Add<Wrecker>();
  int entries = 0;
  wrecker.victim = budi.game.scene().Add("victim");
  budi.network->AddView(*wrecker.victim, 2);
  wrecker.victim->Add<Board>(entries);
  budi.game.Frame(0);
  Join("cici");
  Play([&] { return !wrecker.victim; });
  // Budi was the last to join, so Cici's is the only entry his own board counts. It proves the
  // announcement went out.
  EXPECT_EQ(budi.entries, 1);
  EXPECT_EQ(entries, 0);
}

TEST_F(NetworkSceneTest, WhatBreaksADeclarationIsNeverSent) {
  // 21 is one above the declared range of 0 to 20.
  mine->view->Send(kHit, true, 21, 1, "red", {});
  copy->view->Send(kName, "thief");
  EXPECT_FALSE(ani.network->Spawn("dragon", {}));
  // A valid call sent last: once it has arrived, the refused Hit sent before it would have arrived
  // too.
  mine->view->Send(kPoke);
  Play([&] { return !copy->calls.empty() && host.Heard("ani: Poke"); });
  EXPECT_EQ(ani.logged.size(), 2u);
  EXPECT_EQ(budi.logged, Lines{"rooms: dropped Name on puppet: not the owner"});
  EXPECT_FALSE(host.Heard("ani: Hit") || host.Heard("budi: Name"));
}

TEST_F(NetworkSceneTest, WhatBreaksADeclarationIsDroppedOnArrivalWithALogLine) {
  const wire::ViewId anis{ani.rooms.LocalId(), 1};
  const wire::ViewId own = *host.SendSpawn("puppet", {});
  // The inner lambda copies the call, because the parameter is gone by the time the table runs it.
  const auto call = [&](wire::Call sent) { return [=, this] { host.SendCall(sent); }; };
  const auto hitWith = [&](size_t index, wire::Value value) {
    // Starts from arguments that are all valid and replaces one, so the refusal can only be due to
    // that one. An int 1 in place of the float is refused although its value is in range.
    auto arguments = kHit.Encode(true, 1, 1, "red", {});
    arguments[index] = value;
    return call({own, "Hit", arguments});
  };
  // Each case differs from a valid message in one respect. "much too long" has 13 characters where
  // 8 are allowed, and the Claim lacks the ordered delivery that its declaration asks for.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {hitWith(0, 1), "bad arguments"},
      {hitWith(1, -1), "bad arguments"},
      {hitWith(2, 1), "bad arguments"},
      {hitWith(2, kNaN), "bad arguments"},
      {hitWith(2, 100.5f), "bad arguments"},
      {hitWith(3, "green"), "bad arguments"},
      {hitWith(4, wire::Point{0, kNaN}), "bad arguments"},
      {call({own, "Hit"}), "bad arguments"},
      {call({own, "Poke", {true}}), "bad arguments"},
      {call({own, "Name", {"much too long"}, true}), "bad arguments"},
      {call({anis, "Name", {"thief"}, true}), "not the owner"},
      {call({anis, "Poke", {}, true}), "wrong delivery"},
      {call({{wire::kNobody, kBoardView}, "Claim"}), "wrong delivery"},
      {call({anis, "Explode"}), "unknown call"},
      {call({{wire::kNobody, 9}, "Poke"}), "unknown view"},
      {[&] { host.SendSpawn("dragon", {}); }, "unknown template"},
      {[&] {
         host.SendSpawn("puppet", {kNaN, 0});
       },
       "bad position"},
      {[&] {
         // 1e30 is a finite number, so the check on positions must have a bound and not merely
         // refuse NaN.
         host.SendPose({own.number, {0, 1e30f}});
       },
       "bad position"},
  };
  for (const auto& [send, fault] : cases) {
    // Emptied before each case, so that the first line found belongs to this case.
    budi.logged.clear();
    send();
    Play([&] { return !budi.logged.empty(); });
    EXPECT_TRUE(budi.logged.at(0).ends_with(fault)) << budi.logged[0];
  }
  // The refused spawns must leave no object behind, so the last root is still the host's one valid
  // puppet.
  const Puppet& hosts = budi.game.scene().Roots().back()->Get<Puppet>();
  EXPECT_EQ(hosts.calls, Lines{});
  EXPECT_FALSE(hosts.view->Streamed());
  EXPECT_EQ(copy->calls, Lines{});
  EXPECT_EQ(copy->name, "kawan");
}

}  // namespace
