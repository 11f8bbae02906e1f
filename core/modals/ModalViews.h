#pragma once
// The view scripts of the modal pusher's panels. The OK/Cancel view fills
// its labels from the pusher's cached texts each time its panel is shown;
// the backdrop of a modal acts as its OK button when tapped.

#include "core/modals/ModalPanelData.h"
#include "engine/core/Behaviour.h"
#include "engine/panels/OkCancelPanelView.h"
#include "engine/panels/PanelListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>

class OKCancleModal : public engine::Behaviour, public engine::PanelListener {
 public:
  OKCancleModal() = default;
  OKCancleModal(const OKCancleModal& other);

  engine::Ref<engine::OkCancelPanelView> okCancelPanelView;
  engine::Ref<engine::ui::Text> TileText;
  engine::Ref<engine::ui::Text> BodyText;
  engine::Ref<engine::ui::Text> OKBtnText;
  engine::Ref<engine::ui::Text> CancelBtnText;  // absent on an OK-only panel
  std::function<void()> confirmAction;
  std::function<void()> cancelAction;

  void SetData(std::string_view Title, std::string_view Body, std::string_view OkBtn, std::string_view CancelBtn);

  void onPanelShown() override;
  void onCloned(const engine::CloneMap& map) override;
};

class OkModal : public engine::Behaviour {
 public:
  OkModal() = default;
  OkModal(const OkModal& other);

  engine::Ref<engine::OkCancelPanelView> okCancelPanelView;
  engine::Ref<engine::ui::Text> TileText;
  engine::Ref<engine::ui::Text> BodyText;
  std::function<void()> confirmAction;
  std::function<void()> cancelAction;

  // Set the title and body labels only.
  void SetData(const ModalPanelData& data);
  void SetData(std::string_view Title, std::string_view Body, std::function<void()> ConfirmAction);

  void onCloned(const engine::CloneMap& map) override;
};

class ModalBackground : public engine::Behaviour {
 public:
  ModalBackground() = default;
  ModalBackground(const ModalBackground& other) : engine::Behaviour(other), OkButton(other.OkButton) {}

  engine::Ref<engine::ui::Button> OkButton;

  // Raises the OK button's click.
  void Onclick();

  void onCloned(const engine::CloneMap& map) override { OkButton = map.resolve(OkButton); }
};
