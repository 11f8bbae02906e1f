// Arbitrary bytes as the preference file: the reader must never crash, and
// whatever it accepts must be written back to a text it reads the same way.

#include "engine/storage/PreferenceFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto values = engine::parsePreferenceFile(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!values) return 0;
  std::string written = engine::writePreferenceFile(*values);
  auto reread = engine::parsePreferenceFile(written, error);
  if (!reread || engine::writePreferenceFile(*reread) != written) std::abort();
  return 0;
}
