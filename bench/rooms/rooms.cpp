/*
 * Plays the same crowd twice, first through the real server and then through a bare relay, so that
 * the server's CPU and latency can be set against the least a relay costs. The flood runs come
 * last.
 */
#include "bench.h"
#include "rooms/bare_relay.h"
#include "rooms/crowd.h"
#include "support/server_process.h"

namespace bench {

void Rooms() {
  const Crowd crowd;
  RelayFigures served;
  {
    // This block ends the server process before the relay is made, so that the two never compete
    // for the machine. `served` is declared outside it because the closing ratio needs it.
    const support::ServerProcess server;
    served = Play(crowd, Relay::RoomServer, server.Port(), server.CpuClock());
    Report("rooms.lost", served.lost, "calls");
    Report("rooms.relay_p99", served.p99Milliseconds, "ms");
    Report("rooms.server_peak_memory", server.PeakMegabytes(), "MB");
    // The share is a fraction: 0.25 is reported as 25 %.
    Report("rooms.server_cpu", 100 * served.cpuShare, "%");
  }

  BareRelay relay(crowd.rooms, crowd.roomSize);
  const RelayFigures bare = Play(crowd, Relay::Bare, relay.Port(), relay.CpuClock());
  Report("rooms.bare_relay_p99", bare.p99Milliseconds, "ms");
  Report("rooms.bare_relay_cpu", 100 * bare.cpuShare, "%");
  Report("rooms.server_cpu_over_bare", served.cpuShare / bare.cpuShare, "x");

  Floods();
}

}  // namespace bench
