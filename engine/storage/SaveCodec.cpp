#include "engine/storage/SaveCodec.h"

#include "json/Errors.h"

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

}  // namespace

namespace save_detail {

void badValue(const std::string& expected, const StoreJson& tree) {
  throw SaveValueError("expected " + expected + ", found " + json::excerpt(tree, 60));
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
                                                                 "\" is already used by " + json::typeName(type));
    }
  }
  std::type_index type = handler->type();
  handlers_.insert_or_assign(type, std::move(handler));
  return StorageStatus::success();
}

const SaveTypeHandlerBase& SaveCodec::handlerFor(std::type_index type) const {
  auto it = handlers_.find(type);
  if (it == handlers_.end()) {
    throw SaveValueError("no save type handler is registered for " + json::typeName(type), StorageError::NoHandler);
  }
  return *it->second;
}

}  // namespace engine
