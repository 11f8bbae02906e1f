#pragma once
// Pushes OK/Cancel and OK modals onto the panel stack for callers that build
// a ModalPanelData. A request that follows the previous one within three
// seconds is dropped without a signal, and its actions never run. The texts
// are cached here before the push; the pushed panel's view reads them when it
// is shown.
//
// Without pushers set, the component makes its own for the built-in modal
// templates "OkCancelModal" and "OkModal" (see ModalTemplates.h).

#include "core/modals/ModalPanelData.h"
#include "engine/core/Behaviour.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"  // PanelPusher copies need the complete type

#include <string>
#include <tuple>

class NotificationPusher : public engine::Behaviour {
 public:
  enum class ModalType : int { OKCancel = 0, OK = 1, Cancel = 2 };

  // Requests within this many seconds of the last one shown are dropped.
  static constexpr double kThrottleSeconds = 3;

  engine::Ref<engine::PanelPusher> okCancelPanelPusher;
  engine::Ref<engine::PanelPusher> okPanelPusher;
  std::string cachedTitle;
  std::string cachedBody;
  std::string confirmText;
  std::string cancelText;
  ModalType modaltype = ModalType::OKCancel;

  // The pusher created last.
  static NotificationPusher* Instance();

  void ShowModal(const ModalPanelData& data);
  void SetupConfirmAction(engine::PanelPusher& pusher, const ModalPanelData& data);
  void SetupCancelAction(engine::PanelPusher& pusher, const ModalPanelData& data);
  void CacheStringData(const ModalPanelData& data);
  std::tuple<std::string, std::string, std::string, std::string> GetCachedStrings() const;

  void awake() override;
};
