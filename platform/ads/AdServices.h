#pragma once
// The ad services the game's ad networks talk to (Tapsell Plus and Adivery),
// as stand-ins: a rewarded video that loads on a later frame and, when
// shown, is watched to the end, skipped, or fails to show; a request that
// fails to load; native banners with a title, a call to action, a body and
// a picture. Each engine has one (the module below). Tests choose the
// outcomes (`loadOutcome`, `showOutcome`, or hold loads and release them
// with `completeLoads`); the desktop program sets them from its settings.
// Every callback runs on the main thread, in a frame.
//
//   auto& ads = platform::ads::AdServices::current();
//   ads.showOutcome = platform::ads::ShowOutcome::Skipped;

#include "engine/core/Engine.h"
#include "json/Enum.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform::ads {

enum class LoadOutcome { Loads, FailsToLoad, Held };
enum class ShowOutcome { WatchedToEnd, Skipped, ShowError };
TW_JSON_ENUM(ShowOutcome, WatchedToEnd, Skipped, ShowError)

// What a native banner shows.
struct NativeAdContent {
  std::string title;
  std::string callToAction;
  std::string description;
  std::string landscapePicture;  // a sprite name
};

class AdServices;

class TapsellPlusService {
 public:
  using Text = std::function<void(const std::string&)>;
  explicit TapsellPlusService(AdServices& owner) : owner_(owner) {}

  void initialize(const std::string& appKey, Text onSuccess, Text onFailure);
  void setGdprConsent(bool granted);
  void setDebugLevel(int level);
  // onResponse gets the response id.
  void requestRewardedVideo(const std::string& zoneId, Text onResponse, Text onError);
  void requestNativeBanner(const std::string& zoneId, Text onResponse, Text onError);
  struct ShowCallbacks {
    std::function<void()> opened, rewarded, closed;
    Text error;
  };
  void showRewardedVideo(const std::string& responseId, ShowCallbacks callbacks);
  // `opened` gets the ad's content; the view registers its objects for clicks.
  void showNativeBanner(const std::string& responseId, std::function<void(const NativeAdContent&)> opened,
                        Text onError);

  std::string appKey;
  bool gdprConsent = false;
  int debugLevel = 0;

 private:
  AdServices& owner_;
  int nextResponse_ = 1;
};

class AdiveryService {
 public:
  struct Listener {
    std::function<void(const std::string& placementId, const std::string& reason)> onError;
    std::function<void(const std::string& placementId)> onRewardedAdLoaded;
    std::function<void(const std::string& placementId, bool rewarded)> onRewardedAdClosed;
  };
  explicit AdiveryService(AdServices& owner) : owner_(owner) {}

  void configure(const std::string& appId) { this->appId = appId; }
  void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void prepareRewardedAd(const std::string& placementId);
  bool isLoaded(const std::string& placementId) const { return loaded_.count(placementId) > 0; }
  void show(const std::string& placementId);
  void loadNativeAd(const std::string& placementId);

  std::string appId;

 private:
  friend class AdServices;
  AdServices& owner_;
  std::vector<Listener> listeners_;
  std::set<std::string> loaded_;
};

class AdServices final : public engine::EngineModule {
 public:
  explicit AdServices(engine::Engine& engine);
  ~AdServices() override;
  static AdServices& current() { return engine::Engine::current().module<AdServices>(); }

  TapsellPlusService& tapsell() { return tapsell_; }
  AdiveryService& adivery() { return adivery_; }

  LoadOutcome loadOutcome = LoadOutcome::Loads;
  ShowOutcome showOutcome = ShowOutcome::WatchedToEnd;
  NativeAdContent nativeAd{"تارنویک", "ببین", "یک آگهی آزمایشی", "AdBannerPicture"};

  // Loads requested so far, by zone or placement id (every request counts).
  const std::vector<std::string>& loadRequests() const { return loadRequests_; }
  int shows() const { return shows_; }
  // The loaded ads expire (the networks must load new ones to show).
  void expireLoadedAds() { adivery_.loaded_.clear(); }
  // Finishes every held load now (as `outcome`).
  void completeLoads(LoadOutcome outcome = LoadOutcome::Loads);

 private:
  friend class TapsellPlusService;
  friend class AdiveryService;
  void later(std::function<void()> step) { due_.push_back(std::move(step)); }
  void runDue();
  void load(const std::string& id, std::function<void(bool loaded)> finish);

  engine::Engine& engine_;
  TapsellPlusService tapsell_{*this};
  AdiveryService adivery_{*this};
  std::vector<std::string> loadRequests_;
  std::deque<std::function<void()>> due_;
  std::deque<std::function<void(bool)>> held_;
  int shows_ = 0;
  engine::Engine::HookId hook_ = 0;
};

}  // namespace platform::ads
