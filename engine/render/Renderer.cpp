/*
 * Gathers the visible graphics as items, sorts them by draw key and paints them with cairo. Both
 * ways in pass through take(), which decides what is drawn: renderScreen() feeds it from the kept
 * draw list, renderSubtree() from a fresh walk. renderScreen() then compares the items with shown_
 * and paints only if something differs or dirty_ is set. The items hold plain pointers into the
 * scene and are gathered anew by each call, so they are of use only within it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Hash.h"
#include "engine/render/ImagePainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>

namespace engine::render {
namespace {

constexpr Rect kScreen{0, 0, ui::Canvas::kReferenceResolution.x, ui::Canvas::kReferenceResolution.y};

// A mask that hides its own graphic still clips what lies below it.
bool hiddenMaskGraphic(const ui::Mask* mask) {
  return mask != nullptr && mask->alive() && !mask->destroyPending() && mask->enabled() && !mask->showMaskGraphic();
}

// The label of a focused input field shows where typing goes.
bool showsCaret(const ui::Text& text, const ui::InputField* field) {
  return field != nullptr && field->alive() && field->isFocused() && field->textComponent() == &text;
}

const ui::InputField* fieldAbove(const ui::Text& text) {
  const GameObject* parent = text.gameObject().parent();
  return parent != nullptr ? parent->getComponent<ui::InputField>() : nullptr;
}

// The comparisons are strict: rectangles that only touch along an edge do not overlap.
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Small settings are packed into one number before hashing: wrapping on, rich text off and a caret
// give 1 * 4 + 0 * 2 + 1 = 5. The colour is left out because the fingerprint holds it separately.
std::uint64_t textSignature(const ui::Text& text, bool caret) {
  std::uint64_t h = hashMix(kHashSeed, std::string_view(text.displayText()));
  h = hashMix(h, text.fontSize());
  h = hashMix(h, static_cast<std::uint64_t>(text.fontStyle()) * 16 + static_cast<std::uint64_t>(text.alignment()));
  h = hashMix(h, static_cast<std::uint64_t>(text.wordWrapping()) * 4 + text.richText() * 2 + caret);
  return h;
}

}  // namespace

Renderer::Renderer(int width, int height, const ArtworkIndex& artwork) : artwork_(artwork) { resize(width, height); }

Renderer::~Renderer() = default;

void Renderer::resize(int width, int height) {
  bitmap_ = std::make_unique<Bitmap>(width, height);
  scaleX_ = bitmap_->width() / static_cast<double>(kScreen.width);
  scaleY_ = bitmap_->height() / static_cast<double>(kScreen.height);
  dirty_ = true;
}

PixelRect Renderer::toPixels(const Rect& r) const {
  return {r.x * scaleX_, (kScreen.height - r.yMax()) * scaleY_, r.width * scaleX_, r.height * scaleY_};
}

void Renderer::take(ui::Graphic& g, const ui::Image* image, const ui::Text* text, const ui::Selectable* control,
                    const ui::Mask* mask, const ui::InputField* field, const ui::DrawContext& ctx, ui::DrawKey key,
                    const Rect& rect) {
  if (!ctx.underCanvas || (image == nullptr && text == nullptr) || !g.enabled() || !g.alive() || g.destroyPending()) {
    return;
  }
  const Color color = image != nullptr ? imageColor(*image, control) : g.color();
  // The fading of the groups above is multiplied in here. A graphic left with no alpha is dropped
  // before it costs a fingerprint, so changes to an invisible graphic cause no redraw.
  const float alpha = color.a * ctx.alpha;
  if (alpha <= 0) return;
  if (rect.width <= 0 || rect.height <= 0 || !overlaps(rect, kScreen)) return;
  if (ctx.clipped && !overlaps(rect, ctx.clip)) return;
  if (image != nullptr && hiddenMaskGraphic(mask)) return;
  const bool caret = text != nullptr && showsCaret(*text, field);
  items_.push_back({&g, image, text, key, rect, color, alpha, ctx.alpha, ctx.clipped, ctx.clip, caret});
}

void Renderer::collect(ui::DrawWalker& walker, const GameObject& root, const ui::DrawContext& above) {
  // A subtree drawn once: its components found as it is walked.
  auto visit = [this](ui::Graphic& g, const ui::DrawContext& ctx, ui::DrawKey key) {
    const auto* image = dynamic_cast<const ui::Image*>(&g);
    const auto* text = image == nullptr ? dynamic_cast<const ui::Text*>(&g) : nullptr;
    const ui::Selectable* control = image != nullptr ? controlOf(*image) : nullptr;
    take(g, image, text, control, g.getComponent<ui::Mask>(), text != nullptr ? fieldAbove(*text) : nullptr, ctx, key,
         g.transform().worldRect());
  };
  walker.visit(root, above, visit);
}

void Renderer::sortItems() {
  // Sequences are unique, so the order is total and the sort needs no buffer.
  // Items come in hierarchy order, most often already in draw order too.
  auto before = [](const Item& a, const Item& b) { return a.key < b.key; };
  if (!std::is_sorted(items_.begin(), items_.end(), before)) std::sort(items_.begin(), items_.end(), before);
}

// next_ is filled only from the first difference on. With A, B, C shown and B changed, A matches
// and nothing is stored; at B the matching start (A) is copied from shown_ and the new B added,
// then C is added without a comparison. If all match, next_ stays empty.
bool Renderer::fingerprint() {
  // Compared as it is made: while every graphic looks as shown, nothing is kept.
  bool same = items_.size() == shown_.size();
  next_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Item& item = items_[i];
    const std::uint64_t content =
        item.image != nullptr ? imageSignature(*item.image) : textSignature(*item.text, item.caret);
    const Fingerprint print{item.graphic, item.rect, item.color, item.alpha, item.clipped, item.clip, content};
    // Testing `same` first also guards the index: when the counts differ, shown_[i] may not exist.
    if (same && print == shown_[i]) continue;
    if (same) next_.assign(shown_.begin(), shown_.begin() + static_cast<std::ptrdiff_t>(i));
    same = false;
    next_.push_back(print);
  }
  return same;
}

bool Renderer::renderScreen(const Engine& engine) {
  items_.clear();
  drawList_.update(engine);
  const ui::DrawWalker walker(ui::DrawWalker::layersOf(engine));
  drawList_.visit(walker, [this](const DrawList::Drawable& d, const ui::DrawContext& ctx, ui::DrawKey key,
                                  const Rect& rect) {
    const ui::Selectable* control = d.image != nullptr ? controlOf(*d.image, drawList_.controls(d)) : nullptr;
    take(*d.graphic, d.image, d.text, control, d.mask, d.field, ctx, key, rect);
  });
  sortItems();
  const bool unchanged = fingerprint();
  if (!dirty_ && unchanged) return false;
  // A redraw forced by dirty_ alone leaves next_ empty, and swapping then would lose the record of
  // what is shown.
  if (!unchanged) std::swap(next_, shown_);
  dirty_ = false;
  draw(true);
  // Called only after drawing: on a skipped frame no layout was asked for, so all of them would be
  // dropped as unused.
  text_.endFrame();
  return true;
}

void Renderer::renderSubtree(const GameObject& root) {
  items_.clear();
  ui::DrawWalker walker(ui::DrawWalker::layersOf(root.engine()));
  ui::DrawContext above;
  // When contextAbove() returns false no item is gathered, and the bitmap is only cleared.
  if (walker.contextAbove(root, above)) collect(walker, root, above);
  sortItems();
  draw(false);
  dirty_ = true;  // the bitmap no longer shows the screen
}

void Renderer::draw(bool opaque) {
  cairo_t* cr = cairo_create(bitmap_->surface());
  // SOURCE replaces the old pixels, alpha included; with OVER, painting a fully clear colour would
  // leave the previous picture in place.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, opaque ? 1 : 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (const Item& item : items_) drawItem(cr, item);
  cairo_destroy(cr);
  cairo_surface_mark_dirty(bitmap_->surface());
}

void Renderer::drawItem(cairo_t* cr, const Item& item) {
  // Saving and restoring keeps one item's clip from narrowing the items after it.
  cairo_save(cr);
  if (item.clipped) {
    const PixelRect clip = toPixels(item.clip);
    cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
    cairo_clip(cr);
  }
  const PixelRect box = toPixels(item.rect);
  if (item.image != nullptr) {
    Color color = item.color;
    // item.alpha is the colour's alpha with the group fading already multiplied in, so it replaces
    // the colour's own.
    color.a = item.alpha;
    paintImage(cr, *item.image, color, item.groupAlpha, box, scaleY_, artwork_, text_);
  } else {
    text_.draw(cr, *item.text, box, scaleY_, item.alpha, item.caret);
  }
  cairo_restore(cr);
}

}  // namespace engine::render
