/*
 * Finds which part of which SVG document a sprite shows, and hands out that part drawn at a pixel
 * size and tint. find() reaches the files through document(), which reads a path once and
 * remembers failures as entries with a null handle. picture() looks for the tinted picture, then
 * the plain one, and draws the SVG only when both are gone. Pictures are shared between a map for
 * lookup and a list ordered by last use, which must change together with the byte count. Picture
 * keys hold the addresses of documents, so entries in the document map are never erased while the
 * cache lives.
 */
#include "engine/render/ArtworkCache.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

std::uint8_t channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Alpha is left out, so colours that differ only in alpha share one picture; the painter applies
// alpha when it paints. A channel of 0.5 packs as 128 (127.5 rounded).
std::uint32_t packTint(Color c) {
  return (std::uint32_t{channel(c.r)} << 16) | (std::uint32_t{channel(c.g)} << 8) | channel(c.b);
}

// Multiplies every pixel's colour by the tint; premultiplied alpha stays
// premultiplied, since each channel only shrinks.
cairo_surface_t* tinted(cairo_surface_t* plain, std::uint32_t tint) {
  const int w = cairo_image_surface_get_width(plain), h = cairo_image_surface_get_height(plain);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(out);
    return nullptr;
  }
  // Cairo must finish pending drawing before the pixels are read or written directly, and be told
  // afterwards that they changed.
  cairo_surface_flush(plain);
  cairo_surface_flush(out);
  const std::uint32_t r = (tint >> 16) & 0xff, g = (tint >> 8) & 0xff, b = tint & 0xff;
  const int inStride = cairo_image_surface_get_stride(plain), outStride = cairo_image_surface_get_stride(out);
  const unsigned char* in = cairo_image_surface_get_data(plain);
  unsigned char* to = cairo_image_surface_get_data(out);
  for (int y = 0; y < h; ++y) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(in + y * inStride);
    auto* dst = reinterpret_cast<std::uint32_t*>(to + y * outStride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = src[x];
      // Integer division rounds down: a channel of 200 under a tint of 128 gives 25600 / 255 =
      // 100. A result above the pixel's alpha would not be valid premultiplied colour.
      const std::uint32_t pr = ((p >> 16) & 0xff) * r / 255, pg = ((p >> 8) & 0xff) * g / 255, pb = (p & 0xff) * b / 255;
      dst[x] = (p & 0xff000000u) | (pr << 16) | (pg << 8) | pb;
    }
  }
  cairo_surface_mark_dirty(out);
  return out;
}

std::size_t bytesOf(cairo_surface_t* s) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(s));
}

}  // namespace

// Only a reference to the index is kept, so the index must outlive the cache.
ArtworkCache::ArtworkCache(const ArtworkIndex& index, std::size_t byteBound) : index_(index), byteBound_(byteBound) {}

ArtworkCache::~ArtworkCache() {
  for (auto& [key, entry] : pictures_) cairo_surface_destroy(entry.surface);
  for (auto& [file, doc] : documents_) {
    if (doc.handle != nullptr) g_object_unref(doc.handle);
  }
}

const ArtworkCache::Document* ArtworkCache::document(const std::filesystem::path& file) {
  // The entry is made before the file is read, so each failure below leaves a null handle behind
  // and later calls return null without reading or logging again.
  auto [it, fresh] = documents_.try_emplace(file.string());
  Document& doc = it->second;
  if (!fresh) return doc.handle != nullptr ? &doc : nullptr;
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (handle == nullptr) {
    Log::error("the artwork {} cannot be read: {}", file.string(), error != nullptr ? error->message : "unknown error");
    if (error != nullptr) g_error_free(error);
    return nullptr;
  }
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || !(width > 0) || !(height > 0)) {
    // A document sized only by its viewBox.
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w, h;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
    width = hasViewBox ? box.width : 0;
    height = hasViewBox ? box.height : 0;
  }
  // Written as !(x > 0) so that NaN is refused as well as zero and negative sizes; the size later
  // scales the drawing.
  if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
    Log::error("the artwork {} has no size (width and height, or a viewBox)", file.string());
    g_object_unref(handle);
    return nullptr;
  }
  doc = {file.string(), handle, width, height};
  return &doc;
}

std::optional<ArtworkCache::Artwork> ArtworkCache::find(const ui::Sprite& sprite) {
  // A file of the sprite's own decides the matter: if it cannot be read, the sheet is not tried.
  if (const auto* own = index_.find(sprite.name)) {
    if (const Document* doc = document(*own)) return Artwork{doc, 0, 0, doc->width, doc->height};
    return std::nullopt;
  }
  const Rect& r = sprite.textureRect;
  if (sprite.textureName.empty() || r.width <= 0 || r.height <= 0) return std::nullopt;
  const auto* sheet = index_.find(sprite.textureName);
  if (sheet == nullptr) return std::nullopt;
  // The flip needs the document's height. In a document 200 high, a rectangle with y 20 and height
  // 50 starts at 200 - 20 - 50 = 130 from the top.
  const Document* doc = document(*sheet);
  if (doc == nullptr) return std::nullopt;
  // Texture rectangles count from the bottom left; the document from the top left.
  return Artwork{doc, r.x, doc->height - r.y - r.height, r.width, r.height};
}

