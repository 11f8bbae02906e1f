/*
 * Maps the "Version" member of a JSON object to a string.
 */
#pragma once

#include <string>

#include "json/Record.h"

struct VersionControl {
  std::string Version;

  static constexpr auto jsonMembers = json::members(json::member("Version", &VersionControl::Version));
};
