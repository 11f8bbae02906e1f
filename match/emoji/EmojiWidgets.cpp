/*
 * Builds the emoji scene objects in code and wires them to each other. Catalogue entries become
 * inactive templates plus cards that point at them; the provider holds the cards, the viewers
 * clone the templates, and the initializer receives the selector, viewers, provider and request
 * delay. The scene owns all the objects, and the returned struct only points at them, so its
 * pointers last no longer than the root.
 */
#include "match/emoji/EmojiWidgets.h"

#include "core/widgets/ButtonLook.h"
#include "engine/resources/DataAsset.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Widgets.h"
#include "match/emoji/EmojiView.h"

namespace {

// Serves as the thumbnail's texture rectangle, the grid cell and the item button size, so the
// three stay equal.
constexpr float kThumbnailSize = 128;
constexpr engine::Vec2 kEmojiSize{220, 220};

// The same name identifies both the sprite and its texture, and the rectangle takes the 128 by 128
// area from the texture's origin.
engine::ui::Sprite thumbnailSprite(const std::string& name) {
  engine::ui::Sprite sprite;
  sprite.name = name;
  sprite.textureName = name;
  sprite.textureRect = {0, 0, kThumbnailSize, kThumbnailSize};
  return sprite;
}

EmojiViewer& createViewer(engine::GameObject& parent, std::string name, int viewerId, engine::Vec2 position) {
  auto& object = engine::GameObject::create(std::move(name), &parent);
  object.transform().setSize(kEmojiSize);
  object.transform().setAnchoredPosition(position);
  auto& viewer = object.addComponent<EmojiViewer>();
  viewer.viewerId = viewerId;
  // The viewer's own object is the place for its emoji, so ClearView, which destroys the children,
  // leaves the viewer itself alone.
  viewer.displayPosition = &object;
  return viewer;
}

}  // namespace

// Each entry gets a template with an image, a frame loader drawing into that image, and a view
// that starts the loader. Cards keep the order of the asset, and repeated ids are not dropped
// here.
std::vector<EmojiCard> createEmojiCards(const EmojiCatalogueAsset& asset, engine::GameObject& templates) {
  std::vector<EmojiCard> cards;
  for (const EmojiAsset& e : asset.emojis) {
    auto& object = engine::GameObject::create("Emoji " + e.emojiID, &templates);
    object.transform().setSize(kEmojiSize);
    auto& image = object.addComponent<engine::ui::Image>();
    auto& loader = object.addComponent<GridAnimationLoader>();
    loader.spriteSheet = engine::ui::Texture(e.sheet, e.sheetWidth, e.sheetHeight);
    loader.columns = e.columns;
    loader.rows = e.rows;
    loader.totalFrames = e.totalFrames;
    loader.frameRate = e.frameRate;
    // These links point inside the template; when a viewer clones it, EmojiView::onCloned moves
    // the view's loader link to the copy.
    loader.uiImage = &image;
    auto& view = object.addComponent<EmojiView>();
    view.animationLoader = &loader;
    view.sfxName = e.sfxName;
    view.animationTime = e.animationTime;
    EmojiCard card;
    card.emojiID = e.emojiID;
    card.description = e.description;
    card.thumbnail = thumbnailSprite(e.thumbnail);
    // The card refers to the template's component and does not own it, so the templates object
    // must live as long as the cards are used.
    card.emoji = &view;
    cards.push_back(std::move(card));
  }
  return cards;
}

EmojiWidgets createEmojiSystem(engine::GameObject& parent) {
  return createEmojiSystem(parent, engine::loadDataAsset<EmojiCatalogueAsset>(EmojiCatalogueAsset::Path));
}

