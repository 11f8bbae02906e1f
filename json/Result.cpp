#include "json/Result.h"

namespace json {

std::string Error::describe() const { return path.empty() ? message : path + ": " + message; }

BadResultAccess::BadResultAccess(const Error& error)
    : std::logic_error("JSON result holds an error: " + error.describe()) {}

}  // namespace json
