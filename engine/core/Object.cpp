#include "engine/core/Object.h"

namespace engine {
namespace {
InstanceId nextInstanceId() {
  static InstanceId next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(nextInstanceId()), life_(std::make_shared<Life>()) {}

Object::Object(const Object& other) : id_(nextInstanceId()), name_(other.name_), life_(std::make_shared<Life>()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
