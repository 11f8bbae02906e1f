/*
 * Translates between EnginePacket values and their written forms, and checks what the server
 * sends. encodePollingPacket and decodeTextPacket handle one packet; the payload functions apply
 * them piece by piece around the record separator. Malformed input is refused whole: the decoders
 * return nothing and, if the caller passed an error string, fill it with the reason.
 * parseOpenPacket works on an already decoded packet and yields the session's settings.
 */
#include "platform/socketio/EnginePacket.h"

#include "json/Tree.h"

#include <array>
#include <cmath>

namespace platform::socketio {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit characters, padding a short tail.
// The byte "M" (0x4D) becomes 0x4D0000, whose top groups are 19 and 16, giving "TQ=="; "Ma" gives
// "TWE=".
std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to unsigned char stop bytes from 0x80 up being sign-extended where char is signed,
    // which would corrupt the neighbouring bits.
    unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                 static_cast<unsigned char>(bytes[i + 2]);
    out += kBase64Alphabet[(n >> 18) & 63];
    out += kBase64Alphabet[(n >> 12) & 63];
    out += kBase64Alphabet[(n >> 6) & 63];
    out += kBase64Alphabet[n & 63];
  }
  if (std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kBase64Alphabet[(n >> 18) & 63];
    out += kBase64Alphabet[(n >> 12) & 63];
    out += rest == 2 ? kBase64Alphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict: the length is a multiple of 4 and '=' only pads the end.
std::optional<std::string> base64Decode(std::string_view text) {
  // Built once, on the first call; -1 marks characters outside the alphabet, '=' among them.
  static const std::array<int, 256> values = [] {
    std::array<int, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < kBase64Alphabet.size(); ++i) table[static_cast<unsigned char>(kBase64Alphabet[i])] = static_cast<int>(i);
    return table;
  }();
  // Empty text passes and decodes to no bytes, so a lone "b" is a valid, empty binary message.
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // "TQ==" counts 2 and "TWE=" counts 1.
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    unsigned n = 0;
    for (std::size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      int v = 0;
      if (c == '=') {
        // Padding is accepted just in the counted places at the very end: "T=Q=" counts 1, so its
        // '=' at j = 1 is below 3 and is refused.
        if (!last || j < 4 - padding) return std::nullopt;
      } else {
        v = values[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
      }
      n = (n << 6) | static_cast<unsigned>(v);
    }
    out += static_cast<char>((n >> 16) & 0xff);
    // Each padding character removes one byte from the last group: with 2 just the first byte is
    // kept, with 1 the first two.
    if (!last || padding < 2) out += static_cast<char>((n >> 8) & 0xff);
    if (!last || padding < 1) out += static_cast<char>(n & 0xff);
  }
  return out;
}

// Returns false so that a checking helper can report and fail in one statement; error may be null.
bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

std::string encodeTextPacket(const EnginePacket& packet) {
  std::string out;
  out.reserve(packet.data.size() + 1);
  // The enumerators are the digit characters themselves, so a Ping with "probe" is written
  // "2probe".
  out += static_cast<char>(packet.type);
  out += packet.data;
  return out;
}

// The type is not written for a binary packet, which is why decoding "b" yields a Message.
std::string encodePollingPacket(const EnginePacket& packet) {
  if (packet.binary) return "b" + base64Encode(packet.data);
  return encodeTextPacket(packet);
}

std::optional<EnginePacket> decodeTextPacket(std::string_view text, std::string* error) {
  if (text.empty()) {
    fail(error, "empty Engine.IO packet");
    return std::nullopt;
  }
  if (text.front() == 'b') {
    std::optional<std::string> bytes = base64Decode(text.substr(1));
    if (!bytes) {
      fail(error, "invalid base64 in a binary Engine.IO packet");
      return std::nullopt;
    }
    return EnginePacket::bytes(std::move(*bytes));
  }
  char type = text.front();
  // The named types fill '0' to '6' without gaps, so the cast below gives a known enumerator.
  if (type < '0' || type > '6') {
    fail(error, "unknown Engine.IO packet type '" + std::string(1, type) + "'");
    return std::nullopt;
  }
  return EnginePacket::text(static_cast<EnginePacketType>(type), std::string(text.substr(1)));
}

std::string encodePayload(const std::vector<EnginePacket>& packets) {
  std::string out;
  for (const EnginePacket& packet : packets) {
    // Testing out for emptiness is enough to spot the first packet, as an encoded packet has at
    // least one character.
    if (!out.empty()) out += kRecordSeparator;
    out += encodePollingPacket(packet);
  }
  return out;
}

