#pragma once
// Whether an interface language reads right to left.

#include <string_view>

namespace Modules::Localization {

struct RTLHelper {
  // True when the locale's code starts with "ar", "fa" or "he".
  static bool IsRTLLanguage(std::string_view locale) {
    return locale.starts_with("ar") || locale.starts_with("fa") || locale.starts_with("he");
  }
};

}  // namespace Modules::Localization
