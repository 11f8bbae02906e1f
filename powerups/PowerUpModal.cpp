/*
 * Runs the in-match power-up window, from its layout to its cards. ShowModal asks for the wallet
 * and, when no list stands, starts a load whose result passes through FillPowerUps to
 * SetupPowerUpCard. The flag updated_ tells whether a list was built: FillPowerUps sets it,
 * onDisable and ContentChanged clear it, and ClearCards leaves it alone. Closing switches off only
 * the window and the backdrop, so the component stays enabled, keeps its cards and still hears the
 * end of the match. Callbacks handed to other objects hold an engine::Ref and test it, since the
 * modal may be gone when they run.
 */
#include "powerups/PowerUpModal.h"

#include <algorithm>

#include "core/audio/PlaySound.h"
#include "core/backbutton/BackButtonHandler.h"
#include "core/widgets/ButtonLook.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"
#include "network/Rest/API/RestHandler.h"
#include "network/ServerAndData/UserData.h"
#include "network/Socket/IO/SocketIOHandler.h"
#include "powerups/BothSlots.h"
#include "powerups/InGamePowerUpCard.h"
#include "powerups/InGameShop.h"
#include "powerups/PowerUpNetworkFacade.h"
#include "powerups/PowerUpShopItem.h"

using Modules::Shop::Enums::ShopItemCategory;

namespace {

// Text on the window's dark surface.
constexpr engine::Color kCream{0xFF / 255.f, 0xF6 / 255.f, 0xE8 / 255.f, 1};

// The registration shared by Instance, awake and onDestroy; empty until a first modal awakes.
engine::Ref<PowerUpModal>& firstModal() {
  static engine::Ref<PowerUpModal> modal;
  return modal;
}

}  // namespace

PowerUpModal* PowerUpModal::Instance() { return firstModal().get(); }

// The first modal to awake registers itself. A later one destroys its whole object and returns
// before registering, so static calls such as SetCoin keep reaching the first.
void PowerUpModal::awake() {
  if (PowerUpModal* first = Instance(); first && first != this) {
    engine::destroy(gameObject());
    return;
  }
  firstModal() = this;
}

