/*
 * Fills the detail area for one chest and switches it between a prompt and the chest's details.
 * The contents table is fetched on enable, and initialized gates SelectChest: a selection made too
 * early is parked in a routine and replayed once HandleChestInfo has stored the table.
 * ChestInfoSetter holds its own copy of the table and writes the prize lines from it.
 * SetShownState is the single switch between the two looks, so prompt and details are not shown
 * together.
 */
#include "items/inventory/InventoryDetailHandler.h"

#include <algorithm>
#include <cctype>

#include "core/localization/LocalizationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/InventoryLook.h"
#include "items/inventory/ChestViewPanel.h"
#include "json/Enum.h"
#include "json/Json.h"
#include "json/Text.h"
#include "network/Common/ServerCall.h"
#include "network/content/IReward.h"

using Modules::Network::Common::CallReply;
using Modules::Network::Common::ServerCall;
using Modules::Network::Rest::API::EndPointName;
using Modules::Network::Socket::IO::EventName;

namespace {

bool blank(const std::string& text) {
  // Empty text counts as blank. The unsigned char parameter is required: std::isspace is undefined
  // for negative values, which the bytes of non-ASCII text can be when char is signed.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A rarity from a reward value: its number, or a member name in text.
std::optional<ChestRarity> rarityOf(const IReward& reward) {
  // Numbers outside 0 to 7 fall through to the text test and, not being text, end as no rarity.
  if (const auto number = InventoryLook::RewardNumber(reward); number && *number >= 0 && *number <= 7) {
    return static_cast<ChestRarity>(*number);
  }
  if (const auto* text = std::get_if<std::string>(&reward.Value())) return json::enumFromText<ChestRarity>(*text);
  return std::nullopt;
}

}  // namespace

// ChestInfoSetter -------------------------------------------------------------

void ChestInfoSetter::InitializeInfos(const ::ChestInformation* info) {
  if (initialized || !info) return;
  // A full copy, so the block does not depend on how long the caller's table lives.
  allInfos = *info;
  initialized = true;
}

void ChestInfoSetter::SetData(const Modules::Shop::Models::ShopItem& chest) {
  const auto rarity = chest.Reward ? rarityOf(*chest.Reward) : std::nullopt;
  if (!rarity) {
    engine::Log::warning("Chest {} has no chest rarity; its prize lines stay as they are", chest.Id);
    return;
  }
  SetData(*rarity);
}

void ChestInfoSetter::SetData(ChestRarity rarity) {
  for (const auto& [type, text] : allInfos.GetInfo(rarity)) {
    const auto section = prizeSections.find(type);
    // A prize type with no line in this block is passed over, so one table can serve layouts that
    // show different sets of prizes.
    if (section == prizeSections.end() || !section->second) continue;
    engine::GameObject* holder = &section->second->gameObject();
    // Climbs at most two parents and stops early at the top of the hierarchy. For a text inside a
    // row inside a block, the block is what gets hidden when the text is blank.
    for (int up = 0; up < 2 && holder->parent(); ++up) holder = holder->parent();
    holder->setActive(!blank(text));
    section->second->setText(text);
  }
}

// InventoryDetailHandler ------------------------------------------------------

void InventoryDetailHandler::onEnable() {
  // A request still in flight blocks a second one when the area is hidden and shown again; after
  // the table has come no more are sent.
  if (initialized || asking_) return;
  asking_ = true;
  engine::Ref<InventoryDetailHandler> self(this);
  ServerCall::Create(EventName::GetChestInfo, EndPointName::get_chest_info, ServerCall::Method::Get)
      ->OnEachReply([self](const CallReply& reply) {
        if (!self) return;
        // Cleared before the reply is examined, so an empty or unreadable one lets the next enable
        // ask again.
        self->asking_ = false;
        if (reply.response()) self->HandleChestInfo(*reply.response());
      })
      .Send();
}

void InventoryDetailHandler::onDisable() {
  // Leaves the area in its prompt look, so the next showing does not start with the details of an
  // old chest.
  SetShownState(false);
  CloseDescriptionPopup();
}

void InventoryDetailHandler::HandleChestInfo(const std::string& response) {
  // The leading colons are needed: inside this class the static member ChestInformation hides the
  // type of the same name.
  auto table = json::read<::ChestInformation>(response);
  if (!table) {
    engine::Log::error("The chest contents are unreadable: {}", table.error().describe());
    return;
  }
  ChestInformation = *table;
  // The prize block gets its table before initialized is set, because a waiting SelectChest goes
  // on to call SetData, which reads it.
  if (descriptionPopup) descriptionPopup->InitializeInfos(&*ChestInformation);
  initialized = true;
}

void InventoryDetailHandler::SelectChest(const Modules::Shop::Models::ShopItem& chest) {
  if (!initialized) {
    // Stops any earlier wait, so when several chests are selected before the table arrives only
    // the last one is shown.
    stopAllRoutines();
    startRoutine(WaitAndSelect(chest));
    return;
  }
  if (descriptionPopup) descriptionPopup->SetData(chest);
  const auto number = chest.Reward ? InventoryLook::RewardNumber(*chest.Reward) : std::nullopt;
  const auto rarity = static_cast<ChestRarity>(number.value_or(-1));
  if (chestTypeImage) {
    const auto sprite = chestTypeSprites.find(rarity);
    // A rarity without an entry clears the picture, and likewise the name below, rather than
    // leaving the previous chest's on show.
    chestTypeImage->setSprite(sprite == chestTypeSprites.end() ? engine::ui::Sprite{} : sprite->second);
  }
  if (chestTypeText) {
    const auto name = chestTypeStrings.find(rarity);
    chestTypeText->setText(name == chestTypeStrings.end() ? std::string() : name->second);
  }
  // A missing price, or one that is not an integer, becomes 0. The multiple button asks five times
  // the single price, so 3 keys become 15.
  const int price = chest.Price ? json::parseInteger<int>(chest.Price->Value).value_or(0) : 0;
  if (singleUnlockButton) singleUnlockButton->SetPrice(price);
  if (multiUnlockButton) multiUnlockButton->SetPrice(5 * price);
  if (OnDetailesInitialized) OnDetailesInitialized();
  SetShownState(true);
}

// Takes the chest by value: the routine outlives the call that started it, and a reference could
// dangle by the time the wait ends.
engine::Routine InventoryDetailHandler::WaitAndSelect(Modules::Shop::Models::ShopItem chest) {
  co_await engine::waitUntil([this] { return initialized; });
  SelectChest(chest);
}

void InventoryDetailHandler::SetShownState(bool shown) {
  if (chestTypeImage) chestTypeImage->gameObject().setActive(shown);
  if (chestTypeText) chestTypeText->gameObject().setActive(shown);
  if (unlockButtons) unlockButtons->setActive(shown);
  if (descriptionButton) descriptionButton->setActive(shown);
  // The prompt is the one element that moves the opposite way to the others.
  if (selectChestText) selectChestText->gameObject().setActive(!shown);
  if (spotlightRays) spotlightRays->setActive(shown);
  const std::size_t look = shown ? 0 : 1;
  // The bound check lets a layout supply fewer than two sprites; the spotlight then keeps its
  // current one.
  if (spotLight && look < spotlightSprite.size()) spotLight->setSprite(spotlightSprite[look]);
}

void InventoryDetailHandler::SetPrompt(const std::string& key) {
  if (!selectChestText) return;
  auto* localization = Modules::Notification::LocalizationController::Instance();
  // Without a localization controller the raw key is displayed, so the prompt is not left empty.
  selectChestText->setText(localization ? localization->GetString(key) : key);
}

void InventoryDetailHandler::NoChestAvailableState() {
  SetPrompt(noChestAvailableString);
  SetShownState(false);
}

void InventoryDetailHandler::ChestNotSelectedState() {
  SetPrompt(selectChestString);
  SetShownState(false);
}

void InventoryDetailHandler::OpenDescriptionPopup() {
  if (descriptionPopup) descriptionPopup->gameObject().setActive(true);
}

void InventoryDetailHandler::CloseDescriptionPopup() {
  if (descriptionPopup) descriptionPopup->gameObject().setActive(false);
}
