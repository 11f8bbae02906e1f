#pragma once
// The sprites' artwork as pictures: each SVG file is read once (librsvg) and
// drawn into a picture of the size it is shown at, kept for later frames in a
// cache bounded by bytes (the least recently used pictures go first). A
// tinted picture is kept beside the plain one, made from it without drawing
// the SVG again.
//
//   ArtworkCache art(ArtworkIndex::shipped());
//   if (auto found = art.find(sprite))
//     cairo_surface_t* picture = art.picture(*found, 120, 80, tint);
//
// A file that cannot be read or drawn is logged once and then has no
// artwork: its sprites fall back to their plain shapes.

#include "engine/core/Math.h"
#include "engine/render/ArtworkIndex.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _RsvgHandle RsvgHandle;

namespace engine::ui {
struct Sprite;
}

namespace engine::render {

class ArtworkCache {
 public:
  // Enough for every screen of a match at the phone's 540x960 (they take
  // far less); a window many times that size re-draws what falls out.
  static constexpr std::size_t kDefaultByteBound = 32u << 20;

  // The part of a document that a sprite shows, in the document's pixels
  // (y downwards): the whole document for a sprite with its own file, the
  // frame's rectangle for a frame cut from a sheet's.
  struct Document;
  struct Artwork {
    const Document* document = nullptr;
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Artwork&, const Artwork&) = default;
  };

  explicit ArtworkCache(const ArtworkIndex& index, std::size_t byteBound = kDefaultByteBound);
  ~ArtworkCache();
  // One SVG file, read.
  struct Document {
    std::string file;
    RsvgHandle* handle = nullptr;  // null: unreadable (logged once)
    double width = 0, height = 0;
  };
  ArtworkCache(const ArtworkCache&) = delete;
  ArtworkCache& operator=(const ArtworkCache&) = delete;

  // The sprite's artwork: the file named after the sprite, else (a frame of
  // a sheet) the file named after its texture, cut to the sprite's
  // rectangle. None when neither exists or the file is unreadable.
  std::optional<Artwork> find(const ui::Sprite& sprite);

  // The artwork drawn at `width` x `height` pixels, multiplied by `tint`
  // (white: as drawn); owned by the cache, valid until the next call. Null
  // when the document cannot be drawn at that size.
  cairo_surface_t* picture(const Artwork& art, int width, int height, Color tint = Color::white());

  std::size_t bytes() const { return bytes_; }
  std::size_t byteBound() const { return byteBound_; }
  // How many times an SVG was drawn into a picture (tinting does not count).
  std::size_t rasterisations() const { return rasterisations_; }

 private:
  // A picture: the artwork, its pixel size and its tint (8 bits a channel).
  using Key = std::tuple<const Document*, double, double, double, double, int, int, std::uint32_t>;
  struct Entry {
    cairo_surface_t* surface;
    std::size_t bytes;
    std::list<Key>::iterator age;
  };

  const Document* document(const std::filesystem::path& file);
  cairo_surface_t* lookup(const Key& key);
  cairo_surface_t* keep(const Key& key, cairo_surface_t* surface);
  cairo_surface_t* rasterise(const Artwork& art, int width, int height);
  void evictTo(std::size_t bytes);

  const ArtworkIndex& index_;
  std::size_t byteBound_;
  std::unordered_map<std::string, Document> documents_;
  std::map<Key, Entry> pictures_;
  std::list<Key> ages_;  // most recently used first
  std::size_t bytes_ = 0;
  std::size_t rasterisations_ = 0;
};

}  // namespace engine::render
