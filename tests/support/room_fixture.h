/*
 * Connects recording clients to a real server in this process and waits for what they should hear.
 * Each Visitor turns its callbacks into lines of text, and the fixture flushes and polls all
 * visitors until an expected line or state turns up. Dial only starts a connection, Connected
 * waits for it, and Seated goes on into a room.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <optional>
#include <thread>

#include "engine/rooms/room_client.h"
#include "server/rooms/room_server.h"

namespace support {

// Repeats `step` until `done` holds. The limit only ends a test that has already failed.
inline bool RunUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Checked before the first step, so a condition that already holds costs no step.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A room client that writes down what it hears, a line for each callback.
struct Visitor final : engine::RoomClient, engine::RoomListener {
  using Lines = std::vector<std::string>;

  // Registers itself as its own listener, so a Visitor has to stay at one address for as long as
  // it lives.
  explicit Visitor(std::chrono::milliseconds patience)
      : RoomClient(engine::Log([](auto, auto) {}), patience) {
    Listen(*this);
  }

  void Say(std::string name, bool buffered = false) {
    SendCall({.name = std::move(name), .buffered = buffered});
  }
  // Matches whole lines, such as "ann: entered", and not parts of them.
  bool Heard(std::string_view line) const { return std::ranges::count(heard, line) > 0; }
  // Leaves `heard` empty, so the next look sees only newer lines.
  Lines TakeHeard() { return std::exchange(heard, {}); }

  void OnConnectedToMaster() override { Note("master"); }
  void OnDisconnected(engine::DisconnectCause why) override { Note("end", engine::NameOf(why)); }
  void OnJoinedLobby() override { Note("lobby"); }
  void OnCreatedRoom() override { Note("created"); }
  void OnJoinedRoom() override { Note("joined"); }
  void OnJoinFailed(engine::Refusal why) override { Note("refused", engine::NameOf(why)); }
  void OnRandomJoinFailed() override { Note("no random"); }
  void OnLeftRoom() override { Note("left"); }
  void OnPlayerEntered(const engine::RoomPlayer& who) override { Note(who.nickname, "entered"); }
  void OnPlayerLeft(const engine::RoomPlayer& who) override {
    // A copy, so a test can still examine the player after the callback has ended.
    leaver = who;
    Note(who.nickname, "left");
  }
  void OnSpawn(const engine::RoomPlayer& who, const wire::Spawn& spawn) override {
    Note(who.nickname, "spawned " + spawn.templateName);
  }
  void OnCall(const engine::RoomPlayer& who, const wire::Call& call) override {
    Note(who.nickname, call.name);
  }
  void OnRoomList(std::span<const engine::RoomInfo> rooms) override {
    ++lists;
    // An empty string means a list without rooms, while no value means that no list has come. One
    // room gives, for example, "[arena 1/4]".
    list = "";
    for (const auto& room : rooms) {
      *list += fmt::format("[{} {}/{}]", room.name, room.playerCount, room.maxPlayers);
    }
  }

  void Note(std::string_view line) { heard.emplace_back(line); }
  void Note(std::string_view topic, std::string_view detail) {
    Note(fmt::format("{}: {}", topic, detail));
  }

  Lines heard;
  std::optional<std::string> list;
  int lists = 0;  // heard so far
  engine::RoomPlayer leaver;
};

// The real server on a free port, and any number of visitors.
class RoomFixture : public testing::Test {
 protected:
  using Lines = Visitor::Lines;

  // Every visitor is served on each round, because what one of them waits for may depend on
  // another's messages.
  bool Until(const std::function<bool()>& done) {
    const auto frame = [this] {
      for (Visitor& visitor : visitors) {
        visitor.Flush();
        visitor.Poll();
      }
    };
    return RunUntil(frame, done);
  }
  void Await(const Visitor& visitor, std::string_view line) {
    // A missing line fails the test without ending it, so the code after this still runs.
    EXPECT_TRUE(Until([&] { return visitor.Heard(line); }))
        << "no \"" << line << "\" in " << testing::PrintToString(visitor.heard);
  }

  Visitor& Dial(std::string_view nickname, uint16_t port = 0, std::string application = "app") {
    // `patience` is read here, so a test that wants another value must set it before dialling.
    Visitor& visitor = visitors.emplace_back(patience);
    visitor.SetNickname(nickname);
    visitor.Connect({std::move(application), "127.0.0.1", port ? port : server->Port()});
    return visitor;
  }

  Visitor& Connected(std::string_view nickname, uint16_t port = 0, std::string app = "app") {
    Visitor& visitor = Dial(nickname, port, std::move(app));
    Await(visitor, "master");
    visitor.heard.clear();
    return visitor;
  }

  // Brings one more player into the room "arena", and has everyone forget what they heard so far.
  Visitor& Seated(std::string_view nickname, uint16_t port = 0) {
    // Whoever comes while nobody is in a room creates it, with space for 4.
    const bool first = std::ranges::none_of(visitors, &Visitor::InRoom);
    Visitor& visitor = Connected(nickname, port);
    first ? visitor.CreateRoom("arena", 4) : visitor.JoinRoom("arena");
    Await(visitor, "joined");
    for (Visitor& other : visitors) {
      // Visitors outside a room will not hear of the newcomer, so they are not waited for. Waiting
      // for the rest before clearing keeps a late "entered" line out of the test's own checks.
      EXPECT_TRUE(Until([&] { return !other.InRoom() || other.FindPlayer(visitor.LocalId()); }));
      other.heard.clear();
    }
    return visitor;
  }

  std::chrono::milliseconds patience = wire::kPatience;
  std::optional<server::RoomServer> server{std::in_place};
  // A list never moves its elements, which keeps the references handed out and the listener
  // registrations valid. Being declared after the server, visitors are destroyed before it.
  std::list<Visitor> visitors;
};

}  // namespace support
