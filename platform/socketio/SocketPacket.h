#pragma once
// Socket.IO protocol 5 packets, as carried in Engine.IO messages:
//
//   <type>[<attachments>-][<namespace>,][<ack id>][<JSON payload>]
//
// The namespace is written only when it is not "/". A binary packet's text
// holds placeholders {"_placeholder":true,"num":n} for its byte blocks, which
// follow as separate binary Engine.IO messages. Pure functions, no I/O.

#include "json/Tree.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::socketio {

enum class SocketPacketType {
  Connect = 0,
  Disconnect = 1,
  Event = 2,
  Ack = 3,
  ConnectError = 4,
  BinaryEvent = 5,
  BinaryAck = 6,
};

struct SocketPacket {
  SocketPacketType type = SocketPacketType::Event;
  std::string nsp = "/";
  std::optional<std::int64_t> id{};
  // Absent when the packet has no payload. Byte blocks are JSON binary values.
  std::optional<json::Tree> data{};
  // For a decoded binary packet: how many byte blocks follow.
  std::size_t attachments = 0;

  friend bool operator==(const SocketPacket&, const SocketPacket&) = default;
};

struct EncodedSocketPacket {
  std::string text;
  // Byte blocks to send, in order, as binary messages after the text.
  std::vector<std::string> attachments;
};

// A packet whose data holds binary values is written as the binary variant
// of its type (EVENT -> BINARY_EVENT, ACK -> BINARY_ACK).
EncodedSocketPacket encodeSocketPacket(const SocketPacket& packet);
// Accepts what the official parser accepts, with the same payload checks per
// type; nothing, with `error` set, otherwise. The payload is parsed by the
// JSON layer (json::parse), with its depth limit.
std::optional<SocketPacket> decodeSocketPacket(std::string_view text, std::string* error = nullptr);

// Collects the byte blocks that follow a binary packet's text.
class BinaryAssembler {
 public:
  bool active() const { return header_.has_value(); }
  // Begins collecting for a binary packet with at least one attachment.
  void start(SocketPacket header);
  // Adds one block; true once the last announced block is in.
  bool add(std::string bytes);
  // The header and its blocks (the assembler is inactive again).
  std::pair<SocketPacket, std::vector<std::string>> take();
  void reset();

 private:
  std::optional<SocketPacket> header_;
  std::vector<std::string> blocks_;
};

// Puts the blocks in place of the placeholders and turns the packet into a
// plain EVENT or ACK whose data holds JSON binary values. Nothing, with
// `error` set, when a placeholder names no block.
std::optional<SocketPacket> reconstructBinaryPacket(SocketPacket header, const std::vector<std::string>& blocks,
                                                    std::string* error = nullptr);

}  // namespace platform::socketio
