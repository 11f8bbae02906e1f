/*
 * Builds a dialog and turns a tap on one of its buttons into closing the panel and then raising an
 * event on its pusher. build lays out the objects and wires them through setButtons and setLabels;
 * onEnable subscribes to the clicks and onDisable drops them. Both clicks end in answer, which
 * asks the panel's stack to close the panel and passes a callback that raises onConfirm or
 * onCancel once the change is done.
 */
#include "engine/panels/OkCancelPanelView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

constexpr Vec2 kWindowSize{900, 640};
constexpr Vec2 kButtonSize{360, 140};
constexpr Color kBackdrop{0, 0, 0, 0.6f};

ui::Text& buttonLabel(ui::Button& button) {
  ui::Text* label = button.getComponentInChildren<ui::Text>(true);
  return *label;  // createButton always adds one
}

// Anchors the button to one point of the window's bottom edge, with anchorX a fraction of the
// width. In the 900 wide window 0.28 and 0.72 put the centres at 252 and 648, which leaves 36
// between two buttons 360 wide.
ui::Button& dialogButton(GameObject& window, std::string name, float anchorX) {
  ui::Button& button = ui::createButton(window, std::move(name));
  Transform& t = button.transform();
  t.setAnchors({anchorX, 0}, {anchorX, 0});
  t.setPivot({0.5f, 0});
  t.setSizeDelta(kButtonSize);
  t.setAnchoredPosition({0, 40});
  buttonLabel(button).setFontSize(40);
  return button;
}

}  // namespace

// The click connections and answered_ are left out: a copy makes its own subscriptions in
// onEnable.
OkCancelPanelView::OkCancelPanelView(const OkCancelPanelView& other)
    : Behaviour(other),
      ok_(other.ok_),
      cancel_(other.cancel_),
      title_(other.title_),
      body_(other.body_),
      okLabel_(other.okLabel_),
      cancelLabel_(other.cancelLabel_) {}

OkCancelPanelView& OkCancelPanelView::build(GameObject* parent, bool withCancel) {
  Engine::LifecycleBatch batch(Engine::current());
  GameObject& root = GameObject::create("OkCancelPanel", parent);
  root.transform().stretch();
  root.addComponent<ui::Image>().setColor(kBackdrop);  // takes the taps meant for the panels below
  root.addComponent<Panel>().keepBelowVisible = true;

  GameObject& window = GameObject::create("Window", &root);
  window.transform().setSize(kWindowSize);
  window.addComponent<ui::Image>();

  ui::Text& title = ui::createText(window, "Title");
  title.transform().setAnchors({0, 1}, {1, 1});
  title.transform().setPivot({0.5f, 1});
  title.transform().setSizeDelta({-60, 120});
  title.transform().setAnchoredPosition({0, -30});
  title.setFontSize(48);
  title.setAlignment(ui::TextAlignment::Center);
  title.setRaycastTarget(false);

  ui::Text& body = ui::createText(window, "Body");
  body.transform().stretch(40, 200, 40, 160);
  body.setAlignment(ui::TextAlignment::Center);
  body.setRaycastTarget(false);

  // Right to left: OK on the right, Cancel on the left.
  ui::Button& ok = dialogButton(window, "OkButton", withCancel ? 0.72f : 0.5f);
  ui::Button* cancel = withCancel ? &dialogButton(window, "CancelButton", 0.28f) : nullptr;

  auto& view = root.addComponent<OkCancelPanelView>();
  view.setButtons(&ok, cancel);
  view.setLabels(&title, &body, &buttonLabel(ok), cancel ? &buttonLabel(*cancel) : nullptr);
  return view;
}

void OkCancelPanelView::setButtons(ui::Button* ok, ui::Button* cancel) {
  ok_ = ok;
  cancel_ = cancel;
  // An enabled view has already been through onEnable, so new buttons must be connected here;
  // otherwise onEnable does it later.
  if (isActiveAndEnabled()) connect();
}

void OkCancelPanelView::setLabels(ui::Text* title, ui::Text* body, ui::Text* okLabel, ui::Text* cancelLabel) {
  title_ = title;
  body_ = body;
  okLabel_ = okLabel;
  cancelLabel_ = cancelLabel;
}

void OkCancelPanelView::setTexts(std::string_view title, std::string_view body, std::string_view ok,
                                 std::string_view cancel) {
  if (title_) title_->setText(title);
  if (body_) body_->setText(body);
  if (okLabel_) okLabel_->setText(ok);
  if (cancelLabel_) cancelLabel_->setText(cancel);
}

// Resetting replaces the connection held before, so this may run again for new buttons. A missing
// button leaves an empty connection.
void OkCancelPanelView::connect() {
  okClick_.reset(ok_ ? ok_->onClick.add([this] { confirm(); }) : Connection{});
  cancelClick_.reset(cancel_ ? cancel_->onClick.add([this] { cancel(); }) : Connection{});
}

void OkCancelPanelView::onEnable() {
  // A panel kept after its pop is made active again for its next showing and must accept an answer
  // again.
  answered_ = false;
  connect();
}

void OkCancelPanelView::onDisable() {
  okClick_.reset();
  cancelClick_.reset();
}

void OkCancelPanelView::onCloned(const CloneMap& map) {
  ok_ = map.resolve(ok_);
  cancel_ = map.resolve(cancel_);
  title_ = map.resolve(title_);
  body_ = map.resolve(body_);
  okLabel_ = map.resolve(okLabel_);
  cancelLabel_ = map.resolve(cancelLabel_);
}

void OkCancelPanelView::confirm() { answer(true); }
void OkCancelPanelView::cancel() { answer(false); }

void OkCancelPanelView::answer(bool confirmed) {
  if (answered_) return;
  Panel* panel = getComponentInParent<Panel>();
  PanelStack* stack = panel ? panel->stack() : nullptr;
  if (stack == nullptr) {
    Log::error("OkCancelPanelView '{}': not on a panel stack", gameObject().path());
    return;
  }
  // Set only once a stack is found, so a failed attempt can be repeated, and before close, which
  // may finish the whole change within the call.
  answered_ = true;
  // The pusher is taken now because the stack clears it on the panel before this callback runs.
  // The callback does not use the view, which may be destroyed by then; it does nothing if the
  // panel had no pusher or the pusher is gone.
  stack->close(*panel, [pusher = Ref<PanelPusher>(panel->pusher()), confirmed] {
    if (!pusher) return;
    if (confirmed) {
      pusher->onConfirm();
    } else {
      pusher->onCancel();
    }
  });
}

}  // namespace engine
