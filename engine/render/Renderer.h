#pragma once
// Draws the UI model (engine/ui) into a bitmap: every canvas, back to front
// in the raycast's draw order (ui/DrawOrder.h), each graphic in its world
// rectangle, faded by its canvas groups and clipped by the masks above it.
// The bitmap shows the screen, the root canvases' reference rectangle
// (1080x1920 units, y upwards), scaled to the bitmap's size.
//
//   render::Renderer renderer(540, 960);
//   renderer.renderScreen(engine);         // false when nothing changed
//   renderer.bitmap().writePng("screen.png");
//
// A screen in which nothing that is drawn changed is not drawn again:
// renderScreen() compares a fingerprint of every drawn graphic (place,
// colour, alpha, clip, text, sprite, fill, control state) with the last one,
// walking the scene's parts kept since its hierarchy last changed (DrawList).
// Sprites are drawn from their artwork (ArtworkCache), kept as pictures.

#include "engine/core/Engine.h"
#include "engine/render/ArtworkCache.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/DrawOrder.h"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo cairo_t;


namespace engine::render {

class Renderer {
 public:
  // Draws sprites with the artwork of `artwork` (the program's by default).
  Renderer(int width, int height, const ArtworkIndex& artwork = ArtworkIndex::shipped());
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  const Bitmap& bitmap() const { return *bitmap_; }
  // A new bitmap size (a resized window); the next screen is drawn in full.
  void resize(int width, int height);

  // Draws every canvas of the engine over black, unless nothing drawn
  // changed since the last call. Returns whether it drew.
  bool renderScreen(const Engine& engine);
  // Draws `root` and what is below it (as the objects above it make it look:
  // faded, clipped, sorted) over a clear background, in its place on the
  // screen.
  void renderSubtree(const GameObject& root);
  // The next renderScreen() draws whatever changed.
  void invalidate() { dirty_ = true; }

  // Screen units to the bitmap's pixels.
  PixelRect toPixels(const Rect& screen) const;
  double pixelsPerUnit() const { return scaleY_; }

  // The pictures of the artwork drawn so far.
  const ArtworkCache& artwork() const { return artwork_; }

 private:
  struct Item {
    const ui::Graphic* graphic;
    const ui::Image* image;  // one of these two, for the others draw nothing
    const ui::Text* text;
    ui::DrawKey key;
    Rect rect;
    Color color;
    float alpha;
    float groupAlpha;
    bool clipped;
    Rect clip;
    bool caret;  // a focused input field's label
  };
  // What the last drawn screen showed of one graphic.
  struct Fingerprint {
    const ui::Graphic* graphic;
    Rect rect;
    Color color;
    float alpha;
    bool clipped;
    Rect clip;
    std::uint64_t content;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
  };

  void collect(ui::DrawWalker& walker, const GameObject& root, const ui::DrawContext& above);
  void take(ui::Graphic& graphic, const ui::Image* image, const ui::Text* text, const ui::Selectable* control,
            const ui::Mask* mask, const ui::InputField* field, const ui::DrawContext& ctx, ui::DrawKey key,
            const Rect& rect);
  void sortItems();
  // Makes the fingerprint of the items; true when it is the one shown.
  bool fingerprint();
  void draw(bool opaque);
  void drawItem(cairo_t* cr, const Item& item);

  std::unique_ptr<Bitmap> bitmap_;
  double scaleX_ = 1, scaleY_ = 1;
  TextPainter text_;
  ArtworkCache artwork_;
  DrawList drawList_;
  std::vector<Item> items_;
  std::vector<Fingerprint> shown_, next_;
  bool dirty_ = true;
};

}  // namespace engine::render