cairo_surface_t* ArtworkCache::lookup(const Key& key) {
  auto it = pictures_.find(key);
  if (it == pictures_.end()) return nullptr;
  // Splicing moves the list node without copying it, so the iterator stored in the entry stays
  // valid.
  ages_.splice(ages_.begin(), ages_, it->second.age);
  return it->second.surface;
}

// Takes ownership of the surface. Room is made first, so the total stays within the bound: with a
// bound of 1000 and a picture of 300, older ones go until 700 or less remain. The key must not be
// in the cache yet, which picture() ensures by looking it up before.
cairo_surface_t* ArtworkCache::keep(const Key& key, cairo_surface_t* surface) {
  const std::size_t size = bytesOf(surface);
  evictTo(byteBound_ > size ? byteBound_ - size : 0);
  ages_.push_front(key);
  pictures_.emplace(key, Entry{surface, size, ages_.begin()});
  bytes_ += size;
  return surface;
}

void ArtworkCache::evictTo(std::size_t bytes) {
  while (bytes_ > bytes && !ages_.empty()) {
    // Each key in the list has its entry in the map, so this lookup succeeds. The surface is
    // destroyed here, which is why a picture handed out earlier may not be held across calls.
    auto it = pictures_.find(ages_.back());
    bytes_ -= it->second.bytes;
    cairo_surface_destroy(it->second.surface);
    pictures_.erase(it);
    ages_.pop_back();
  }
}

cairo_surface_t* ArtworkCache::rasterise(const Artwork& art, int width, int height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  // The artwork's part fills the picture.
  cairo_scale(cr, width / art.width, height / art.height);
  // Cairo applies the later call first: the part's corner moves to the origin, then is scaled. For
  // a part at x 50, 100 wide, in a picture 200 wide, document x 50 lands on 0 and x 150 on 200.
  cairo_translate(cr, -art.x, -art.y);
  const Document& doc = *art.document;
  // The viewport is the whole document at its own size, even for a sheet's frame; what lies
  // outside the part falls off the surface.
  const RsvgRectangle viewport{0, 0, doc.width, doc.height};
  GError* error = nullptr;
  const bool drawn = rsvg_handle_render_document(doc.handle, cr, &viewport, &error);
  cairo_destroy(cr);
  ++rasterisations_;
  if (!drawn) {
    Log::error("the artwork {} cannot be drawn: {}", doc.file, error != nullptr ? error->message : "unknown error");
    if (error != nullptr) g_error_free(error);
    cairo_surface_destroy(surface);
    // Not tried again: its sprites fall back from now on.
    g_object_unref(documents_.at(doc.file).handle);
    // Only the handle is cleared. The entry stays because Artwork values and picture keys point at
    // it, and document() and picture() both take the null handle as a refusal.
    documents_.at(doc.file).handle = nullptr;
    return nullptr;
  }
  cairo_surface_flush(surface);
  return surface;
}

cairo_surface_t* ArtworkCache::picture(const Artwork& art, int width, int height, Color tint) {
  if (art.document == nullptr || art.document->handle == nullptr || width <= 0 || height <= 0 || art.width <= 0 || art.height <= 0) return nullptr;
  // A picture larger than the whole cache is not drawn (a runaway size).
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 > byteBound_) return nullptr;
  const std::uint32_t packed = packTint(tint);
  const Key plainKey{art.document, art.x, art.y, art.width, art.height, width, height, 0xffffffu};
  const Key key{art.document, art.x, art.y, art.width, art.height, width, height, packed};
  if (cairo_surface_t* found = lookup(key)) return found;
  // This lookup also marks the plain picture as recently used, so it tends to stay while new tints
  // are made from it.
  cairo_surface_t* plain = lookup(plainKey);
  if (plain == nullptr) {
    plain = rasterise(art, width, height);
    if (plain == nullptr) return nullptr;
    keep(plainKey, plain);
  }
  if (packed == 0xffffffu) return plain;
  cairo_surface_t* colour = tinted(plain, packed);
  // Without memory for the tinted copy the plain picture is shown, and since nothing was kept
  // under the tinted key, the next call tries again.
  if (colour == nullptr) return plain;
  // Kept after the plain picture, which keeping may evict: it is not needed again for this call.
  return keep(key, colour);
}

}  // namespace engine::render
