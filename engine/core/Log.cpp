/*
 * Holds the process-wide log settings and routes each accepted message to the installed sink, or
 * to stderr when there is none. LogCapture borrows those settings for its lifetime, so nested
 * captures must end in reverse order to restore them correctly.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  LogLevel minLevel = LogLevel::Debug;
  Log::Sink sink;
};

// Built on first use, so logging works even during static initialization.
LogState& state() {
  static LogState s;
  return s;
}

void writeToStderr(LogLevel level, std::string_view message) {
  // A string_view need not end in a null, so the lengths are passed explicitly.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(toString(level).size()), toString(level).data(),
               static_cast<int>(message.size()), message.data());
}

}  // namespace

std::string_view toString(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::setEnabled(bool enabled) { state().enabled = enabled; }
bool Log::enabled() { return state().enabled; }
void Log::setMinLevel(LogLevel level) { state().minLevel = level; }
LogLevel Log::minLevel() { return state().minLevel; }

Log::Sink Log::setSink(Sink sink) {
  Sink previous = std::move(state().sink);
  state().sink = std::move(sink);
  return previous;
}

// With logging off and the minimum at Debug, a Warning is dropped but an Error passes.
bool Log::accepts(LogLevel level) {
  const LogState& s = state();
  if (level < s.minLevel) return false;
  return s.enabled || level == LogLevel::Error;
}

void Log::write(LogLevel level, std::string_view message) {
  if (!accepts(level)) return;
  if (state().sink) {
    state().sink(level, message);
  } else {
    writeToStderr(level, message);
  }
}

LogCapture::LogCapture(LogLevel minLevel)
    : previousMin_(Log::minLevel()), previousEnabled_(Log::enabled()) {
  Log::setMinLevel(minLevel);
  Log::setEnabled(true);
  // The sink keeps a pointer to this capture, which therefore must stay at its address until the
  // destructor removes the sink.
  previous_ = Log::setSink([this](LogLevel level, std::string_view message) {
    entries_.push_back({level, std::string(message)});
  });
}

LogCapture::~LogCapture() {
  Log::setSink(std::move(previous_));
  Log::setMinLevel(previousMin_);
  Log::setEnabled(previousEnabled_);
}

// Here the level is a minimum, whereas count() matches it exactly.
bool LogCapture::contains(std::string_view fragment, LogLevel level) const {
  for (const Entry& e : entries_) {
    if (e.level >= level && e.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::size_t LogCapture::count(LogLevel level) const {
  std::size_t n = 0;
  for (const Entry& e : entries_) n += e.level == level ? 1 : 0;
  return n;
}

}  // namespace engine
