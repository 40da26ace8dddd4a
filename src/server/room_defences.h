/*
 * Puts the room server's limits on the command line and carries them into its options. The
 * constructor ties each option to a field of the caller's options or to a member here, so both
 * objects must live until parsing is done. Apply then converts the values that are not typed in
 * milliseconds, and has to run before the options are used.
 */
#pragma once

#include <CLI/CLI.hpp>
#include <chrono>
#include <iterator>

#include "server/rooms/room_server.h"

namespace server {

inline const char* const kShippedApplications[] = {
#include "shipped_applications.inc"
};

// The room server's defences against floods. What one address may hold and open leaves room for
// the players behind a carrier's NAT.
struct RoomDefences {
  explicit RoomDefences(CLI::App& app, RoomServerOptions& options) : options(options) {
    // Set before parsing, so that the shipped list stands when --applications is not given.
    options.applications = {std::begin(kShippedApplications), std::end(kShippedApplications)};
    wire::Admission& admission = options.admission;
    app.add_option("--applications", options.applications, "Application identifiers served")
        ->default_str("those of the shipped settings.json");
    app.add_option("--connections-per-address", admission.perAddress,
                   "Room connections that one address may hold at once")
        ->check(CLI::PositiveNumber);
    app.add_option("--half-open-per-address", admission.halfOpen,
                   "Room connects that one address may leave unacknowledged at once")
        ->check(CLI::PositiveNumber);
    app.add_option("--connects-per-second", admission.connectsPerSecond,
                   "Room connects that one address may open a second; it may save up four seconds")
        ->check(CLI::PositiveNumber);
    app.add_option("--hello-within", helloSeconds, "Seconds that a room client has to say hello")
        ->check(CLI::PositiveNumber);
    app.add_option("--room-lists-per-second", listsPerSecond,
                   "How often a lobby may be sent its room list, if it has changed")
        ->check(CLI::PositiveNumber);
  }

  // Can be const because it writes only through the reference.
  void Apply() const {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto round = [](auto time) {
      return std::chrono::round<std::chrono::milliseconds>(time);
    };
    options.admission.handshake = round(std::chrono::duration<double>(helloSeconds));
    // Turns a rate into a gap: 4 lists a second give 1000 / 4 = 250 ms, and 3 give 333 ms after
    // rounding. Rates of 2000 and more round to no gap.
    options.roomListEvery = round(Milliseconds(1000 / listsPerSecond));
  }

  RoomServerOptions& options;
  double helloSeconds = 5;
  double listsPerSecond = 4;
};

}  // namespace server
