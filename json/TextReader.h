#pragma once
// Reads JSON text straight into a typed value, under the rules of Reader.h,
// without building the tree that Reader reads from: a reply of a few
// hundred values then costs the allocations of its own strings and lists
// rather than one or more per value.
//
// It reads only what it can read exactly as the tree path would. It gives
// up (throws TextReadAbandoned) on anything that path would refuse, and on
// what needs a view of the whole text: a key naming a record member a second
// time, nesting deeper than the limit, a lone surrogate escape (which parse()
// repairs before reading). The caller then reads the text through the tree,
// which gives the exact value or error. Members that are trees anyway
// (Tree, RawJson, a member with a bound converter) are parsed from their own
// stretch of the text and read by the tree rules.
//
// Settings with converters are not handled here: a converter may be asked
// for any type at any depth, and it reads trees.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

#include "json/DateTime.h"
#include "json/Reader.h"
#include "json/Record.h"
#include "json/TextLexer.h"
#include "json/Tree.h"
#include "json/TypeTraits.h"

namespace json::detail {

struct TextReadAbandoned {};

class TextReader {
 public:
  TextReader(std::string_view text, const Reader& reader, int depthLimit)
      : lexer_(text), reader_(reader), depthLimit_(static_cast<std::size_t>(std::clamp(depthLimit, 0, maxDepth))) {}

  // The whole text as one value of type T.
  template <class T>
  void readDocument(T& value) {
    if (!lexer_.skipByteOrderMark()) giveUp();
    read(value);
    lexer_.skipSpace();
    // As for the parser, a NUL byte ends the text.
    if (!lexer_.atEnd() && lexer_.peek() != '\0') giveUp();
  }

 private:
  [[noreturn]] static void giveUp() { throw TextReadAbandoned{}; }

  char next() {
    lexer_.skipSpace();
    if (lexer_.atEnd()) giveUp();
    return lexer_.peek();
  }

  void expect(char c) {
    if (next() != c) giveUp();
    lexer_.advance();
  }

  void open() {
    if (depth_ == depthLimit_) giveUp();
    ++depth_;
    lexer_.advance();
  }

  // After a container's member or item: true when another one follows.
  bool another(char close) {
    const char c = next();
    lexer_.advance();
    if (c == ',') return true;
    if (c != close) giveUp();
    --depth_;
    return false;
  }

  // True for an empty container (its closing character taken).
  bool closesAtOnce(char close) {
    if (next() != close) return false;
    lexer_.advance();
    --depth_;
    return true;
  }

  // The string at the quote, valid until the next string is read.
  std::string_view string() {
    lexer_.advance();  // the opening quote
    std::string_view text;
    if (!lexer_.string(text)) giveUp();
    return text;
  }

  // A member name and its ':'.
  std::string_view key() {
    if (next() != '"') giveUp();
    const std::string_view name = string();
    expect(':');
    return name;
  }

  void literal(std::string_view word) {
    if (!lexer_.literal(word)) giveUp();
  }

  template <class T>
  void read(T& value) {
    const char c = next();
    if constexpr (std::is_same_v<T, Tree> || std::is_same_v<T, RawJson>) {
      readDefault(reader_, captured(), value);
    } else if constexpr (IsOptional<T>::value) {
      if (c == 'n') {
        literal("null");
        value.reset();
        return;
      }
      if (!value) value.emplace();
      read(*value);
    } else if constexpr (IsVector<T>::value || IsMap<T>::value || Record<T>) {
      if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
        if (c == 'n') {
          literal("null");
          value = T{};
          return;
        }
      }
      if constexpr (IsVector<T>::value) {
        if (c != '[') giveUp();
        readArray(value);
      } else if constexpr (IsMap<T>::value) {
        if (c != '{') giveUp();
        readMap(value);
      } else {
        if (c != '{') giveUp();
        readRecord(value);
      }
    } else {
      readScalar(c, value);
    }
  }

