#pragma once
// Levelled logging with one global switch. Messages go to a sink (stderr by
// default); tests install their own sink to capture what was logged.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

std::string_view toString(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // The global switch: when off, nothing below Error reaches the sink.
  static void setEnabled(bool enabled);
  static bool enabled();
  static void setMinLevel(LogLevel level);
  static LogLevel minLevel();
  // Replaces the sink; returns the previous one. An empty sink restores stderr.
  static Sink setSink(Sink sink);

  static bool accepts(LogLevel level);
  static void write(LogLevel level, std::string_view message);

  template <typename... Args>
  static void debug(fmt::format_string<Args...> f, Args&&... args) {
    emit(LogLevel::Debug, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void info(fmt::format_string<Args...> f, Args&&... args) {
    emit(LogLevel::Info, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void warning(fmt::format_string<Args...> f, Args&&... args) {
    emit(LogLevel::Warning, f, std::forward<Args>(args)...);
  }
  template <typename... Args>
  static void error(fmt::format_string<Args...> f, Args&&... args) {
    emit(LogLevel::Error, f, std::forward<Args>(args)...);
  }

 private:
  template <typename... Args>
  static void emit(LogLevel level, fmt::format_string<Args...> f, Args&&... args) {
    if (accepts(level)) write(level, fmt::format(f, std::forward<Args>(args)...));
  }
};

// Captures every message while alive (tests use it to assert on logs).
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string message;
  };
  explicit LogCapture(LogLevel minLevel = LogLevel::Debug);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  bool contains(std::string_view fragment, LogLevel level = LogLevel::Debug) const;
  std::size_t count(LogLevel level) const;
  void clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  Log::Sink previous_;
  LogLevel previousMin_;
  bool previousEnabled_;
};

}  // namespace engine
