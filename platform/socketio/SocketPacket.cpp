/*
 * Turns Socket.IO packets into their wire text and back, with byte blocks travelling beside the
 * text as attachments. Encoding swaps each block for a numbered placeholder, and decoding reads
 * the text fields in the order encoding writes them: type, attachment count, namespace, id, JSON.
 * A decoded binary packet still holds placeholders. BinaryAssembler keeps it while its blocks
 * arrive, and reconstructBinaryPacket() then puts the blocks in place.
 */
#include "platform/socketio/SocketPacket.h"

#include <charconv>

namespace platform::socketio {
namespace {

using json::Tree;

bool fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Visits every value below `root` without recursion (peer data can nest
// deeply). `visit` returns true when it replaced the value, which is then
// not descended into.
template <typename Value, typename Visit>
void walk(Value& root, Visit&& visit) {
  // A stack, so the last child is visited first. The pointers stay valid because a visit changes
  // only the value it is given, whose children are not on the stack yet.
  std::vector<Value*> pending{&root};
  while (!pending.empty()) {
    Value* value = pending.back();
    pending.pop_back();
    if (visit(*value)) continue;
    if (value->is_array() || value->is_object()) {
      for (Value& child : *value) pending.push_back(&child);
    }
  }
}

bool holdsBinary(const Tree& root) {
  // Most packets are a flat list of texts and numbers: those are answered
  // without the walk's list of pending values.
  if (root.is_binary()) return true;
  if (root.is_array()) {
    // A flat array is settled by this one pass; a nested array or object that might hide a block
    // deeper down needs the walk.
    bool nested = false;
    for (const Tree& value : root) {
      if (value.is_binary()) return true;
      nested = nested || value.is_array() || value.is_object();
    }
    if (!nested) return false;
  } else if (!root.is_object()) {
    return false;
  }
  bool found = false;
  // Once a block is found the visitor returns true for whatever is still pending, so nothing more
  // is descended into.
  walk(root, [&](const Tree& value) { return found = found || value.is_binary(); });
  return found;
}

bool isPlaceholder(const Tree& value) {
  if (!value.is_object()) return false;
  auto flag = value.find("_placeholder");
  // Only the boolean true counts: an object with "_placeholder": 1 is ordinary data.
  return flag != value.end() && flag->is_boolean() && flag->get<bool>();
}

// Keeps later code from having to check the shape: an event that passes has a text name at index
// 0, while an acknowledgement may carry an empty array.
bool payloadFits(SocketPacketType type, const std::optional<Tree>& data) {
  switch (type) {
    case SocketPacketType::Connect: return !data || data->is_object();
    case SocketPacketType::Disconnect: return !data;
    case SocketPacketType::ConnectError: return data && (data->is_string() || data->is_object());
    case SocketPacketType::Event:
    case SocketPacketType::BinaryEvent:
      return data && data->is_array() && !data->empty() && (*data)[0].is_string();
    case SocketPacketType::Ack:
    case SocketPacketType::BinaryAck: return data && data->is_array();
  }
  return false;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

EncodedSocketPacket encodeSocketPacket(const SocketPacket& packet) {
  EncodedSocketPacket out;
  SocketPacketType type = packet.type;
  const Tree* data = packet.data ? &*packet.data : nullptr;
  // Byte blocks are replaced by placeholders in a copy; most packets have none.
  std::optional<Tree> withPlaceholders;
  if (data && holdsBinary(*data)) {
    withPlaceholders = *data;
    data = &*withPlaceholders;
    walk(*withPlaceholders, [&](Tree& value) {
      if (!value.is_binary()) return false;
      const auto& bytes = value.get_binary();
      out.attachments.emplace_back(bytes.begin(), bytes.end());
      value = Tree::object();
      value["_placeholder"] = true;
      // The number is the block's place in the attachments, which follows the walk's order: in
      // ["e", A, B] block B is met first and gets 0, A gets 1. The receiver goes by the number, so
      // the order does not matter as long as the attachments are sent as listed.
      value["num"] = out.attachments.size() - 1;
      return true;
    });
  }
  if (!out.attachments.empty()) {
    if (type == SocketPacketType::Event) type = SocketPacketType::BinaryEvent;
    if (type == SocketPacketType::Ack) type = SocketPacketType::BinaryAck;
  }
  // An event "e" with one block, id 12 and namespace "/a" becomes
  // 51-/a,12["e",{"_placeholder":true,"num":0}].
  out.text.reserve(64);
  out.text += static_cast<char>('0' + static_cast<int>(type));
  if (type == SocketPacketType::BinaryEvent || type == SocketPacketType::BinaryAck) {
    out.text += std::to_string(out.attachments.size());
    out.text += '-';
  }
  if (!packet.nsp.empty() && packet.nsp != "/") {
    out.text += packet.nsp;
    out.text += ',';
  }
  if (packet.id) out.text += std::to_string(*packet.id);
  if (data) json::dumpTo(out.text, *data);
  return out;
}

std::optional<SocketPacket> decodeSocketPacket(std::string_view text, std::string* error) {
  if (text.empty() || text[0] < '0' || text[0] > '6') {
    fail(error, text.empty() ? "empty Socket.IO packet" : "unknown Socket.IO packet type");
    return std::nullopt;
  }
  SocketPacket packet;
  packet.type = static_cast<SocketPacketType>(text[0] - '0');
  std::size_t i = 1;

  if (packet.type == SocketPacketType::BinaryEvent || packet.type == SocketPacketType::BinaryAck) {
    std::size_t dash = text.find('-', i);
    std::size_t count = 0;
    // Without a dash the range is empty and the parse fails. The whole stretch up to the dash must
    // be digits, so "51-" gives 1, while "5-" and "51x-" are refused. A dash inside the JSON does
    // not pass for the separator, since the text before it is no number.
    auto [end, ec] = std::from_chars(text.data() + i, text.data() + (dash == std::string_view::npos ? i : dash), count);
    if (dash == std::string_view::npos || dash == i || ec != std::errc() || end != text.data() + dash) {
      fail(error, "illegal attachment count in a binary Socket.IO packet");
      return std::nullopt;
    }
    packet.attachments = count;
    i = dash + 1;
  }

  if (i < text.size() && text[i] == '/') {
    std::size_t comma = text.find(',', i);
    // The comma may be missing when nothing follows: in "0/a" the namespace runs to the end.
    packet.nsp = std::string(text.substr(i, comma == std::string_view::npos ? std::string_view::npos : comma - i));
    i = comma == std::string_view::npos ? text.size() : comma + 1;
  }

  // The id has no separator of its own: it ends at the first character that is not a digit, so
  // 312["ok"] has id 12 and the JSON starts at the bracket.
  if (i < text.size() && isDigit(text[i])) {
    std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    std::int64_t id = 0;
    auto [end, ec] = std::from_chars(text.data() + start, text.data() + i, id);
    // The range holds digits only, so the one possible failure is a number above
    // 9223372036854775807.
    if (ec != std::errc()) {
      fail(error, "acknowledgement id out of range");
      return std::nullopt;
    }
    packet.id = id;
  }

  if (i < text.size()) {
    json::Result<Tree> data = json::parse(text.substr(i));
    if (!data) {
      fail(error, "invalid JSON in a Socket.IO packet: " + data.error().message);
      return std::nullopt;
    }
    packet.data = std::move(*data);
  }
  // Also judges a payload that is absent: "1" alone is a valid disconnect, "2" alone is no valid
  // event.
  if (!payloadFits(packet.type, packet.data)) {
    fail(error, "invalid payload for the Socket.IO packet type");
    return std::nullopt;
  }
  // An answer can only be matched to its emit by the id; for an event the id is optional.
  if ((packet.type == SocketPacketType::Ack || packet.type == SocketPacketType::BinaryAck) && !packet.id) {
    fail(error, "acknowledgement without an id");
    return std::nullopt;
  }
  return packet;
}

// Blocks left from an unfinished packet are discarded, or they would count towards this one.
void BinaryAssembler::start(SocketPacket header) {
  blocks_.clear();
  header_ = std::move(header);
}

bool BinaryAssembler::add(std::string bytes) {
  blocks_.push_back(std::move(bytes));
  // True once the announced number of blocks is there, which is the signal to call take(). Without
  // a header it stays false.
  return header_ && blocks_.size() >= header_->attachments;
}

std::pair<SocketPacket, std::vector<std::string>> BinaryAssembler::take() {
  // Needs a header, so call it only after add() returned true. Moving from the optional leaves it
  // engaged, hence the reset that follows.
  std::pair<SocketPacket, std::vector<std::string>> out{std::move(*header_), std::move(blocks_)};
  reset();
  return out;
}

void BinaryAssembler::reset() {
  header_.reset();
  blocks_.clear();
}

std::optional<SocketPacket> reconstructBinaryPacket(SocketPacket packet, const std::vector<std::string>& blocks,
                                                    std::string* error) {
  bool valid = true;
  if (packet.data) {
    walk(*packet.data, [&](Tree& value) {
      if (!isPlaceholder(value)) return false;
      auto num = value.find("num");
      // With two blocks, 0 and 1 are accepted; 2, -1, a text or a missing number make the whole
      // packet invalid. Two placeholders may name the same block, since each takes a copy.
      if (num == value.end() || !num->is_number_unsigned() || num->get<std::uint64_t>() >= blocks.size()) {
        valid = false;
        return true;
      }
      const std::string& block = blocks[num->get<std::size_t>()];
      value = Tree::binary(Tree::binary_t::container_type(block.begin(), block.end()));
      return true;
    });
  }
  if (!valid) {
    fail(error, "a placeholder names no attachment of the binary Socket.IO packet");
    return std::nullopt;
  }
  // With the bytes in place the packet is like one that never had attachments, so its receiver
  // needs no separate case for the binary types.
  packet.attachments = 0;
  if (packet.type == SocketPacketType::BinaryEvent) packet.type = SocketPacketType::Event;
  if (packet.type == SocketPacketType::BinaryAck) packet.type = SocketPacketType::Ack;
  return packet;
}

}  // namespace platform::socketio
