#pragma once
// Reads JSON text and reports it as the parse events of nlohmann-json's SAX
// interface (null, boolean, number_integer, number_unsigned, number_float,
// string, start_object, key, end_object, start_array, end_array,
// parse_error), accepting exactly what nlohmann's strict parser accepts
// (the lexical rules are in TextLexer.h), optionally opened by a UTF-8 byte
// order mark and ended by a NUL byte after the value.
//
// It stands in for nlohmann's parser, whose lexer reads the text one
// character at a time; this makes parsing a reply about twice as fast.
// Nesting is iterative, so only the handler limits the depth.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "json/TextLexer.h"

namespace json::detail {

template <class Handler>
class TextScanner {
 public:
  TextScanner(std::string_view text, Handler& handler) : lexer_(text), handler_(handler) {}

  // True when the text is one well-formed value and every event was taken.
  bool run() {
    if (!lexer_.skipByteOrderMark()) return failed();
    for (;;) {
      const Step step = value();
      if (step == Step::Failed) return false;
      if (step == Step::Opened) continue;  // the first member's value comes next
      // After a value: close containers until one wants its next member.
      for (;;) {
        lexer_.skipSpace();
        if (open_.empty()) {
          // As for the library's parser, a NUL byte ends the text.
          if (!lexer_.atEnd() && lexer_.peek() != '\0') return error("unexpected text after the value");
          return true;
        }
        if (lexer_.atEnd()) return error("unexpected end of text");
        const char c = lexer_.peek();
        if (c == ',') {
          lexer_.advance();
          if (open_.back() && !key()) return false;
          break;
        }
        if (open_.back() ? c == '}' : c == ']') {
          lexer_.advance();
          open_.pop_back();
          if (!closeContainer(c)) return false;
          continue;
        }
        return error(open_.back() ? "expected ',' or '}'" : "expected ',' or ']'");
      }
    }
  }

 private:
  enum class Step { Failed, Done, Opened };

  static Step done(bool ok) { return ok ? Step::Done : Step::Failed; }

  bool closeContainer(char c) { return c == '}' ? handler_.end_object() : handler_.end_array(); }

  bool error(const char* what) {
    lexer_.error(what);
    return failed();
  }

  // Reports the lexer's failure to the handler.
  bool failed() {
    const std::size_t at = lexer_.failureOffset();
    handler_.parse_error(at, std::string(),
                         std::runtime_error("syntax error at byte " + std::to_string(at) + ": " + lexer_.failure()));
    return false;
  }

  // One value: a whole scalar or empty container (Done), or a container
  // opened, with its first member's key read (Opened).
  Step value() {
    lexer_.skipSpace();
    if (lexer_.atEnd()) return done(error("unexpected end of text"));
    switch (lexer_.peek()) {
      case '{':
        lexer_.advance();
        if (!handler_.start_object(static_cast<std::size_t>(-1))) return Step::Failed;
        lexer_.skipSpace();
        if (!lexer_.atEnd() && lexer_.peek() == '}') {
          lexer_.advance();
          return done(handler_.end_object());
        }
        open_.push_back(true);
        return key() ? Step::Opened : Step::Failed;
      case '[':
        lexer_.advance();
        if (!handler_.start_array(static_cast<std::size_t>(-1))) return Step::Failed;
        lexer_.skipSpace();
        if (!lexer_.atEnd() && lexer_.peek() == ']') {
          lexer_.advance();
          return done(handler_.end_array());
        }
        open_.push_back(false);
        return Step::Opened;
      case '"':
        lexer_.advance();
        if (!lexer_.string()) return done(failed());
        return done(handler_.string(lexer_.buffer()));
      case 't':
        return done(literal("true") && handler_.boolean(true));
      case 'f':
        return done(literal("false") && handler_.boolean(false));
      case 'n':
        return done(literal("null") && handler_.null());
      default:
        return done(number());
    }
  }

  // A member name and its ':'; the member's value follows in value().
  bool key() {
    lexer_.skipSpace();
    if (lexer_.atEnd() || lexer_.peek() != '"') return error("expected a member name");
    lexer_.advance();
    if (!lexer_.string()) return failed();
    if (!handler_.key(lexer_.buffer())) return false;
    lexer_.skipSpace();
    if (lexer_.atEnd() || lexer_.peek() != ':') return error("expected ':'");
    lexer_.advance();
    return true;
  }

  bool literal(std::string_view word) { return lexer_.literal(word) || failed(); }

  bool number() {
    TextLexer::Number number;
    if (!lexer_.number(number)) return failed();
    switch (number.kind) {
      case TextLexer::Number::Integer:
        return handler_.number_integer(number.integer);
      case TextLexer::Number::Unsigned:
        return handler_.number_unsigned(number.whole);
      case TextLexer::Number::Float:
        break;
    }
    return handler_.number_float(number.real, noText_);
  }

  TextLexer lexer_;
  Handler& handler_;
  const std::string noText_;
  std::vector<bool> open_;  // the containers open now, innermost last: true for an object
};

}  // namespace json::detail
