#include "server/boards/crowd.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace server {

namespace {

using namespace std::chrono_literals;

// No connection makes way for another before it has had this long, unless its address holds more.
constexpr auto kFairChance = 500ms;

}  // namespace

Crowd::Connection::Connection(int socket, std::string address, std::future<void> served)
    : socket_(socket), address_(std::move(address)), served_(std::move(served)) {}

Crowd::Connection::~Connection() {
  shutdown(socket_, SHUT_RDWR);
  served_.wait();
  close(socket_);
}

bool Crowd::Connection::Ended() const { return served_.wait_for(0s) == std::future_status::ready; }

bool Crowd::Connection::HadAChance() const {
  return std::chrono::steady_clock::now() - opened_ >= kFairChance;
}

Crowd::~Crowd() {
  while (!connections_.empty()) Forget(connections_.begin());
}

void Crowd::Admit(int socket, const std::string& address, std::function<void()> serve) {
  // The pace is asked first, being the cheapest answer to a flood.
  bool welcome = opens_.Take(address);
  if (welcome) {
    ForgetTheEnded();
    welcome = Held(address) < limits_.perAddress &&
              (std::ssize(connections_) < limits_.most || MakeRoomFor(address));
  }
  if (!welcome) return Refuse(socket);
  try {
    connections_.emplace_back(socket, address, std::async(std::launch::async, std::move(serve)));
    ++held_[address];
  } catch (const std::system_error&) {  // out of threads
    Refuse(socket);
  }
}

// A reset rather than a goodbye, which would leave the socket waiting here for minutes.
void Crowd::Refuse(int socket) {
  const linger now{1, 0};
  setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  close(socket);
}

int Crowd::Held(const std::string& address) const {
  const auto found = held_.find(address);
  return found == held_.end() ? 0 : found->second;
}

void Crowd::Forget(std::list<Connection>::iterator connection) {
  if (const auto held = held_.find(connection->Address()); --held->second == 0) held_.erase(held);
  connections_.erase(connection);
}

void Crowd::ForgetTheEnded() {
  for (auto connection = connections_.begin(); connection != connections_.end();) {
    const auto next = std::next(connection);
    if (connection->Ended()) Forget(connection);
    connection = next;
  }
}

// The oldest client of the address that holds the most makes way, if it has had its chance or if
// the newcomer's address holds less.
bool Crowd::MakeRoomFor(const std::string& address) {
  const auto busiest = std::ranges::max_element(
      held_, [](const auto& a, const auto& b) { return a.second < b.second; });
  if (busiest == held_.end()) return false;
  const auto oldest = std::ranges::find(connections_, busiest->first, &Connection::Address);
  if (!oldest->HadAChance() && Held(address) >= busiest->second) return false;
  Forget(oldest);
  return true;
}

}  // namespace server
