#pragma once
// A texture as the UI model knows it: a name and a pixel size (there is no
// pixel data headless). Each texture made has its own identity, kept by its
// copies, so two textures that happen to share a name stay apart.
#include <atomic>
#include <cstdint>
#include <string>

namespace engine::ui {

class Texture {
 public:
  Texture(std::string name, float width, float height)
      : name_(std::move(name)), width_(width), height_(height), id_(nextId()) {}

  const std::string& name() const { return name_; }
  float width() const { return width_; }
  float height() const { return height_; }
  std::uint64_t id() const { return id_; }

 private:
  static std::uint64_t nextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
  std::string name_;
  float width_;
  float height_;
  std::uint64_t id_;
};

}  // namespace engine::ui
