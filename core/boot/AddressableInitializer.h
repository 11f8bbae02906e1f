#pragma once
// The last step of the boot road. Once the manager boot has completed (the
// version check's onVersionOk, bound to StartOperation() by the boot scene),
// it starts the remote asset catalogue, loads the app-wide interface
// templates from it, lets the panel stack push the first panel and starts
// the tutorials. While it works the boot screen shows a status line and a
// progress bar. A catalogue that cannot start counts 10 seconds down on the
// status line and restarts the app; one that has not started after
// `waitTime` seconds shows "connectionError" (Ok restarts, Cancel opens the
// problem report).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
struct CatalogueRequest;
namespace ui {
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
namespace Modules::Notification {
class LocalizationController;
}

class AddressableInitializer : public engine::Behaviour {
 public:
  static constexpr const char* FailureReason = "خطا در آمادهسازی بهروزرسانی";
  static constexpr const char* RestartNotice = "{0} \n راهاندازی مجدد در <color=red>{1}</color> ثانیه";

  AddressableInitializer();

  // Editor fields.
  engine::Ref<engine::ui::Slider> progressBar;
  engine::Ref<engine::ui::Text> downloadProgressText;
  engine::Ref<engine::GameObject> loadingAlert;
  engine::Ref<engine::ui::Text> status;
  engine::Ref<engine::GameObject> back;
  engine::Ref<engine::GameObject> overlay;
  engine::Ref<engine::GameObject> canvas;
  float waitTime = 30;
  // "Assets To Pre-Load": the template keys, in load order.
  std::vector<std::string> assetsToLoad;
  // The keys of the save-file store's manager (placed first, at the scene
  // root) and of the log viewer (loaded outside production only).
  std::string saveStoreManagerKey = "SaveStoreManager";
  std::string logViewerKey = "LogViewer";

  bool isDownloading = false;

  // Starts the catalogue, the watchdog and, once started, the template loads.
  void StartOperation();
  // The catalogue's request hook: the header "gameversion" with the app's version.
  static void AddCustomHeader(engine::CatalogueRequest& request);
  // The failure countdown, then the restart.
  void FailedToDownloadOrInternetConnectivity(const std::string& reason);
  void StartCounter(float seconds, std::function<void(float)> onCounterUpdated);

  void start() override;

 private:
  void OnCatalogueStarted(bool started);
  void InstantiateAssets();
  void Place(const std::string& key, engine::GameObject& root);
  engine::Routine Watchdog();
  engine::Routine AnimateProgress();
  engine::Routine StartTutorialsSoon();
  void SetStatus(const std::string& text);

  Modules::Notification::LocalizationController* localization_ = nullptr;
};
