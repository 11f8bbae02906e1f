/*
 * Turns caught exceptions into Error values; only a PathError brings a member path.
 */
#include "json/Json.h"

namespace json::detail {

Error errorFrom(const PathError& error) { return Error{error.path(), plainMessage(error)}; }

Error errorFrom(const std::exception& error) { return Error{"", plainMessage(error)}; }

}  // namespace json::detail
