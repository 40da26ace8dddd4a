/*
 * Runs the game server: reads the command line, starts the rooms and then the boards, and sleeps
 * until a stop signal arrives. The boards copy the address of the rooms and the port that the
 * rooms really got. Options must be parsed and applied before the services start, and signals
 * blocked before the first thread. An exception that gets as far as main is logged and ends the
 * process with status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "server/boards/web_server.h"
#include "server/room_defences.h"
#include "server/rooms/room_server.h"

namespace {

constexpr uint16_t kDefaultPort = 47800;  // the one that settings.json names

// Threads inherit the mask, so this must come before any is started.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Once blocked, these signals stay pending for sigwait; by default they would end the process
  // without running destructors.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void LogLine(std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }

// Rooms on a UDP port and boards on the TCP port of the same number.
struct Services {
  Services(const server::RoomServerOptions& options, server::WebServerOptions web)
      : rooms(options), web(WithRooms(std::move(web), options, rooms.Port())) {}

  // Overwrites these four fields whatever the caller put there; the other web options pass
  // through.
  static server::WebServerOptions WithRooms(server::WebServerOptions web,
                                            const server::RoomServerOptions& options,
                                            uint16_t port) {
    web.bind = options.bind;
    web.port = port;
    web.version = GAME_VERSION;
    web.log = LogLine;
    return web;
  }

  // Must stay declared before `web`, whose initializer reads the port of the running room server.
  server::RoomServer rooms;
  server::WebServer web;
};

Services StartServices(const server::RoomServerOptions& options,
                       const server::WebServerOptions& web) {
  // A port that the system picks as free for UDP may be taken for TCP.
  for (int spareTries = options.port == 0 ? 8 : 0;; --spareTries) {
    try {
      // If the boards fail to start, the rooms already built are destroyed, which frees their UDP
      // port before the next try.
      return Services(options, web);
    } catch (const std::runtime_error&) {
      // With port 0 there are up to nine tries, the first and eight spare ones; with a fixed port
      // the first failure is final.
      if (spareTries == 0) throw;
    }
  }
}

}  // namespace

int main(int argc, char** argv) try {
  server::RoomServerOptions options{.port = kDefaultPort, .log = LogLine};
  server::WebServerOptions web{.dataFolder = "server-data"};

  CLI::App app("The Arena Boran server: rooms over UDP, boards over HTTP, on one port number.");
  app.option_defaults()->always_capture_default();
  app.add_option("--bind", options.bind, "Address to listen on; 0.0.0.0 for every network");
  app.add_option("--port", options.port, "Port number; 0 takes a free one");
  app.add_option("--data", web.dataFolder, "Folder for what the server keeps");
  app.add_option("--max-users", options.maxUsers, "Users at once, per application identifier")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--web-per-address", web.clients.perAddress,
                 "Board and version connections that one address holds at once")
      ->check(CLI::PositiveNumber);
  app.add_option("--web-opens-per-second", web.clients.opensPerSecond,
                 "New connections per second from one address, after a first burst")
      ->check(CLI::PositiveNumber);
  app.add_option("--posts-per-minute", web.postsPerMinute,
                 "Board records that one address may post in a minute")
      ->check(CLI::PositiveNumber);
  // The parser writes into this object, so it must exist before parsing, and Apply can only follow
  // it.
  const server::RoomDefences defences(app, options);
  // Returns from main by itself after --help or a bad option.
  CLI11_PARSE(app, argc, argv);
  defences.Apply();

  // Writing to a connection that the client has closed would otherwise kill the process; now the
  // write just fails.
  std::signal(SIGPIPE, SIG_IGN);
  const sigset_t stopSignals = BlockStopSignals();
  const Services services = StartServices(options, web);
  // Prints the port in use, as the option may be 0.
  fmt::print("listening on {}:{}\n", options.bind, services.rooms.Port());
  // Output to a pipe or file is buffered, so without this a waiting script would not see the line.
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  LogLine(fmt::format("server: {}", error.what()));
  return 1;
}