EmojiWidgets createEmojiSystem(engine::GameObject& parent, const EmojiCatalogueAsset& asset) {
  EmojiWidgets w;
  auto& root = engine::GameObject::create("EmojiSystem", &parent);
  auto& templates = engine::GameObject::create("EmojiTemplates", &root);
  // The inactive parent keeps the templates off the screen; copies are cloned under other parents
  // and so can become active.
  templates.setActive(false);

  w.catalogue = &root.addComponent<EmojiSystemDataProviderBase>();
  // Must be filled before the provider's start(), which builds the id index once; a card added
  // later would not be found by id.
  w.catalogue->emojiCards = createEmojiCards(asset, templates);

  // The viewer ids are the controller's own side constants, because DisplayEmoji compares them
  // with the id it is sent.
  w.playerViewer = &createViewer(root, "PlayerEmoji", EmojiSystemController::PLAYER, {300, -250});
  w.opponentViewer = &createViewer(root, "OpponentEmoji", EmojiSystemController::OPPONENT, {-300, 650});

  w.openButton = &engine::ui::createButton(root, "EmojiButton", "😀");
  // Beside the typed word, on the player's side, clear of the power-up cards.
  w.openButton->transform().setAnchoredPosition({420, -200});
  w.openButton->transform().setSize({120, 100});
  widgets::secondaryButton(*w.openButton);
  auto& badge = engine::ui::createImage(w.openButton->gameObject(), "MutedBadge");
  badge.setEnabled(false);

  auto& full = engine::GameObject::create("EmojiPanelFullScreenBackground", &root);
  full.transform().setSize({1080, 1920});
  full.addComponent<engine::ui::Image>().setColor({0, 0, 0, 0.3f});
  auto& panel = engine::ui::createImage(root, "EmojiPanel");
  panel.transform().setSize({720, 420});
  auto& gridObject = engine::GameObject::create("EmojiGrid", &panel.gameObject());
  gridObject.transform().setSize({680, 300});
  auto& grid = gridObject.addComponent<engine::ui::GridLayoutGroup>();
  // Four cells with their gaps take 4 * 128 + 3 * 16 = 560 of the grid's 680 width, while five
  // would need 704. Two rows take 272 of its 300 height.
  grid.setCellSize({kThumbnailSize, kThumbnailSize});
  grid.setSpacing({16, 16});

  // Placed among the inactive templates because it only serves as the selector's pattern for the
  // panel's buttons.
  auto& itemButton = engine::ui::createButton(templates, "EmojiItem");
  itemButton.transform().setSize({kThumbnailSize, kThumbnailSize});
  auto& item = itemButton.gameObject().addComponent<EmojiItem>();
  item.button = &itemButton;
  item.thumbnail = itemButton.gameObject().getComponent<engine::ui::Image>();

  auto& mute = engine::ui::createButton(root, "EmojiMuteButton");
  mute.transform().setAnchoredPosition({300, -160});
  mute.transform().setSize({100, 100});

  auto& selector = root.addComponent<EmojiSelector>();
  selector.emojiGrid = &gridObject;
  selector.emojiButtonPrefab = &item;
  selector.muteButton = &mute;
  selector.panelBackground = &panel.gameObject();
  selector.muteIcon = mute.gameObject().getComponent<engine::ui::Image>();
  selector.muteIconSprite = thumbnailSprite("Emoji_Mute");
  selector.unmuteIconSprite = thumbnailSprite("Emoji_Unmute");
  selector.closeAfterSelect = true;
  selector.panelButtonMuteIcon = &badge;
  selector.panelFullScreenBackground = &full;
  w.selector = &selector;
  // The click handler holds a reference handle, so a click after the selector is gone does
  // nothing.
  w.openButton->onClick += [open = engine::Ref<EmojiSelector>(selector)] {
    if (open) open->ChangeState();
  };

  auto& initializer = root.addComponent<EmojiInitializer>();
  initializer.emojiSelector = &selector;
  initializer.emojiViewers = {w.playerViewer, w.opponentViewer};
  initializer.emojiDataProvider = w.catalogue;
  initializer.requestDelay = asset.requestDelay;
  w.initializer = &initializer;
  return w;
}
