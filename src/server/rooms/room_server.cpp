#include "server/rooms/room_server.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "server/rooms/lobby.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using wire::DisconnectCause;
using wire::PeerId;

// A few connections stay free of users, so that a full server can still say that it is full.
constexpr size_t kMaxConnections = 2048;
constexpr size_t kMaxUsers = kMaxConnections - 48;

// Relaying in batches costs less than half of what waking for every datagram does.
constexpr auto kBatch = 2ms;
constexpr auto kIdleBatch = 20ms;
constexpr auto kChoresEvery = 50ms;

constexpr size_t kBytesPerMessage = 64;
// A client may catch up on this much, as it does after a stall in the network.
constexpr double kBurstSeconds = 4;

}  // namespace

class RoomServer::Loop : wire::Host::Listener {
 public:
  Loop(RoomServerOptions options, std::unique_ptr<wire::Host> host)
      : options_(std::move(options)),
        host_(std::move(host)),
        thread_([this](std::stop_token stop) { Run(stop); }) {}

 private:
  using Lobbies = std::map<std::string, Lobby>;

  struct Client {
    Clock::time_point connectedAt;
    Clock::time_point paidUntil;             // runs ahead of the clock as the client sends
    std::optional<Lobbies::iterator> lobby;  // once it has said hello
  };

  void Run(std::stop_token stop) {
    Clock::time_point choresAt, listsAt;
    while (!stop.stop_requested()) {
      now_ = Clock::now();
      host_->Service(*this);
      if (now_ >= listsAt) {
        listsAt = now_ + options_.roomListEvery;
        for (auto& [application, lobby] : lobbies_) lobby.SendRoomList();
      }
      if (now_ >= choresAt) {
        choresAt = now_ + kChoresEvery;
        DropStrangers();
      }
      host_->Flush();
      std::this_thread::sleep_until(now_ + (clients_.empty() ? kIdleBatch : kBatch));
    }
  }

  void OnConnected(PeerId peer) override {
    Forget(peer);
    clients_[peer] = {.connectedAt = now_, .paidUntil = now_};
  }

  void OnLost(PeerId peer, DisconnectCause) override { Forget(peer); }

  void OnPacket(PeerId peer, wire::ByteView packet) override {
    const auto found = clients_.find(peer);
    if (found == clients_.end()) return;
    Client& client = found->second;
    auto requests = wire::DecodeRequests(packet);
    if (!requests || requests->empty()) {
      return Drop(peer, DisconnectCause::BadMessage, "malformed packet");
    }
    if (!Charge(client, packet.size() + requests->size() * kBytesPerMessage)) {
      return Drop(peer, DisconnectCause::Flooding, "flooding");
    }
    for (wire::Request& request : *requests) {
      if (!client.lobby) {
        if (!Greet(peer, client, request)) return;
      } else if (!(*client.lobby)->second.Handle(peer, std::move(request))) {
        return Drop(peer, DisconnectCause::BadMessage, "request out of turn or over a limit");
      }
    }
  }

  // False when the client has been turned away.
  bool Greet(PeerId peer, Client& client, const wire::Request& request) {
    const auto* hello = std::get_if<wire::Hello>(&request);
    if (!hello || hello->version != wire::kVersion) {
      Drop(peer, DisconnectCause::WrongVersion, "another version");
      return false;
    }
    // To a game that does not know them, other identifiers are another game.
    if (!options_.applications.empty() && !options_.applications.contains(hello->application)) {
      Drop(peer, DisconnectCause::WrongVersion, "an application that is not served");
      return false;
    }
    client.lobby = lobbies_.try_emplace(hello->application, *host_).first;
    Lobby& lobby = (*client.lobby)->second;
    lobby.Admit(peer);
    if (lobby.UserCount() <= options_.maxUsers && clients_.size() <= kMaxUsers) return true;
    Drop(peer, DisconnectCause::ServerFull, "server full");
    return false;
  }

  // False once the client is further ahead of its rate than a burst allows.
  bool Charge(Client& client, size_t bytes) const {
    using Seconds = std::chrono::duration<double>;
    const Seconds cost(bytes / options_.bytesPerSecond);
    client.paidUntil =
        std::max(client.paidUntil, now_) + std::chrono::duration_cast<Clock::duration>(cost);
    return client.paidUntil - now_ <= Seconds(kBurstSeconds);
  }

  void DropStrangers() {
    std::vector<PeerId> strangers;
    for (const auto& [peer, client] : clients_) {
      if (!client.lobby && now_ - client.connectedAt > options_.admission.handshake)
        strangers.push_back(peer);
    }
    for (const PeerId peer : strangers) Drop(peer, DisconnectCause::TimedOut, "no hello");
  }

  void Drop(PeerId peer, DisconnectCause cause, std::string_view why) {
    options_.log(fmt::format("rooms: dropped client {}: {}", peer, why));
    host_->Drop(peer, cause);
    Forget(peer);
  }

  void Forget(PeerId peer) {
    const auto client = clients_.extract(peer);
    if (!client || !client.mapped().lobby) return;
    const Lobbies::iterator lobby = *client.mapped().lobby;
    lobby->second.Remove(peer);
    if (lobby->second.UserCount() == 0) lobbies_.erase(lobby);
  }

  const RoomServerOptions options_;
  std::unique_ptr<wire::Host> host_;
  Lobbies lobbies_;
  std::unordered_map<PeerId, Client> clients_;
  Clock::time_point now_;
  std::jthread thread_;  // last, so that it ends before anything it uses
};

RoomServer::RoomServer(RoomServerOptions options) {
  const auto address = wire::Resolve(options.bind, options.port);
  auto host =
      address ? wire::Host::Listen(*address, kMaxConnections, options.admission, options.patience)
              : nullptr;
  if (!host) {
    throw std::runtime_error(fmt::format("cannot bind UDP {}:{}", options.bind, options.port));
  }
  port_ = host->Port();
  loop_ = std::make_unique<Loop>(std::move(options), std::move(host));
}

RoomServer::~RoomServer() = default;

}  // namespace server
