#pragma once
// Engine.IO protocol 4: the packets that carry Socket.IO, and how they are
// written on the two transports. Pure functions, no I/O.
//
// On a WebSocket every frame is one packet: a text frame holds the type digit
// and the data, a binary frame holds a binary message's bytes as they are.
// HTTP long-polling bodies are payloads: packets joined with the record
// separator 0x1E, binary messages written as "b" and their base64 form.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::socketio {

enum class EnginePacketType : char {
  Open = '0',
  Close = '1',
  Ping = '2',
  Pong = '3',
  Message = '4',
  Upgrade = '5',
  Noop = '6',
};

struct EnginePacket {
  EnginePacketType type = EnginePacketType::Message;
  // Text, or the raw bytes of a binary message.
  std::string data;
  // Only messages are binary.
  bool binary = false;

  static EnginePacket text(EnginePacketType type, std::string data = {}) { return {type, std::move(data), false}; }
  static EnginePacket bytes(std::string data) { return {EnginePacketType::Message, std::move(data), true}; }
  friend bool operator==(const EnginePacket&, const EnginePacket&) = default;
};

inline constexpr char kRecordSeparator = '\x1e';

// The text form of a text packet: type digit, then the data.
std::string encodeTextPacket(const EnginePacket& packet);
// One packet as it appears in a polling payload (binary as "b" + base64).
std::string encodePollingPacket(const EnginePacket& packet);
// Decodes a WebSocket text frame or one piece of a polling payload ("b..."
// is a binary message). Nothing, with `error` set, for a malformed packet.
std::optional<EnginePacket> decodeTextPacket(std::string_view text, std::string* error = nullptr);

std::string encodePayload(const std::vector<EnginePacket>& packets);
// Takes packets from the front of `queue` into one payload of at most
// `maxPayload` bytes; a single longer packet goes alone.
std::string takePayload(std::deque<EnginePacket>& queue, std::size_t maxPayload);
std::optional<std::vector<EnginePacket>> decodePayload(std::string_view payload, std::string* error = nullptr);

// What the server's open packet announces.
struct OpenInfo {
  std::string sid;
  std::vector<std::string> upgrades;
  double pingIntervalSeconds = 25;
  double pingTimeoutSeconds = 20;
  // Largest payload (bytes) the server accepts from us.
  std::size_t maxPayload = 1000000;

  bool offersUpgrade(std::string_view transport) const;
};

std::optional<OpenInfo> parseOpenPacket(const EnginePacket& packet, std::string* error = nullptr);

}  // namespace platform::socketio
