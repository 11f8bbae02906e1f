/*
 * Builds the popup service's object tree in code and fills it from data assets.
 * loadNotificationSystemData reads the table and its cards, and buildNotificationSystem creates
 * the canvas, the stack that holds shown popups, one inactive panel template and the service that
 * refers to them. addNotificationSystemTemplate registers the two steps together under a resource
 * name. The panel template has to be wired completely here, because each popup is a clone of it.
 */
#include "core/notifications/NotificationSystemTemplate.h"

#include "core/notifications/NotificationButtonHandler.h"
#include "core/notifications/NotificationPanel.h"
#include "core/notifications/NotificationSystem.h"
#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/resources/DataAsset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widgets.h"

namespace {

// The shape of the table asset: the keys that lock Back, and for each popup key the name of the
// asset that holds its card.
struct NotificationTable {
  std::vector<std::string> backButtonExcludes;
  std::map<std::string, std::string> notificationsDictionary;  // key -> card asset
  static constexpr auto jsonMembers =
      json::members(json::member("backButtonExcludes", &NotificationTable::backButtonExcludes),
                    json::member("notificationsDictionary", &NotificationTable::notificationsDictionary));
};

constexpr engine::Vec2 kWindowSize{900, 720};
constexpr engine::Vec2 kButtonSize{340, 130};
constexpr float kButtonAreaHeight = 300;
constexpr engine::Color kBackdrop{0, 0, 0, 0.6f};
constexpr engine::Color kInk{0.15f, 0.15f, 0.2f, 1};

// The button must already have a "Text" child with a Text component, since both lookups are
// dereferenced directly.
engine::ui::Text& buttonLabel(engine::ui::Button& button) {
  return *button.gameObject().findChild("Text")->getComponent<engine::ui::Text>();
}

engine::ui::Button& popupButton(engine::GameObject& row, std::string name, widgets::ButtonFace face) {
  engine::ui::Button& button = engine::ui::createButton(row, std::move(name));
  button.transform().setSize(kButtonSize);
  widgets::dressButton(button, face, 44);
  // The image a visual button shows instead of its label.
  engine::ui::Image& icon = engine::ui::createImage(button.gameObject(), "Icon");
  icon.transform().setSize({90, 90});
  // The icon lies on top of the button, so it must not catch the taps meant for it. It starts
  // hidden, and NotificationButtonHandler shows it for the visual types.
  icon.setRaycastTarget(false);
  icon.gameObject().setActive(false);
  return button;
}

engine::GameObject& buildPanelTemplate(engine::GameObject& parent, const std::vector<std::string>& excludes) {
  using namespace engine;
  GameObject& root = GameObject::create("NotificationPanel", &parent);
  root.transform().stretch();
  root.addComponent<ui::Image>().setColor(kBackdrop);  // takes the taps meant for what is below

  GameObject& window = GameObject::create("Window", &root);
  window.transform().setSize(kWindowSize);
  // The popup's cream card, sliced so its corners stay round.
  ui::Sprite card;
  card.name = card.textureName = "PopupBackground";
  card.textureRect = {0, 0, 900, 640};
  card.border = {32, 32, 32, 32};
  card.averageColor = {0.98f, 0.96f, 0.92f, 1};
  auto& windowImage = window.addComponent<ui::Image>();
  windowImage.setSprite(card);
  // The art is 640 high and the window 720, so slicing stretches the part between the top and
  // bottom borders by 80.
  windowImage.setType(ui::ImageType::Sliced);

  ui::Text& title = ui::createText(window, "Title");
  title.transform().setAnchors({0, 1}, {1, 1});
  title.transform().setPivot({0.5f, 1});
  // The anchors span the window's top edge, so the width is relative: 900 less 60 gives 840. The
  // title covers the strip from 30 to 140 below the top.
  title.transform().setSizeDelta({-60, 110});
  title.transform().setAnchoredPosition({0, -30});
  title.setFontSize(52);
  title.setFontStyle(ui::FontStyle::Bold);
  title.setAlignment(ui::TextAlignment::Center);
  title.setColor(kInk);
  title.setRaycastTarget(false);

  ui::Text& description = ui::createText(window, "Description");
  // Keeps clear of the button area below and the title above: 720 less 300 and 150 leaves a height
  // of 270.
  description.transform().stretch(50, kButtonAreaHeight, 50, 150);
  description.setFontSize(40);
  description.setAlignment(ui::TextAlignment::Center);
  description.setColor(kInk);
  description.setPersianDigits(true);
  description.setRaycastTarget(false);

  GameObject& area = GameObject::create("ButtonArea", &window);
  area.transform().setAnchors({0, 0}, {1, 0});
  area.transform().setPivot({0.5f, 0});
  // Anchored along the window's bottom edge at full width, so only the height is a real size.
  area.transform().setSizeDelta({0, kButtonAreaHeight});

  GameObject& row = GameObject::create("Buttons", &area);
  row.transform().setPivot({0.5f, 1});
  // The row fills the area, 300 high. The two-button layout lowers its top by 105 to leave 195,
  // which still holds buttons 130 high. Side by side they need 340 + 60 + 340 = 740 of the 900
  // width.
  row.transform().stretch();
  auto& layout = row.addComponent<ui::HorizontalLayoutGroup>();
  layout.setChildAlignment(ui::ChildAlignment::MiddleCenter);
  layout.setSpacing(60);
  // Right to left: OK on the right, Cancel on the left.
  ui::Button& cancel = popupButton(row, "CancelButton", widgets::ButtonFace::Danger);
  ui::Button& ok = popupButton(row, "OkButton", widgets::ButtonFace::Success);

  // The handler has to sit on the row itself, because it resizes the transform of its own object.
  auto& buttons = row.addComponent<NotificationButtonHandler>();
  buttons.okButtonText = &buttonLabel(ok);
  buttons.cancelButtonText = &buttonLabel(cancel);
  buttons.okButtonImage = ok.gameObject().findChild("Icon")->getComponent<ui::Image>();
  buttons.cancelButtonImage = cancel.gameObject().findChild("Icon")->getComponent<ui::Image>();

  auto& panel = root.addComponent<NotificationPanel>();
  panel.okButton = &ok;
  panel.cancelButton = &cancel;
  panel.title = &title;
  panel.description = &description;
  panel.buttonHandler = &buttons;
  panel.backButtonExcludes = excludes;
  // The template itself stays hidden; ShowNotification activates each clone.
  root.setActive(false);
  return root;
}

}  // namespace

