/*
 * Fills modal labels and keeps cloned panels pointing at their own parts. When an OK/Cancel panel
 * is shown, it pulls the four texts from the latest NotificationPusher, which must have cached
 * them before pushing, and then makes its buttons interactable.
 */
#include "core/modals/ModalViews.h"

#include "core/modals/NotificationPusher.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace {

// The selectable is looked for one level up, on the label's parent; a missing label, parent or
// selectable is passed over.
void makeInteractable(const engine::ui::Text* label) {
  if (label == nullptr) return;
  if (engine::GameObject* parent = label->gameObject().parent()) {
    if (auto* selectable = parent->getComponent<engine::ui::Selectable>()) selectable->setInteractable(true);
  }
}

}  // namespace

// confirmAction and cancelAction are not copied, so a clone starts with both empty.
OKCancleModal::OKCancleModal(const OKCancleModal& other)
    : engine::Behaviour(other),
      okCancelPanelView(other.okCancelPanelView),
      TileText(other.TileText),
      BodyText(other.BodyText),
      OKBtnText(other.OKBtnText),
      CancelBtnText(other.CancelBtnText) {}

// Right after copying, the references still name the source panel's parts; left unmapped,
// SetData() would write this panel's texts into the source.
void OKCancleModal::onCloned(const engine::CloneMap& map) {
  okCancelPanelView = map.resolve(okCancelPanelView);
  TileText = map.resolve(TileText);
  BodyText = map.resolve(BodyText);
  OKBtnText = map.resolve(OKBtnText);
  CancelBtnText = map.resolve(CancelBtnText);
}

void OKCancleModal::SetData(std::string_view Title, std::string_view Body, std::string_view OkBtn,
                            std::string_view CancelBtn) {
  if (TileText) TileText->setText(Title);
  if (BodyText) BodyText->setText(Body);
  if (OKBtnText) OKBtnText->setText(OkBtn);
  if (CancelBtnText) CancelBtnText->setText(CancelBtn);
}

void OKCancleModal::onPanelShown() {
  if (NotificationPusher* pusher = NotificationPusher::Instance()) {
    auto [title, body, ok, cancel] = pusher->GetCachedStrings();
    SetData(title, body, ok, cancel);
  }
  // Done even when there is no pusher and the texts stay as they were.
  makeInteractable(OKBtnText.get());
  makeInteractable(CancelBtnText.get());
}

OkModal::OkModal(const OkModal& other)
    : engine::Behaviour(other),
      okCancelPanelView(other.okCancelPanelView),
      TileText(other.TileText),
      BodyText(other.BodyText) {}

void OkModal::onCloned(const engine::CloneMap& map) {
  okCancelPanelView = map.resolve(okCancelPanelView);
  TileText = map.resolve(TileText);
  BodyText = map.resolve(BodyText);
}

void OkModal::SetData(const ModalPanelData& data) {
  if (TileText) TileText->setText(data.titleString);
  if (BodyText) BodyText->setText(data.bodyString);
}

void OkModal::SetData(std::string_view Title, std::string_view Body, std::function<void()> /*ConfirmAction*/) {
  if (TileText) TileText->setText(Title);
  if (BodyText) BodyText->setText(Body);
}

void ModalBackground::Onclick() {
  if (OkButton) OkButton->onClick();
}
