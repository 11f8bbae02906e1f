// Feeds arbitrary bytes to the Engine.IO and Socket.IO decoders the way the
// client does (a polling payload, each packet, the Socket.IO text of each
// message, binary attachments), and checks that whatever decodes encodes to
// something that decodes to the same packets again.

#include "platform/socketio/EnginePacket.h"
#include "platform/socketio/SocketPacket.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace platform::socketio;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

void roundTripSocketPacket(const SocketPacket& packet) {
  EncodedSocketPacket encoded = encodeSocketPacket(packet);
  std::optional<SocketPacket> again = decodeSocketPacket(encoded.text);
  check(again.has_value());
  check(again->nsp == packet.nsp && again->id == packet.id);
  check(again->attachments == encoded.attachments.size());
}

void feedSocketText(std::string_view text, BinaryAssembler& assembler) {
  std::optional<SocketPacket> packet = decodeSocketPacket(text);
  if (!packet) return;
  if (packet->attachments > 0) {
    assembler.start(*packet);
    return;
  }
  if (packet->type == SocketPacketType::BinaryEvent || packet->type == SocketPacketType::BinaryAck) {
    packet = reconstructBinaryPacket(std::move(*packet), {});
    if (!packet) return;
  }
  roundTripSocketPacket(*packet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  // The whole input as one WebSocket text frame.
  if (std::optional<EnginePacket> packet = decodeTextPacket(input)) {
    check(decodeTextPacket(encodePollingPacket(*packet)) == packet);
    if (packet->type == EnginePacketType::Open) (void)parseOpenPacket(*packet);
  }

  // As a polling payload, its messages as Socket.IO packets.
  std::optional<std::vector<EnginePacket>> packets = decodePayload(input);
  if (!packets) return 0;
  check(decodePayload(encodePayload(*packets)) == packets);
  BinaryAssembler assembler;
  for (EnginePacket& packet : *packets) {
    if (packet.type != EnginePacketType::Message) continue;
    if (packet.binary) {
      if (assembler.active() && assembler.add(std::move(packet.data))) {
        auto [header, blocks] = assembler.take();
        if (std::optional<SocketPacket> full = reconstructBinaryPacket(std::move(header), blocks)) {
          roundTripSocketPacket(*full);
        }
      }
      continue;
    }
    feedSocketText(packet.data, assembler);
  }
  return 0;
}
