/*
 * Leads from a click on a bundle card to a filled view. The trigger keeps its own copy of the
 * bundle and hands it to the handler it finds through ShopPanel; the handler picks the view by
 * bundle type, activates it and has it fill itself. lastViewed links showing to closing, since
 * CloseModal hides that view alone. The type A view sorts the rewards into its drawings by
 * cosmetic type and order of arrival.
 */
#include "shop/ShopBundleInfo.h"

#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "items/AtlasManager.h"
#include "items/ItemAppearance.h"
#include "network/content/IReward.h"
#include "shop/ShopPanel.h"

namespace Modules::Shop {

void ShopBundleInfoHandler::ShowModal(const BundleValue& data) {
  const auto it = bundleInfoView.find(data.Type);
  lastViewed = it == bundleInfoView.end() ? nullptr : it->second;
  // For a type that is unregistered or has a null view, lastViewed is now null, so a following
  // CloseModal does nothing either.
  if (!lastViewed) return;
  lastViewed->gameObject().setActive(true);
  lastViewed->SetData(data);
}

void ShopBundleInfoHandler::CloseModal() {
  if (lastViewed) lastViewed->gameObject().setActive(false);
}

void ShopBundleInfoHandler::onCloned(const engine::CloneMap& map) {
  for (auto& [type, view] : bundleInfoView) view = map.resolve(view);
  lastViewed = map.resolve(lastViewed);
}

void ShopBundleInfoTrigger::OnClick() {
  const ShopPanel* page = ShopPanel::GetInstance();
  if (page && page->bundleInfoHandler) page->bundleInfoHandler->ShowModal(thisBundle);
  else engine::Log::warning("Bundle {}: no shop page shows its information", thisBundle.BannerId);
}

void BundleTypeAView::SetData(const BundleValue& data) {
  // Clearing the flags here lets one view be filled again for another bundle; a flag left set
  // would send that bundle's first eye to secondEye.
  firstEyeSet = firstBodySet = firstClothSet = firstMouthSet = firstBannerSet = false;
  if (titleText) {
    const auto* texts = Notification::LocalizationController::Instance();
    const std::string key = "Bundle_" + data.BannerId;
    titleText->setText(texts ? texts->GetString(key) : key);
  }
  // The first of each part goes to its first drawing, every later one to the
  // second.
  auto place = [](bool& firstSet, engine::Ref<ItemAppearance>& first, engine::Ref<ItemAppearance>& second,
                  const ItemConstants::CosmeticItem& item) {
    // With three eyes the first goes to firstEye, the second to secondEye, and the third replaces
    // the second.
    engine::Ref<ItemAppearance>& target = firstSet ? second : first;
    firstSet = true;
    if (target) target->SetData(item);
  };
  for (const auto& reward : data.Rewards) {
    // A null reward gives a null item too and is skipped with the same warning.
    const auto* item = reward ? std::get_if<ItemConstants::CosmeticItem>(&reward->Value()) : nullptr;
    if (!item) {
      engine::Log::warning("Bundle {} holds a reward that is no cosmetic; its view skips it", data.BannerId);
      continue;
    }
    using T = ItemConstants::CosmeticType;
    switch (item->Type) {
      case T::Eye: place(firstEyeSet, firstEye, secondEye, *item); break;
      case T::Body: place(firstBodySet, firstBody, secondBody, *item); break;
      case T::Cloth: place(firstClothSet, firstCloth, secondCloth, *item); break;
      case T::Mouth: place(firstMouthSet, firstMouth, secondMouth, *item); break;
      case T::Banner:
        if (!firstBannerSet) {
          // Set before the card lookup, so the first banner is the one that counts even when no
          // card is found for it.
          firstBannerSet = true;
          const CosmeticCard* card = AtlasManager::GetSpecificCosmeticCardOrDefault(*item);
          if (bannerImage && card) bannerImage->setSprite(card->Sprite);
        }
        break;
      default: engine::Log::error("Cosmetic Type is not recognized"); break;
    }
  }
}

void BundleTypeAView::onDisable() { firstEyeSet = firstBodySet = firstClothSet = firstMouthSet = false; }

void BundleTypeAView::onCloned(const engine::CloneMap& map) {
  titleText = map.resolve(titleText);
  bannerImage = map.resolve(bannerImage);
  for (auto* view : {&firstCloth, &secondCloth, &firstBody, &secondBody, &firstMouth, &secondMouth, &firstEye,
                     &secondEye}) {
    *view = map.resolve(*view);
  }
}

}  // namespace Modules::Shop
