#pragma once
// A view that shows a native ad: each time it is shown it asks the ad
// facade for the ad of its placement, and the network fills the picture and
// the three texts. Until an ad has loaded it stays empty.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/AdPlacement.h"

class NativeAdBanner : public engine::Behaviour {
 public:
  using AdPlacement = Modules::AdManager::Models::AdPlacement;

  NativeAdBanner() = default;
  NativeAdBanner(const NativeAdBanner& other)
      : engine::Behaviour(other),
        placement(other.placement),
        bannerImage(other.bannerImage),
        bannerTitle(other.bannerTitle),
        bannerBody(other.bannerBody),
        callToAction(other.callToAction) {}

  AdPlacement placement = AdPlacement::Leaderboard;
  engine::Ref<engine::ui::Image> bannerImage;
  engine::Ref<engine::ui::Text> bannerTitle;
  engine::Ref<engine::ui::Text> bannerBody;
  engine::Ref<engine::ui::Text> callToAction;

  engine::ui::Image* GetBannerImage() const { return bannerImage.get(); }
  engine::ui::Text* GetBannerTitle() const { return bannerTitle.get(); }
  engine::ui::Text* GetBannerBody() const { return bannerBody.get(); }
  engine::ui::Text* GetCallToAction() const { return callToAction.get(); }

  void onCloned(const engine::CloneMap& map) override {
    bannerImage = map.resolve(bannerImage);
    bannerTitle = map.resolve(bannerTitle);
    bannerBody = map.resolve(bannerBody);
    callToAction = map.resolve(callToAction);
  }

 protected:
  void onEnable() override;
};