NotificationSystemData loadNotificationSystemData(const std::string& tableAsset) {
  NotificationSystemData data;
  std::optional<NotificationTable> table = engine::readDataAsset<NotificationTable>(tableAsset);
  // An unreadable table gives empty data. The service is still built, but it logs an error for
  // each key it is asked to show.
  if (!table) return data;
  data.backButtonExcludes = table->backButtonExcludes;
  for (const auto& [key, cardAsset] : table->notificationsDictionary) {
    // A card that cannot be read is left out, and the other cards still load.
    if (std::optional<NotificationCard> card = engine::readDataAsset<NotificationCard>(cardAsset)) {
      data.cards.emplace(key, std::move(*card));
    }
  }
  return data;
}

engine::GameObject& buildNotificationSystem(engine::GameObject* parent, const NotificationSystemData& data) {
  using namespace engine;
  Engine::LifecycleBatch batch(Engine::current());
  // Its own canvas, sorted above the rest of the interface.
  GameObject* made = nullptr;
  if (parent == nullptr) {
    made = &ui::Canvas::createRoot("NotificationSystem").gameObject();
  } else {
    made = &GameObject::create("NotificationSystem", parent);
    made->transform().stretch();
  }
  GameObject& root = *made;
  // Reuses a canvas that is already on the object and adds one otherwise, so both branches above
  // end with the same sorting setup.
  auto& canvas = root.getOrAddComponent<ui::Canvas>();
  canvas.setOverrideSorting(true);
  canvas.setSortingLayerName("Overlay");
  canvas.setSortingOrder(100);

  GameObject& stack = GameObject::create("NotificationStack", &root);
  stack.transform().stretch();

  GameObject& panelTemplate = buildPanelTemplate(root, data.backButtonExcludes);

  auto& service = root.addComponent<NotificationSystem>();
  service.notificationPanel = panelTemplate.getComponent<NotificationPanel>();
  service.notificationStack = &stack.transform();
  // The cards are copied, so the service does not depend on the caller's data after this call.
  service.notificationsDictionary.insert(data.cards.begin(), data.cards.end());
  return root;
}

void addNotificationSystemTemplate(engine::Resources& resources) {
  // The assets are read when the builder runs, not when it is registered, and again on each run.
  resources.add("NotificationSystem", [](engine::GameObject* parent) -> engine::GameObject& {
    return buildNotificationSystem(parent, loadNotificationSystemData());
  });
}
