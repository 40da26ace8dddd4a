/*
 * Checks that messages survive encoding and decoding, that the largest ones fit a packet, and that
 * decoders accept nothing they could not have been sent. Fuzz first sends the samples through
 * unchanged, then decodes mutated packets and encodes again whatever was accepted. Its generator
 * has a fixed seed, so each run meets the same mutations.
 */
#include "wire/codec.h"

#include <gtest/gtest.h>

#include "support/wire_samples.h"
#include "wire/host.h"

namespace {

using support::Packet;

TEST(Codec, ArgumentsOfEveryTypeSurvive) {
  const auto decoded = wire::DecodeRequests(wire::EncodeRequest(support::SampleCall()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(std::get<wire::Call>(decoded->at(0)).arguments, support::SampleCall().arguments);
}

TEST(Codec, TheLargestMessagesFitOnePacket) {
  const std::string name(wire::kMaxName, 'n');
  const wire::Property property{name, std::string(wire::kMaxText, 't')};
  const wire::Player player{1, name, std::vector(wire::kMaxProperties, property)};
  const wire::Event largest[] = {
      wire::RoomList{std::vector(wire::kMaxRooms, wire::RoomInfo{name})},
      wire::RoomEntered{{name}, false, 1, std::vector(wire::kMaxPlayers, player)}};
  for (const wire::Event& event : largest) {
    const size_t size = wire::EncodeEvent(event).size();
    // An empty encoding counts as a failure too, so the upper limit alone is not enough.
    EXPECT_TRUE(size > 0 && size <= wire::kMaxPacket) << size;
  }
}

// Whatever a decoder accepts must encode to the very same bytes, so it is within every limit.
template <class Message>
void Fuzz(const std::vector<Message>& samples,
          std::optional<std::vector<Message>> (*decode)(wire::ByteView)) {
  // Asks for as many samples as the variant has alternatives, so adding a message type without a
  // sample fails here.
  ASSERT_EQ(samples.size(), std::variant_size_v<Message>);
  const wire::Bytes all = Packet(samples);
  ASSERT_EQ(Packet(decode(all).value()), all);

  std::mt19937 random(1);
  constexpr int kRounds = 40'000;
  int accepted = 0;
  for (int round = 0; round < kRounds; ++round) {
    // Every fourth round mutates the packet that holds all samples; the others mutate a single
    // message.
    const wire::Bytes seed =
        round % 4 ? Packet<Message>({samples[random() % samples.size()]}) : all;
    const wire::Bytes packet = support::Mutated(seed, random);
    if (const auto messages = decode(packet)) {
      ASSERT_EQ(Packet(*messages), packet);
      ++accepted;
    }
  }
  // Between 2000 and 20000 of the 40000 packets must be accepted. With fewer, the comparison above
  // would hardly run; with more, the mutations would hardly disturb the decoder.
  EXPECT_GT(accepted, kRounds / 20);
  EXPECT_LT(accepted, kRounds / 2);
}

TEST(Codec, FuzzedRequests) { Fuzz(support::SampleRequests(), wire::DecodeRequests); }
TEST(Codec, FuzzedEvents) { Fuzz(support::SampleEvents(), wire::DecodeEvents); }

}  // namespace
