#include "engine/storage/SaveCodec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {
namespace {

bool validTypeName(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '.' && c != ':') return false;
  }
  return true;
}

std::string readableName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

namespace save_detail {

void badValue(const std::string& expected, const StoreJson& tree) {
  constexpr std::size_t kShown = 60;
  std::string shown = tree.dump(-1, ' ', false, StoreJson::error_handler_t::replace);
  if (shown.size() > kShown) shown = shown.substr(0, kShown) + "...";
  throw SaveValueError("expected " + expected + ", found " + shown);
}

}  // namespace save_detail

StorageStatus SaveCodec::addHandler(std::unique_ptr<SaveTypeHandlerBase> handler) {
  if (!handler) return StorageStatus::failure(StorageError::NoHandler, "no handler given");
  if (!validTypeName(handler->typeName())) {
    return StorageStatus::failure(StorageError::NoHandler,
                                  "invalid save type name \"" + handler->typeName() + "\"");
  }
  for (const auto& [type, existing] : handlers_) {
    if (type != handler->type() && existing->typeName() == handler->typeName()) {
      return StorageStatus::failure(StorageError::NoHandler, "the save type name \"" + handler->typeName() +
                                                                 "\" is already used by " + readableName(type));
    }
  }
  std::type_index type = handler->type();
  handlers_.insert_or_assign(type, std::move(handler));
  return StorageStatus::success();
}

const SaveTypeHandlerBase& SaveCodec::handlerFor(std::type_index type) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) {
    throw SaveValueError("no save type handler is registered for " + readableName(type), StorageError::NoHandler);
  }
  return *it->second;
}

}  // namespace engine