// Withdraws what is still registered elsewhere: the load, the wallet request, the end-of-match
// connections and, if the window was open, its entry on the Back stack.
void PowerUpModal::onDestroy() {
  load_.Stop();
  wallet_.Stop();
  DisconnectAll(endGame_);
  if (backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  // A duplicate destroyed by awake comes through here too, and must leave the first modal
  // registered.
  if (firstModal().get() == this) firstModal() = engine::Ref<PowerUpModal>();
}

void PowerUpModal::onEnable() {
  engine::Ref<PowerUpModal> self(*this);
  // The end of the match empties the list.
  ConnectBothSlots(endGame_, Modules::Network::Socket::IO::SocketIOHandler::EndGame(),
                   Modules::Network::Rest::API::RestHandler::EndGame(), [self](const std::optional<std::string>&) {
                     if (self) self->ClearCards();
                   });
}

// Clearing updated_ makes the next ShowModal load again. The cards already built stay until
// FillPowerUps replaces them.
void PowerUpModal::onDisable() {
  DisconnectAll(endGame_);
  load_.Stop();
  updated_ = false;
}

bool PowerUpModal::Open() const { return modalBox && modalBox->activeSelf(); }

void PowerUpModal::ActivateModalView(bool active) {
  if (auto* box = modalBox.get()) box->setActive(active);
  if (auto* backdrop = darkBG.get()) backdrop->setActive(active);
}

void PowerUpModal::ActivateLoading(bool active) {
  if (auto* loading = loadingBox.get()) loading->setActive(active);
}

void PowerUpModal::ShowModal() {
  // A ShowModal while the window is open finds the id set and adds no second Back action. Without
  // a handler the id stays empty, so the next call tries again.
  if (!backAction_) {
    if (auto* back = BackButtonHandler::Instance()) {
      engine::Ref<PowerUpModal> self(*this);
      backAction_ = back->AddBackAction([self] {
        if (self) self->CloseModalWBack();
      });
    }
  }
  Managers::playSound("Sfx - Click");
  ActivateModalView(true);
  engine::Ref<PowerUpModal> self(*this);
  // The key keeps repeated openings from piling up follow-ups: the label's update is attached at
  // the first opening and runs after each later wallet reply as well.
  wallet_.Ask("CoinLabel", [self] {
    if (self) self->UpdateCoinQuantity();
  });
  // Cards kept from an earlier opening refresh their buttons here, as no reload may follow.
  UpdatePowerUpsStatus();
  ActivateLoading(false);
  // A load still waiting for its replies is left to finish instead of being started over. This
  // comes after the loading line is switched off, because LoadPowerUps switches it on.
  if (!updated_ && !load_.Listening()) LoadPowerUps();
}

// Runs as the Back action itself. Emptying the id lets the next ShowModal register a new action,
// whereas CloseModal has to remove the action first.
void PowerUpModal::CloseModalWBack() {
  // The Back key has taken this modal's action off the stack already.
  backAction_.reset();
  ActivateLoading(false);
  ActivateModalView(false);
}

void PowerUpModal::CloseModal() {
  if (backAction_) {
    if (auto* back = BackButtonHandler::Instance()) back->RemoveBackAction(*backAction_);
    backAction_.reset();
  }
  ActivateLoading(false);
  ActivateModalView(false);
}

// Reloads at once, even with the window closed. With closeModal the window goes away but the load
// carries on and refills the list behind it; the order matters, since CloseModal also hides the
// loading line that LoadPowerUps has just shown.
void PowerUpModal::ContentChanged(bool closeModal) {
  PowerUpModal* self = Instance();
  if (!self) return;
  self->updated_ = false;
  self->LoadPowerUps();
  if (closeModal) self->CloseModal();
}

void PowerUpModal::UpdateCoinQuantity() {
  // Before any wallet has been stored the label keeps its text.
  const auto& shop = ServerAndData::UserData::UserShop;
  if (shop) SetCoin(shop->coin);
}

// Being static, it writes to the registered modal's label, and does nothing when there is no modal
// or no label.
void PowerUpModal::SetCoin(int coin) {
  if (PowerUpModal* self = Instance(); self && self->coinQuantity) self->coinQuantity->setText(std::to_string(coin));
}

void PowerUpModal::UpdatePowerUpsStatus() {
  for (const auto& card : createdPowerUps_) {
    if (card) card->SetupButtonStatus();
  }
}

// The loading line stays on until FillPowerUps or a close hides it. The state is stored before the
// cards are built, because SetupPowerUpCard reads owned counts and past uses from it.
void PowerUpModal::LoadPowerUps() {
  ActivateLoading(true);
  engine::Ref<PowerUpModal> self(*this);
  // The catalogue is read once per modal; each load reads the state anew.
  load_.Start(
      [self](const LiveUserPowerUp& state, const std::vector<ShopItem>& shopItems) {
        if (!self) return;
        self->liveUserPowerUp_ = state;
        self->FillPowerUps(shopItems);
      },
      true, true);
}

// Destroys whatever sits in the grid container, listed in createdPowerUps_ or not. The card
// template survives because Create puts it under the window, outside the container.
void PowerUpModal::ClearCards() {
  if (auto* container = powerUpsContainer.get()) {
    for (const auto& child : container->children()) {
      if (child) engine::destroy(*child);
    }
  }
  createdPowerUps_.clear();
}

// Replaces the list, so a repeated load leaves no doubled cards. Cards follow the catalogue's
// order without sorting, and that order alone decides which grid cell each one gets.
void PowerUpModal::FillPowerUps(const std::vector<ShopItem>& allShopItems) {
  ClearCards();
  for (const ShopItem& item : allShopItems) {
    if (item.Category == ShopItemCategory::POWER) SetupPowerUpCard(item);
  }
  ActivateLoading(false);
  // Set even when no item gave a card, so an empty result is not loaded again at the next opening.
  updated_ = true;
}

void PowerUpModal::SetupPowerUpCard(const ShopItem& shopItem) {
  const auto value = PowerUpValueOf(shopItem);
  InGamePowerUp* prefab = powerUpItemCardPrefab.get();
  engine::GameObject* container = powerUpsContainer.get();
  // A POWER item whose reward is no power-up is passed over without a card, as is every item when
  // the template or the container is missing.
  if (!value || !prefab || !container) return;
  engine::GameObject& copy = prefab->gameObject().clone(container, true);
  InGamePowerUp* card = copy.getComponent<InGamePowerUp>();
  if (!card) return;
  // The template was built for KEY_LIMITER, so each copy needs its own ability and icon.
  card->powerUp = value->Ability;
  if (auto* icon = card->powerUpImage.get()) icon->setSprite(PowerUpIconSprite(value->Ability));
  // The listed card shows its own item: set up as the use of its rarity,
  // with the owned count of that rarity and whether it was used already.
  std::map<PowerUpRarity, int> quantities;
  // With no state, or no entry for the ability, the map stays empty and the card is set up without
  // an owned count.
  if (liveUserPowerUp_ && liveUserPowerUp_->LiveOwnedPowerUps) {
    if (const auto owned = liveUserPowerUp_->LiveOwnedPowerUps->find(value->Ability);
        owned != liveUserPowerUp_->LiveOwnedPowerUps->end()) {
      quantities[value->Rarity] = owned->second.Count(value->Rarity);
    }
  }
  // For a rare heal of which the player owns three, this passes 1 as the use, {RARE: 3} as the
  // quantities and that single item as the list.
  card->SetupCard(static_cast<int>(value->Rarity), quantities, {shopItem}, 2.0f, CheckIfAbilityIsUsed(*value));
  createdPowerUps_.emplace_back(*card);
}

// Ability and rarity must both match: a common heal already used does not mark the rare heal as
// used. Null entries are skipped, and without a state nothing counts as used.
bool PowerUpModal::CheckIfAbilityIsUsed(const PowerUpValue& value) const {
  if (!liveUserPowerUp_ || !liveUserPowerUp_->UsedPowers) return false;
  const auto& uses = *liveUserPowerUp_->UsedPowers;
  return std::any_of(uses.begin(), uses.end(), [&](const UsedPowerUpPtr& use) {
    return use && use->Ability() == value.Ability && use->Rarity() == value.Rarity;
  });
}

// The returned call is dropped, so a use sent from here cannot be cancelled through the modal.
void PowerUpModal::UsePowerUp(const ShopItem& item) { PowerUpNetworkFacade::SendUse(item); }

bool PowerUpModal::CanUsePowerUp(const std::string& type, int id) const {
  const auto used = usedPowerUps.find(type);
  if (used == usedPowerUps.end()) return false;
  const auto& ids = used->second;
  const bool previousUsed = std::find(ids.begin(), ids.end(), id - 1) != ids.end();
  const bool thisUsed = std::find(ids.begin(), ids.end(), id) != ids.end();
  const auto owned = powerUpInventory.find(type);
  return previousUsed && !thisUsed && owned != powerUpInventory.end() && owned->second > 0;
}

// --- the template ------------------------------------------------------------

PowerUpModal& PowerUpModal::Create(engine::GameObject& parent) {
  namespace ui = engine::ui;
  using engine::GameObject;
  {
    GameObject& root = GameObject::create(ObjectName, &parent);
    root.transform().stretch();
    auto& modal = root.addComponent<PowerUpModal>();

    ui::Image& backdrop = ui::createImage(root, "DarkBG");
    backdrop.transform().stretch();
    backdrop.setSprite(ui::Sprite{"Backdrop", "Common", {0, 0, 1080, 1920}, {0.5f, 0.5f}, {}});
    backdrop.setColor({1, 1, 1, 0.85f});
    modal.darkBG = &backdrop.gameObject();

    ui::Image& box = ui::createImage(root, "ModalBox");
    box.transform().setSize({960, 1180});
    box.setSprite(ui::Sprite{"ModalBackground", "Common", {0, 0, 960, 1180}, {0.5f, 0.5f}, {}});
    GameObject& window = box.gameObject();
    modal.modalBox = &window;

    ui::Text& title = ui::createText(window, "Title", "پاورآپ‌ها");
    title.transform().setAnchoredPosition({0, 500});
    title.transform().setSize({600, 90});
    title.setFontSize(56);
    title.setColor(kCream);
    title.setAlignment(ui::TextAlignment::Center);

    // The coins, at the top left of the window.
    ui::Image& coinIcon = ui::createImage(window, "CoinIcon");
    coinIcon.transform().setAnchoredPosition({-380, 500});
    coinIcon.transform().setSize({64, 64});
    coinIcon.setSprite(ui::Sprite{"CoinIcon", "Common", {0, 0, 64, 64}, {0.5f, 0.5f}, {}});
    coinIcon.setRaycastTarget(false);
    ui::Text& coins = ui::createText(window, "CoinQuantity", "0");
    coins.transform().setAnchoredPosition({-270, 500});
    coins.transform().setSize({150, 70});
    coins.setFontSize(40);
    coins.setColor(kCream);
    coins.setAlignment(ui::TextAlignment::Center);
    coins.setPersianDigits(true);
    modal.coinQuantity = coins;

    ui::Button& close = ui::createButton(window, "CloseButton");
    close.transform().setAnchoredPosition({400, 510});
    close.transform().setSize({96, 96});
    close.targetGraphic()->setSprite(ui::Sprite{"CloseIcon", "Common", {0, 0, 96, 96}, {0.5f, 0.5f}, {}});
    engine::Ref<PowerUpModal> self(&modal);
    close.onClick.add([self] {
      if (self) self->CloseModal();
    });

    // Three cards a row: one row per ability, its rarities side by side.
    GameObject& container = GameObject::create("PowerUpsContainer", &window);
    container.transform().setAnchoredPosition({0, -60});
    container.transform().setSize({644, 940});
    auto& grid = container.addComponent<ui::GridLayoutGroup>();
    // Three cells of 148 with two gaps of 100 fill the container's width of 644 exactly. Four rows
    // take 4 * 200 + 3 * 30 = 890 of its 940 height.
    grid.setCellSize({148, 200});
    grid.setSpacing({100, 30});
    // Read right to left: COMMON at the right.
    grid.setStartCorner(ui::GridLayoutGroup::Corner::UpperRight);
    grid.setConstraint(ui::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    modal.powerUpsContainer = &container;

    // The template stays inactive and is only cloned; the ability given here is replaced in each
    // copy.
    InGamePowerUp& prefab = BuildInGamePowerUpCard(window, PowerUpAbility::KEY_LIMITER);
    prefab.gameObject().setName("PowerUpItemCard");
    prefab.gameObject().setActive(false);
    modal.powerUpItemCardPrefab = prefab;

    ui::Text& loading = ui::createText(window, "LoadingBox", "در حال بارگذاری…");
    loading.transform().setSize({600, 80});
    loading.setFontSize(40);
    loading.setColor(kCream);
    loading.setAlignment(ui::TextAlignment::Center);
    loading.gameObject().setActive(false);
    modal.loadingBox = &loading.gameObject();

    // Only the backdrop and the window start switched off. The root stays active, so the modal can
    // register and listen before it is first opened.
    backdrop.gameObject().setActive(false);
    window.setActive(false);
    return modal;
  }
}

PowerUpModal& PowerUpModal::AddToMatchScreen(engine::GameObject& screen) {
  namespace ui = engine::ui;
  engine::GameObject::create("InGameShop", &screen).addComponent<InGameShop>();
  ui::Button& open = ui::createButton(screen, "PowerUpListButton", "پاورآپ‌ها");
  // Under the opponent's board, across from the emoji button.
  open.transform().setAnchors({0, 1}, {0, 1});
  open.transform().setPivot({0, 1});
  open.transform().setSize({240, 100});
  // With anchor and pivot both at the top left, the button's corner lies 60 right of and 1110
  // below the screen's corner, so it covers 1110 to 1210 down from the top.
  open.transform().setAnchoredPosition({60, -1110});
  widgets::dressButton(open, widgets::ButtonFace::Secondary, 40);
  PowerUpModal& modal = Create(screen);
  engine::Ref<PowerUpModal> ref(&modal);
  open.onClick.add([ref] {
    if (ref) ref->ShowModal();
  });
  return modal;
}