std::string takePayload(std::deque<EnginePacket>& queue, std::size_t maxPayload) {
  std::string payload;
  bool first = true;
  while (!queue.empty()) {
    // Measured after encoding, so base64 growth counts towards the limit. With maxPayload 10,
    // "4hello" (6) followed by "4abc" (4) would need 6 + 1 + 4 = 11, so the second stays queued
    // for the next payload.
    std::string encoded = encodePollingPacket(queue.front());
    if (!first && payload.size() + 1 + encoded.size() > maxPayload) break;
    if (!first) payload += kRecordSeparator;
    payload += encoded;
    first = false;
    // Popped after its text is in the payload; a packet that does not fit stays at the front and
    // order is kept.
    queue.pop_front();
  }
  return payload;
}

std::optional<std::vector<EnginePacket>> decodePayload(std::string_view payload, std::string* error) {
  std::vector<EnginePacket> packets;
  std::size_t start = 0;
  while (true) {
    std::size_t end = payload.find(kRecordSeparator, start);
    // An empty payload, or a separator at the start or end, produces an empty piece, and that
    // fails the whole payload. "2", a separator and "4hi" give a Ping and a Message holding "hi".
    std::string_view piece = payload.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::optional<EnginePacket> packet = decodeTextPacket(piece, error);
    if (!packet) return std::nullopt;
    packets.push_back(std::move(*packet));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return packets;
}

bool OpenInfo::offersUpgrade(std::string_view transport) const {
  for (const std::string& upgrade : upgrades) {
    if (upgrade == transport) return true;
  }
  return false;
}

std::optional<OpenInfo> parseOpenPacket(const EnginePacket& packet, std::string* error) {
  if (packet.type != EnginePacketType::Open || packet.binary) {
    fail(error, "expected the Engine.IO open packet");
    return std::nullopt;
  }
  json::Result<json::Tree> parsed = json::parse(packet.data);
  if (!parsed || !parsed->is_object()) {
    fail(error, "the open packet is not a JSON object");
    return std::nullopt;
  }
  const json::Tree& open = *parsed;
  OpenInfo info;
  auto sid = open.find("sid");
  // An empty id is refused like a missing one.
  if (sid == open.end() || !sid->is_string() || sid->get_ref<const std::string&>().empty()) {
    fail(error, "the open packet has no session id");
    return std::nullopt;
  }
  info.sid = sid->get<std::string>();
  // A missing list means no upgrades; entries that are not strings are skipped without failing the
  // packet.
  if (auto upgrades = open.find("upgrades"); upgrades != open.end()) {
    if (!upgrades->is_array()) {
      fail(error, "the open packet's upgrades are not a list");
      return std::nullopt;
    }
    for (const json::Tree& upgrade : *upgrades) {
      if (upgrade.is_string()) info.upgrades.push_back(upgrade.get<std::string>());
    }
  }
  // Milliseconds in the packet; a missing or non-positive value is refused
  // rather than guessed, since the liveness check depends on it.
  auto milliseconds = [&](const char* name, double& seconds) {
    auto value = open.find(name);
    // Written as a negated comparison so that NaN would be refused too. 25000 passes and becomes
    // 25 seconds.
    if (value == open.end() || !value->is_number() || !(value->get<double>() > 0) ||
        !std::isfinite(value->get<double>())) {
      return fail(error, std::string("the open packet has no valid ") + name);
    }
    seconds = value->get<double>() / 1000.0;
    return true;
  };
  // Stops at the first bad field, so the error names pingInterval when both are wrong.
  if (!milliseconds("pingInterval", info.pingIntervalSeconds) || !milliseconds("pingTimeout", info.pingTimeoutSeconds)) {
    return std::nullopt;
  }
  if (auto maxPayload = open.find("maxPayload"); maxPayload != open.end()) {
    // Zero, negative and fractional values fail the packet, while an absent field keeps the
    // default. A zero limit would leave takePayload sending one packet at a time.
    if (!maxPayload->is_number_unsigned() || maxPayload->get<std::uint64_t>() == 0) {
      fail(error, "the open packet's maxPayload is not a positive integer");
      return std::nullopt;
    }
    info.maxPayload = static_cast<std::size_t>(maxPayload->get<std::uint64_t>());
  }
  return info;
}

}  // namespace platform::socketio
