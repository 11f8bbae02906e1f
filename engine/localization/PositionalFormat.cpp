/*
 * Copies the pattern to the result in one pass from left to right, replacing placeholders as it
 * meets them. Malformed input is kept as text and reported, and inserted argument text is not
 * scanned again, so braces inside an argument stay as they are.
 */
#include "engine/localization/PositionalFormat.h"

#include <cstddef>

namespace engine {
namespace {

// Longest index accepted; more digits make the brace an ordinary character.
constexpr std::size_t kMaxIndexDigits = 6;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

FormattedText formatPositional(std::string_view pattern, std::span<const FormatArg> args) {
  FormattedText result;
  result.text.reserve(pattern.size());
  // Keeps the first problem only: "{name}" reports its opening brace, and the lone "}" met later
  // changes nothing.
  auto note = [&result](std::string problem) {
    if (result.problem.empty()) result.problem = std::move(problem);
  };

  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // Pairs are taken before placeholders are looked for, so "{{0}}" gives "{0}", and "{{{0}}}"
    // gives the argument between braces.
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c != '{' && c != '}') {
      result.text += c;
      ++i;
    } else if (doubled) {
      result.text += c;
      i += 2;
    } else if (c == '}') {
      result.text += c;
      note(fmt::format("lone '}}' at byte {}", i));
      ++i;
    } else {
      std::size_t end = i + 1;
      while (end < pattern.size() && isDigit(pattern[end]) && end - i <= kMaxIndexDigits) ++end;
      // Needs at least one digit and a closing brace right after the digits; a seventh digit fails
      // here.
      const bool placeholder = end > i + 1 && end < pattern.size() && pattern[end] == '}';
      if (!placeholder) {
        result.text += c;
        note(fmt::format("'{{' at byte {} does not start a placeholder", i));
        ++i;
        continue;
      }
      std::size_t index = 0;
      for (std::size_t d = i + 1; d < end; ++d) index = index * 10 + static_cast<std::size_t>(pattern[d] - '0');
      if (index < args.size()) {
        result.text += args[index].text();
      } else {
        result.text.append(pattern.substr(i, end - i + 1));
        note(fmt::format("placeholder {{{}}} has no argument ({} given)", index, args.size()));
      }
      i = end + 1;
    }
  }
  return result;
}

}  // namespace engine
