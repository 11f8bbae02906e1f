#pragma once
// Text from outside the app (a web page's messages) with its secret values
// replaced by "***" before it is logged: in JSON, the value of every member
// whose name holds "token", "password", "secret", "authorization", "cookie"
// or "session" (any letter case); in other text, "name=value" and
// "name: value" pairs of such names.

#include <string>
#include <string_view>

namespace Modules {

std::string MaskSecrets(std::string_view text);

}  // namespace Modules
