/*
 * Gives the lower-case key of a build environment, or "unknown" without a name.
 */
#include "core/boot/BootTypes.h"

#include "json/Text.h"

std::string environmentKey(BuildEnvironment environment) {
  std::string key(json::enumName(environment).value_or("unknown"));
  for (char& c : key) c = json::toLowerAscii(c);
  return key;
}
