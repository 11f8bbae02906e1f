#pragma once
// A bundle card's information: the card's button (ShopBundleInfoTrigger)
// asks the shop page's bundle information handler to show the view
// registered for the bundle's type, which lists what the bundle holds. A
// type without a view shows nothing.

#include <map>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "network/content/BundleValue.h"

class ItemAppearance;

namespace Modules::Shop::Base {

class BundleInfoViewBase : public engine::Behaviour {
 public:
  virtual void SetData(const BundleValue& data) = 0;
};

}  // namespace Modules::Shop::Base

namespace Modules::Shop {

class ShopBundleInfoHandler : public engine::Behaviour {
 public:
  std::map<BundleType, engine::Ref<Base::BundleInfoViewBase>> bundleInfoView;
  engine::Ref<Base::BundleInfoViewBase> lastViewed;

  void ShowModal(const BundleValue& data);
  void CloseModal();

  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onDisable() override { CloseModal(); }
};

class ShopBundleInfoTrigger : public engine::Behaviour {
 public:
  BundleValue thisBundle;

  void SetData(const BundleValue& value) { thisBundle = value; }
  void OnClick();
};

// The view of type A bundles: the title, the banner and two of each avatar
// part. Rewards that are no avatar part or banner are logged and skipped.
class BundleTypeAView : public Base::BundleInfoViewBase {
 public:
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Image> bannerImage;
  engine::Ref<ItemAppearance> firstCloth, secondCloth, firstBody, secondBody, firstMouth, secondMouth, firstEye,
      secondEye;
  bool firstEyeSet = false, firstBodySet = false, firstClothSet = false, firstMouthSet = false,
       firstBannerSet = false;

  void SetData(const BundleValue& data) override;
  void onCloned(const engine::CloneMap& map) override;

 protected:
  void onDisable() override;
};

}  // namespace Modules::Shop
