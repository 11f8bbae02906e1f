// The Engine.IO and Socket.IO codecs against the wire examples of the two
// protocol documents, and against what they must refuse.

#include "platform/socketio/EnginePacket.h"
#include "platform/socketio/SocketPacket.h"

#include <gtest/gtest.h>

namespace platform::socketio {
namespace {

using json::Tree;
using Type = EnginePacketType;

// The length comes from the list, so a zero byte would be kept where a plain string literal would
// end.
std::string bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

// The pair is checked in both directions, so the wire text must be exactly what the encoder writes
// and not merely something the decoder accepts.
struct EngineExample {
  std::string wire;
  EnginePacket packet;
};

TEST(EnginePacketCodec, DecodesAndEncodesTheProtocolExamples) {
  // The first character gives the type: a digit from 0 to 6, or "b" for binary data in base64. The
  // four binary examples cover each form of padding: four bytes end in "==", two bytes in "=",
  // three bytes need none, and an empty block leaves the "b" alone.
  const std::vector<EngineExample> examples = {
      {R"(0{"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})",
       EnginePacket::text(Type::Open,
                          R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")},
      {"1", EnginePacket::text(Type::Close)},
      {"2", EnginePacket::text(Type::Ping)},
      {"2probe", EnginePacket::text(Type::Ping, "probe")},
      {"3", EnginePacket::text(Type::Pong)},
      {"3probe", EnginePacket::text(Type::Pong, "probe")},
      {"4hello", EnginePacket::text(Type::Message, "hello")},
      {"4€", EnginePacket::text(Type::Message, "€")},
      {"5", EnginePacket::text(Type::Upgrade)},
      {"6", EnginePacket::text(Type::Noop)},
      {"bAQIDBA==", EnginePacket::bytes(bytes({1, 2, 3, 4}))},
      {"bAQID", EnginePacket::bytes(bytes({1, 2, 3}))},
      {"bAQI=", EnginePacket::bytes(bytes({1, 2}))},
      {"b", EnginePacket::bytes("")},
  };
  for (const EngineExample& example : examples) {
    SCOPED_TRACE(example.wire);
    std::string error;
    std::optional<EnginePacket> decoded = decodeTextPacket(example.wire, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, example.packet);
    // The polling form is the one compared because it writes binary data as base64 text, as the
    // examples do.
    EXPECT_EQ(encodePollingPacket(example.packet), example.wire);
  }
}

TEST(EnginePacketCodec, PayloadsJoinPacketsWithTheRecordSeparator) {
  // The literals are split after \x1e because a hexadecimal escape takes in every hex digit that
  // follows; "4" and "b" would otherwise become part of the escape.
  const std::vector<std::pair<std::string, std::vector<EnginePacket>>> examples = {
      {"4hello\x1e" "4€", {EnginePacket::text(Type::Message, "hello"), EnginePacket::text(Type::Message, "€")}},
      {"4hello\x1e" "bAQIDBA==", {EnginePacket::text(Type::Message, "hello"), EnginePacket::bytes(bytes({1, 2, 3, 4}))}},
      {"2", {EnginePacket::text(Type::Ping)}},
  };
  for (const auto& [wire, packets] : examples) {
    SCOPED_TRACE(wire);
    std::optional<std::vector<EnginePacket>> decoded = decodePayload(wire);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, packets);
    EXPECT_EQ(encodePayload(packets), wire);
  }
}

TEST(EnginePacketCodec, RefusesMalformedPacketsAndPayloads) {
  // "7" lies just past the last type, and "/" is the character just before "0", so it catches a
  // missing lower bound. The rest break base64: characters outside the alphabet, a length that is
  // not a multiple of four ("bAQI" where "bAQI=" is accepted), too much padding, and padding in
  // front.
  for (std::string_view wire : {"", "7", "x", "/", "b!!!!", "bAQI", "bA===", "b=AQI"}) {
    SCOPED_TRACE(wire);
    std::string error;
    EXPECT_FALSE(decodeTextPacket(wire, &error));
    EXPECT_FALSE(error.empty());
  }
  // A separator at the end, at the start or doubled leaves an empty packet, which is malformed by
  // itself. In the last payload the first packet is good, but the bad second one makes the whole
  // payload fail.
  for (std::string_view wire : {"", "4a\x1e", "\x1e" "4a", "4a\x1e\x1e" "4b", "4a\x1e" "9"}) {
    SCOPED_TRACE(wire);
    EXPECT_FALSE(decodePayload(wire));
  }
}

TEST(EnginePacketCodec, PayloadsStayWithinTheServersLimit) {
  // Each call to takePayload removes the packets it returns from the front of the queue, so the
  // calls below depend on one another and on the order of insertion.
  std::deque<EnginePacket> queue;
  for (const char* text : {"aaaa", "bbbb", "cccc"}) queue.push_back(EnginePacket::text(Type::Message, text));
  queue.push_back(EnginePacket::text(Type::Message, std::string(30, 'z')));
  queue.push_back(EnginePacket::text(Type::Message, "سلام"));

  // "4aaaa" + RS + "4bbbb" is 11 bytes; a third packet would make 17.
  EXPECT_EQ(takePayload(queue, 12), "4aaaa\x1e" "4bbbb");
  // The next packet is 31 bytes long, so joining it would give 5 + 1 + 31 = 37 bytes against a
  // limit of 12.
  EXPECT_EQ(takePayload(queue, 12), "4cccc");
  // Larger than the limit by itself: goes alone rather than never.
  EXPECT_EQ(takePayload(queue, 12), "4" + std::string(30, 'z'));
  // Four letters of two bytes each plus the type digit make 9 bytes, so the packet fits the limit.
  EXPECT_EQ(takePayload(queue, 12), "4سلام");
  EXPECT_TRUE(queue.empty());
}

TEST(EnginePacketCodec, ReadsTheOpenPacket) {
  std::optional<OpenInfo> info = parseOpenPacket(EnginePacket::text(
      Type::Open, R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":["websocket"],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sid, "lv_VI97HAXpY6yYWAAAC");
  EXPECT_TRUE(info->offersUpgrade("websocket"));
  // The packet states its times in milliseconds and the parsed form holds seconds, so 25000
  // becomes 25.
  EXPECT_DOUBLE_EQ(info->pingIntervalSeconds, 25);
  EXPECT_DOUBLE_EQ(info->pingTimeoutSeconds, 20);
  EXPECT_EQ(info->maxPayload, 1000000u);

  // The first three are an object without fields, a list, and text that is not JSON. The others
  // carry one bad value each: an empty sid, a zero interval, a timeout given as text, a negative
  // maxPayload, and upgrades given as text instead of a list.
  for (std::string_view data : {R"({})", R"([1])", R"(not json)", R"({"sid":"","pingInterval":1,"pingTimeout":1})",
                                R"({"sid":"a","pingInterval":0,"pingTimeout":1})",
                                R"({"sid":"a","pingInterval":1000,"pingTimeout":"x"})",
                                R"({"sid":"a","pingInterval":1000,"pingTimeout":1000,"maxPayload":-5})",
                                R"({"sid":"a","pingInterval":1000,"pingTimeout":1000,"upgrades":"websocket"})"}) {
    SCOPED_TRACE(data);
    std::string error;
    EXPECT_FALSE(parseOpenPacket(EnginePacket::text(Type::Open, std::string(data)), &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(parseOpenPacket(EnginePacket::text(Type::Message, R"({"sid":"a"})")));
}

// Holds the complete packet even for the binary examples, where the wire text contains
// placeholders in place of the blocks.
struct SocketExample {
  std::string wire;
  SocketPacket packet;
};

// Builds a packet with the main namespace, no id and no data unless told otherwise. Members not
// named in the initializer keep their defaults.
SocketPacket packet(SocketPacketType type, std::string nsp = "/", std::optional<std::int64_t> id = {},
                    std::optional<Tree> data = {}) {
  return SocketPacket{.type = type, .nsp = std::move(nsp), .id = id, .data = std::move(data)};
}

TEST(SocketPacketCodec, DecodesAndEncodesTheProtocolExamples) {
  using T = SocketPacketType;
  // The order on the wire is type digit, namespace, id, JSON. The main namespace "/" is left out,
  // and another one ends with a comma. Without a namespace the type and id run together, so "312"
  // is type 3 with id 12. The last example keeps an empty text as an argument of its own.
  const std::vector<SocketExample> examples = {
      {"0", packet(T::Connect)},
      {"0/admin,", packet(T::Connect, "/admin")},
      {R"(0{"token":"123"})", packet(T::Connect, "/", {}, Tree{{"token", "123"}})},
      {R"(0/admin,{"token":"123"})", packet(T::Connect, "/admin", {}, Tree{{"token", "123"}})},
      {R"(0{"sid":"oSO0OpakMV_3jnilAAAA"})", packet(T::Connect, "/", {}, Tree{{"sid", "oSO0OpakMV_3jnilAAAA"}})},
      {R"(4{"message":"Not authorized"})", packet(T::ConnectError, "/", {}, Tree{{"message", "Not authorized"}})},
      {"1", packet(T::Disconnect)},
      {"1/admin,", packet(T::Disconnect, "/admin")},
      {R"(2["hello",1])", packet(T::Event, "/", {}, Tree::array({"hello", 1}))},
      {R"(2/admin,["project:delete",123])", packet(T::Event, "/admin", {}, Tree::array({"project:delete", 123}))},
      {R"(2/admin,456["project:delete",123])", packet(T::Event, "/admin", 456, Tree::array({"project:delete", 123}))},
      {"3/admin,456[]", packet(T::Ack, "/admin", 456, Tree::array())},
      {R"(312["سلام"])", packet(T::Ack, "/", 12, Tree::array({"سلام"}))},
      {R"(2["GetUserShop",""])", packet(T::Event, "/", {}, Tree::array({"GetUserShop", ""}))},
  };
  for (const SocketExample& example : examples) {
    SCOPED_TRACE(example.wire);
    std::string error;
    std::optional<SocketPacket> decoded = decodeSocketPacket(example.wire, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, example.packet);
    EncodedSocketPacket encoded = encodeSocketPacket(example.packet);
    EXPECT_EQ(encoded.text, example.wire);
    EXPECT_TRUE(encoded.attachments.empty());
  }
}

TEST(SocketPacketCodec, BinaryPacketsCarryTheirBlocksSeparately) {
  using T = SocketPacketType;
  // Each example holds this one block, so a single expected attachment serves them all.
  const Tree block = Tree::binary({1, 2, 3});
  // In "51-" the 5 marks a binary event, the 1 is the number of blocks that follow, and the dash
  // ends the count; 6 marks a binary acknowledgement.
  const std::vector<SocketExample> examples = {
      {R"(51-["hello",{"_placeholder":true,"num":0}])", packet(T::Event, "/", {}, Tree::array({"hello", block}))},
      {R"(61-/admin,456[{"_placeholder":true,"num":0}])", packet(T::Ack, "/admin", 456, Tree::array({block}))},
      {R"(51-["upload","name",{"file":[{"_placeholder":true,"num":0}]}])",
       packet(T::Event, "/", {}, Tree::array({"upload", "name", Tree::object({{"file", Tree::array({block})}})}))},
  };
  for (const SocketExample& example : examples) {
    SCOPED_TRACE(example.wire);
    // The packet is given as a plain Event or Ack, and the encoder picks the binary type from the
    // data it finds. It also looks inside nested values, as the "file" list shows.
    EncodedSocketPacket encoded = encodeSocketPacket(example.packet);
    EXPECT_EQ(encoded.text, example.wire);
    EXPECT_EQ(encoded.attachments, std::vector<std::string>{bytes({1, 2, 3})});

    std::optional<SocketPacket> header = decodeSocketPacket(example.wire);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->attachments, 1u);
    BinaryAssembler assembler;
    // The order matters: start() takes the header, add() takes each block as it arrives, and
    // take() hands over both and leaves the assembler inactive. The header announces one block, so
    // a single add() completes the packet.
    assembler.start(*header);
    EXPECT_TRUE(assembler.active());
    ASSERT_TRUE(assembler.add(bytes({1, 2, 3})));
    auto [collected, blocks] = assembler.take();
    EXPECT_FALSE(assembler.active());
    std::optional<SocketPacket> full = reconstructBinaryPacket(std::move(collected), blocks);
    ASSERT_TRUE(full);
    // Equality with the original shows that the placeholders are replaced by the blocks and that
    // the type is Event or Ack again.
    EXPECT_EQ(*full, example.packet);
  }
  // A placeholder that names a block that was not sent.
  std::optional<SocketPacket> header = decodeSocketPacket(R"(51-["x",{"_placeholder":true,"num":1}])");
  ASSERT_TRUE(header);
  std::string error;
  // One block is supplied, so 0 is the only valid number, and the placeholder asks for 1.
  EXPECT_FALSE(reconstructBinaryPacket(*header, {"a"}, &error));
  EXPECT_FALSE(error.empty());
}

// The first digit is the type, so in the last wire the 2 means an event and the nines are its id,
// which exceeds 9223372036854775807, the largest signed 64-bit value.
TEST(SocketPacketCodec, RefusesWhatTheOfficialParserRefuses) {
  for (std::string_view wire : {
           "",
           "7",
           "x",
           "2",                       // an event needs its name
           R"(2{"a":1})",             // ... in a list
           "2[]",                     // ... a non-empty one
           "2[1]",                    // ... starting with a text
           R"(2["x")",                // broken JSON
           R"(2["x"]garbage)",        // trailing bytes
           "1{}",                     // DISCONNECT has no payload
           "0[]",                     // CONNECT's payload is an object
           "4",                       // CONNECT_ERROR needs one
           "4[]",                     // ... text or object
           "3[]",                     // an ACK needs its id
           "31{}",                    // ... and a list
           R"(5-["x"])",              // binary without a count
           R"(5x-["x"])",             // ... or with a bad one
           R"(51["x"])",              // ... or without the dash
           R"(299999999999999999999["x"])",  // an id beyond 64 bits
       }) {
    SCOPED_TRACE(wire);
    std::string error;
    EXPECT_FALSE(decodeSocketPacket(wire, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(SocketPacketCodec, PersianTextPassesByteForByte) {
  const std::string text = "سلام دنیا ۱۲۳ — آزمون";
  EncodedSocketPacket encoded = encodeSocketPacket(packet(SocketPacketType::Event, "/", 7, Tree::array({"Echo", text})));
  EXPECT_EQ(encoded.text, "27[\"Echo\",\"" + text + "\"]");
  std::optional<SocketPacket> decoded = decodeSocketPacket(encoded.text);
  ASSERT_TRUE(decoded);
  // Element 0 of the data is the event name, so the first argument is element 1.
  EXPECT_EQ((*decoded->data)[1].get<std::string>(), text);
  // Invalid UTF-8 from a caller is replaced by U+FFFD, byte by byte, not thrown on.
  EXPECT_EQ(encodeSocketPacket(packet(SocketPacketType::Event, "/", {}, Tree::array({"x", "\xff\xfe"}))).text,
            "2[\"x\",\"\xEF\xBF\xBD\xEF\xBF\xBD\"]");
}

TEST(SocketPacketCodec, PayloadsAreParsedWithTheJsonLayersDepthLimit) {
  // Puts the given number of nested lists after the event name: nested(2) is 2["deep",[[]]], which
  // is three levels deep with the outer list. So maxDepth - 1 reaches the limit exactly and is
  // accepted, while maxDepth goes one level past it.
  auto nested = [](int depth) { return R"(2["deep",)" + std::string(depth, '[') + std::string(depth, ']') + "]"; };
  // The event's own list is one level.
  EXPECT_TRUE(decodeSocketPacket(nested(json::maxDepth - 1)));
  std::string error;
  EXPECT_FALSE(decodeSocketPacket(nested(json::maxDepth), &error));
  // The message is checked so that a refusal for another reason, such as a syntax error, does not
  // pass for the depth limit.
  EXPECT_NE(error.find("nesting deeper than"), std::string::npos) << error;
  // Deep enough to exhaust the stack of a recursive reader.
  EXPECT_FALSE(decodeSocketPacket(nested(200000)));
}

TEST(SocketPacketCodec, ALoneSurrogateIsReadAsTheReplacementCharacter) {
  // What the server's encoder writes for a name cut inside an emoji.
  std::optional<SocketPacket> decoded = decodeSocketPacket(R"(2["Name","ab\ud83d"])");
  ASSERT_TRUE(decoded);
  EXPECT_EQ((*decoded->data)[1], "ab\xef\xbf\xbd");
}

}  // namespace
}  // namespace platform::socketio