  template <class T>
  void readScalar(char c, T& value) {
    switch (c) {
      case '{':
      case '[':
        giveUp();  // no scalar is read from a container
      case '"': {
        const std::string_view text = string();
        if constexpr (std::is_same_v<T, std::string>) {
          // Most targets are new and empty, where an append is the cheaper copy.
          if (value.empty()) {
            value.append(text);
          } else {
            value.assign(text);
          }
        } else if constexpr (std::is_same_v<T, TimePoint>) {
          const auto time = parseDateTime(text);
          if (!time) giveUp();
          value = *time;
        } else {
          readDefault(reader_, Tree(std::string(text)), value);
        }
        return;
      }
      case 't':
      case 'f': {
        const bool truth = c == 't';
        literal(truth ? "true" : "false");
        if constexpr (std::is_same_v<T, bool>) {
          value = truth;
        } else {
          readDefault(reader_, Tree(truth), value);
        }
        return;
      }
      case 'n':
        literal("null");
        readDefault(reader_, Tree(nullptr), value);
        return;
      default:
        break;
    }
    TextLexer::Number number;
    if (!lexer_.number(number)) giveUp();
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      // A whole number that fits is the value; any other goes by the rules.
      if (number.kind == TextLexer::Number::Integer && std::in_range<T>(number.integer)) {
        value = static_cast<T>(number.integer);
        return;
      }
      if (number.kind == TextLexer::Number::Unsigned && std::in_range<T>(number.whole)) {
        value = static_cast<T>(number.whole);
        return;
      }
    }
    switch (number.kind) {
      case TextLexer::Number::Integer:
        readDefault(reader_, Tree(number.integer), value);
        return;
      case TextLexer::Number::Unsigned:
        readDefault(reader_, Tree(number.whole), value);
        return;
      case TextLexer::Number::Float:
        readDefault(reader_, Tree(number.real), value);
        return;
    }
  }

  template <class T>
  void readArray(T& value) {
    open();
    value.clear();
    if (closesAtOnce(']')) return;
    // Lists in replies are short but seldom of one item (a word's letters,
    // a player's words): room for four saves the first two growths.
    value.reserve(4);
    do {
      if constexpr (std::is_same_v<T, std::vector<bool>>) {
        bool item = false;
        read(item);
        value.push_back(item);
      } else {
        // In place: a read that gives up leaves a value that is thrown away.
        read(value.emplace_back());
      }
    } while (another(']'));
  }

  template <class T>
  void readMap(T& value) {
    open();
    value.clear();
    if (closesAtOnce('}')) return;
    do {
      auto name = readMapKey<typename T::key_type>(std::string(key()));
      typename T::mapped_type mapped{};
      read(mapped);
      value.insert_or_assign(std::move(name), std::move(mapped));
    } while (another('}'));
  }

  template <Record T, std::size_t I>
  static void readMember(TextReader& self, T& record) {
    constexpr const auto& member = std::get<I>(T::jsonMembers);
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_void_v<typename M::Converter>) {
      self.read(record.*(member.pointer));
    } else {
      detail::readMember<T, I>(self.reader_, self.captured(), record);
    }
  }

  template <Record T>
  using MemberReader = void (*)(TextReader&, T&);

  template <Record T, std::size_t... I>
  static constexpr std::array<MemberReader<T>, sizeof...(I)> memberReaders(std::index_sequence<I...>) {
    return {&TextReader::readMember<T, I>...};
  }

  template <Record T>
  void readRecord(T& record) {
    static constexpr auto readers = memberReaders<T>(std::make_index_sequence<memberCount<T>>{});
    constexpr std::size_t count = memberCount<T>;
    open();
    if (closesAtOnce('}')) return;
    std::array<bool, count> seen{};
    std::size_t cursor = 0;
    const bool ignoreNulls = reader_.settings().ignoreNulls;
    do {
      const std::size_t index = findMember<T>(key(), cursor);
      if (index == count) {
        skip();
        continue;
      }
      // A member named twice is read through the tree, which keeps the last.
      if (seen[index]) giveUp();
      seen[index] = true;
      if (ignoreNulls && next() == 'n') {
        literal("null");
        continue;
      }
      readers[index](*this, record);
    } while (another('}'));
  }

  // Passes over one value, checking it as the parser would.
  void skip() {
    // Whether each container open in the value is an object.
    std::array<bool, maxDepth> objects{};
    std::size_t open = 0;
    for (;;) {
      const char c = next();
      if (c == '{' || c == '[') {
        this->open();
        const char close = c == '{' ? '}' : ']';
        if (!closesAtOnce(close)) {
          objects[open++] = c == '{';
          if (c == '{') key();
          continue;
        }
      } else if (c == '"') {
        string();
      } else if (c == 't') {
        literal("true");
      } else if (c == 'f') {
        literal("false");
      } else if (c == 'n') {
        literal("null");
      } else {
        TextLexer::Number number;
        if (!lexer_.number(number)) giveUp();
      }
      // After a value: close what ends here, up to the next member or item.
      for (;;) {
        if (open == 0) return;
        const bool object = objects[open - 1];
        if (another(object ? '}' : ']')) {
          if (object) key();
          break;
        }
        --open;
      }
    }
  }

  // The next value parsed on its own, for the rules that read trees.
  Tree captured() {
    next();
    const char* start = lexer_.position();
    skip();
    Result<Tree> tree = parse(std::string_view(start, static_cast<std::size_t>(lexer_.position() - start)));
    if (!tree) giveUp();
    return std::move(*tree);
  }

  TextLexer lexer_;
  const Reader& reader_;
  std::size_t depthLimit_;
  std::size_t depth_ = 0;
};

// Reads `text` into `value` straight from the text; false when the reader
// gave up or the read failed, and the caller should read through the tree
// (`value` is then partly read, to be thrown away).
template <class T>
bool readText(std::string_view text, T& value, const ReadSettings& settings, const ParseOptions& options) {
  if (!settings.converters.empty() || options.rejectRepeatedKeys) return false;
  try {
    const Reader reader(settings);
    TextReader(text, reader, options.depthLimit).readDocument(value);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace json::detail
