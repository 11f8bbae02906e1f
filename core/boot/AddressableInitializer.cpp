/*
 * Starts the asset catalogue, loads the interface templates from it and puts each one in its place
 * in the scene. StartOperation() begins the catalogue and a watchdog side by side;
 * OnCatalogueStarted() then either starts the loads and the progress animation or goes into the
 * restart countdown. isDownloading is the flag that tells the watchdog the catalogue came up in
 * time. Each finished load passes through Place(), where the panel stack also pushes the first
 * panel. Asynchronous callbacks hold a Ref to this object and give up when it is gone.
 */
#include "core/boot/AddressableInitializer.h"

#include "core/boot/ClientVersionHandler.h"
#include "core/countdown/Counter.h"
#include "core/localization/LocalizationController.h"
#include "core/managers/GameManager.h"
#include "core/utils/Utils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/panels/PanelStack.h"
#include "engine/panels/PanelPusher.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/GameAnalyticsManager.h"
#include "tutorials/TutorialMasterManager.h"

#include <cmath>

namespace {

constexpr const char* kPanelStackKey = "PanelStack";
constexpr double kProgressSeconds = 2.5;
constexpr float kRestartSeconds = 10;

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty: it would match at every position and the loop
// would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

AddressableInitializer::AddressableInitializer()
    : assetsToLoad{"SaveStoreManager", "PoorInternetConnection", "Footer",      "Highlighter",
                   "NotificationSystem", "Help",                "AlertSystem", kPanelStackKey} {}

// The front key has to follow saveStoreManagerKey because Place() recognises that template by
// comparing keys. Without a tutorial manager the tutorial counts as not passed, which shows the
// alert instead of the bar.
void AddressableInitializer::start() {
  localization_ = Modules::Notification::LocalizationController::Instance();
  // The boot scene names the save-file store's manager key after construction.
  if (!assetsToLoad.empty() && assetsToLoad.front() == "SaveStoreManager") assetsToLoad.front() = saveStoreManagerKey;
  TutorialMasterManager* tutorials = TutorialMasterManager::Instance();
  const bool passed = tutorials && tutorials->IsThirdGamePlayTutorialPassed();
  if (loadingAlert) loadingAlert->setActive(!passed);
  if (progressBar) progressBar->gameObject().setActive(passed);
}

void AddressableInitializer::SetStatus(const std::string& text) {
  if (status) status->setText(text);
}

void AddressableInitializer::StartOperation() {
  isDownloading = false;
  SetStatus(localization_ ? localization_->GetString("Loading_CheckingForUpdates") : "Loading_CheckingForUpdates");
  engine::AssetCatalogue& catalogue = engine::AssetCatalogue::current();
  // The hook is set before initialize() so that the catalogue's first requests already carry the
  // header.
  catalogue.setRequestHook(&AddressableInitializer::AddCustomHeader);
  engine::Ref<AddressableInitializer> self(this);
  catalogue.initialize().then([self](engine::Task<bool>& started) {
    if (!self) return;
    // result() is read only after a fault and a cancellation have been ruled out; both count as a
    // failed start.
    self->OnCatalogueStarted(!started.isFaulted() && !started.isCanceled() && started.result());
  });
  startRoutine(Watchdog());
}

void AddressableInitializer::AddCustomHeader(engine::CatalogueRequest& request) {
  request.setHeader("gameversion", engine::Engine::current().application().version);
}

// Checks once, after waitTime. With the default of 30, a catalogue that starts after 12 seconds
// has set isDownloading and the routine ends silently. A late start is not cancelled by the popup.
engine::Routine AddressableInitializer::Watchdog() {
  co_await engine::waitSeconds(waitTime);
  if (isDownloading) co_return;
  engine::Log::error("The asset catalogue has not started within {} s", waitTime);
  ClientVersionHandler::ShowConnectionError();
}

void AddressableInitializer::OnCatalogueStarted(bool started) {
  if (!started) {
    FailedToDownloadOrInternetConnectivity(FailureReason);
    return;
  }
  isDownloading = true;
  SetStatus(localization_ ? localization_->GetString("Loading_Loading") : "Loading_Loading");
  InstantiateAssets();
  startRoutine(AnimateProgress());
}

// The bar follows the clock, not the loads: 2.5 seconds from its current value to 1. Starting at
// 0.5, it shows 0.5 + 0.5 * (1.25 / 2.5) = 0.75, or "75%", after 1.25 seconds.
engine::Routine AddressableInitializer::AnimateProgress() {
  if (!progressBar) co_return;
  const float from = progressBar->value();
  double elapsed = 0;
  while (elapsed < kProgressSeconds) {
    const float value = from + static_cast<float>((1.0 - from) * (elapsed / kProgressSeconds));
    progressBar->setValue(value);
    if (downloadProgressText) downloadProgressText->setText(std::to_string(static_cast<int>(value * 100)) + "%");
    co_await engine::nextFrame();
    elapsed += engine::time().deltaTime;
  }
  // The loop ends without drawing the last step, so the full value is set here.
  progressBar->setValue(1);
  if (downloadProgressText) downloadProgressText->setText("100%");
}

void AddressableInitializer::InstantiateAssets() {
  // An empty CurrentBuildEnvironment also differs from Prod, so the log viewer is loaded then too.
  // The key must be added before the loop below walks the list.
  if (ClientVersionHandler::CurrentBuildEnvironment != BuildEnvironment::Prod) assetsToLoad.push_back(logViewerKey);
  engine::AssetCatalogue& catalogue = engine::AssetCatalogue::current();
  engine::Ref<AddressableInitializer> self(this);
  // The loads are requested in list order, but none waits for the one before, so Place() must not
  // count on an earlier template being there.
  for (const std::string& key : assetsToLoad) {
    catalogue.instantiateAsync(key).then([self, key](engine::Task<engine::Ref<engine::GameObject>>& loaded) {
      if (loaded.isFaulted()) {
        std::string why = "unknown error";
        // Rethrowing is how the stored exception's text is reached; one not derived from
        // std::exception keeps "unknown error".
        try {
          std::rethrow_exception(loaded.error());
        } catch (const std::exception& e) {
          why = e.what();
        } catch (...) {
        }
        engine::Log::error("Failed to load {}: {}", key, why);
        return;
      }
      engine::GameObject* root = loaded.result().get();
      if (!root) {
        engine::Log::error("Failed to load {}: the object is gone", key);
        return;
      }
      if (!self) return;
      self->Place(key, *root);
    });
  }
  startRoutine(StartTutorialsSoon());
}

void AddressableInitializer::Place(const std::string& key, engine::GameObject& root) {
  if (key == saveStoreManagerKey) {
    // Detached first, because the sibling position counts among the children of the current
    // parent.
    root.setParent(nullptr);
    root.setAsFirstSibling();
    return;
  }
  if (key != kPanelStackKey) {
    root.setParent(overlay.get());
    // A template built as a canvas of its own was fitted to the screen as a
    // root; under the overlay that placement would count from the overlay's
    // centre, so it fills the overlay instead.
    if (root.getComponent<engine::ui::Canvas>()) root.transform().stretch();
    return;
  }
  root.setParent(canvas.get());
  engine::PanelPusher* pusher = root.getComponentInChildren<engine::PanelPusher>(true);
  if (!pusher) {
    engine::Log::error("The panel stack has no panel pusher; no first panel");
    return;
  }
  pusher->push();
  // The stack is already a child here, so a count above 1 means there is another child for it to
  // follow at index 1.
  if (canvas && canvas->childCount() > 1) root.setSiblingIndex(1);
  // Reached only after a panel was pushed; without a pusher the back object stays as it was.
  if (back) back->setActive(false);
}

engine::Routine AddressableInitializer::StartTutorialsSoon() {
  // A tenth of a frame, about 0.0017 seconds at 60 frames per second. This yields briefly and does
  // not wait for the templates to finish loading.
  co_await engine::waitSeconds(engine::time().deltaTime / 10);
  if (TutorialMasterManager* tutorials = TutorialMasterManager::Instance()) tutorials->StartTutorials();
}

void AddressableInitializer::FailedToDownloadOrInternetConnectivity(const std::string& reason) {
  if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance()) {
    analytics->TrackDesignEvent("AssetBundleDL", "NetError");
  }
  engine::Ref<AddressableInitializer> self(this);
  // The countdown only writes the status text. The restart runs on its own timer below, and both
  // take kRestartSeconds so that they end together.
  StartCounter(kRestartSeconds, [self, reason](float left) {
    if (!self) return;
    // Built from RestartNotice on each update, since a filled text has no placeholders left. With
    // 9.7 seconds left it shows 9.
    std::string text = replaceAll(RestartNotice, "{0}", reason);
    text = replaceAll(std::move(text), "{1}", std::to_string(static_cast<int>(std::trunc(left))));
    self->SetStatus(text);
  });
  startRoutine(Utils::Instance().DelayTask(kRestartSeconds, [] { Managers::GameManager::RestartAndroid(); }));
}

void AddressableInitializer::StartCounter(float seconds, std::function<void(float)> onCounterUpdated) {
  // An existing counter is reset and reused, so a repeated call does not add a second one to the
  // object.
  auto& counter = gameObject().getOrAddComponent<OtherClient::Counter>();
  counter.Reset();
  counter.StartCountDown(seconds);
  counter.OnCounterUpdated += std::move(onCounterUpdated);
}
