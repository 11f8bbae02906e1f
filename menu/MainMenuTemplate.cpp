// The main menu's scene objects on a 1080x1920 portrait canvas: the player
// card (it opens the profile page) and the coin counter at the top with the
// settings button between them, the mode carousel and selector in the
// middle, the play button under them, the phone-verification button at the
// top left, the rate-us prompt over everything while it shows, and room at
// the bottom for the app-wide tab bar. The mode
// and play parts come from their own layout builders; the menu finds their
// components among its children.

#include "menu/MenuDataHolder.h"
#include "tournaments/KnockoutMenuLayout.h"
#include "tournaments/GameModeTicketHandler.h"
#include "core/connection/NumberCounter.h"
#include "core/services/RewardsInfoManagerService.h"
#include "core/services/ServiceLocator.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPusher.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/InfoBuilder.h"
#include "items/DailyRewardViews.h"
#include "items/RewardsBarPrefabHandler.h"
#include "menu/FooterButtonsController.h"
#include "menu/MainMenuPanel.h"
#include "menu/modes/GameModeSelector.h"
#include "menu/modes/LevelSelectionPanelProvider.h"
#include "menu/modes/MatchMakeButton.h"
#include "menu/modes/MenuModeLayout.h"
#include "menu/pages/MainMenuProfile.h"
#include "menu/pages/MainMenuSettings.h"
#include "menu/pages/RateUs.h"
#include "menu/verification/SendPhoneNumber.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace {

ui::Sprite Art(const std::string& name, engine::Vec2 size = {256, 256}) {
  ui::Sprite sprite;
  sprite.name = name;
  sprite.textureName = name;
  sprite.textureRect = {0, 0, size.x, size.y};
  return sprite;
}

ui::Image& ArtImage(GameObject& parent, const char* name, const char* art, engine::Vec2 position, engine::Vec2 size) {
  ui::Image& image = ui::createImage(parent, name);
  image.setSprite(Art(art, size));
  image.transform().setAnchoredPosition(position);
  image.transform().setSize(size);
  return image;
}

// A pusher of `page` on `at`, run by the button's click.
void PushOnClick(ui::Button& button, GameObject& at, const char* page) {
  auto& pusher = at.addComponent<engine::PanelPusher>();
  pusher.panelTemplate = page;
  engine::Ref<engine::PanelPusher> link(&pusher);
  button.onClick += [link] {
    if (link) link->push();
  };
}

// The coin counter sorts on its own canvas, so that the difficulty picker
// can raise it above itself while the player chooses what to pay.
ui::Canvas& BuildCoinCounter(GameObject& root, MainMenuPanel& panel) {
  ui::Image& bar = ArtImage(root, "CoinCounter", "MainMenuCoinBar", {-290, 850}, {380, 110});
  auto& canvas = bar.gameObject().addComponent<ui::Canvas>();
  // At the menu's own layer and order until the picker raises it.
  canvas.setOverrideSorting(true);
  ArtImage(bar.gameObject(), "CoinIcon", "CoinIcon", {-140, 0}, {90, 90});
  ui::Text& amount = ui::createText(bar.gameObject(), "Coins", "0");
  amount.transform().setAnchoredPosition({30, 0});
  amount.transform().setSize({240, 90});
  auto& counter = amount.gameObject().addComponent<Modules::NumberCounter>();
  counter.text = &amount;
  panel.coins = &counter;
  return canvas;
}

// The whole player card is the profile page's button.
void BuildProfileButton(InfoBuilder& card) {
  ui::Button& button = ui::createButton(card.gameObject(), "ProfileButton");
  button.transform().stretch();
  if (auto* image = button.gameObject().getComponent<ui::Image>()) image->setColor({1, 1, 1, 0});
  PushOnClick(button, button.gameObject(), Menu::Pages::MainMenuProfile::TemplateName);
}

// Between the coin counter and the player card.
void BuildSettingsButton(GameObject& root) {
  ui::Button& button = ui::createButton(root, "SettingsButton");
  button.transform().setAnchoredPosition({20, 850});
  button.transform().setSize({120, 120});
  if (auto* image = button.gameObject().getComponent<ui::Image>()) image->setSprite(Art("MenuSettingsButton", {160, 160}));
  PushOnClick(button, button.gameObject(), Menu::Pages::MainMenuSettings::TemplateName);
}

void BuildPhoneButton(GameObject& root, MainMenuPanel& panel) {
  ui::Button& button = ui::createButton(root, "PhoneVerificationButton");
  button.transform().setAnchoredPosition({-440, 690});
  button.transform().setSize({150, 150});
  if (auto* image = button.gameObject().getComponent<ui::Image>()) image->setSprite(Art(panel.notVerify));
  ui::Image& sparkle = ArtImage(button.gameObject(), "PhoneVerificationParticle", "PhoneSparkle", {0, 0}, {190, 190});
  sparkle.gameObject().setActive(false);
  panel.phoneVerificationBtn = &button;
  panel.phoneVerificationParticle = &sparkle.gameObject();
  auto& pusher = root.addComponent<engine::PanelPusher>();
  pusher.panelTemplate = MainMenuPanel::PhoneRegistrationTemplate;
  panel.phoneRegistrationPanel = &pusher;
}

// The play button of the play layout, or a plain one while that layout
// builds none.
ui::Button& PlayButton(GameObject& root) {
  if (auto* play = root.getComponentInChildren<MatchMakeButton>(true)) {
    if (auto* button = play->gameObject().getComponent<ui::Button>()) return *button;
  }
  ui::Button& button = ui::createButton(root, "PlayButton", "بازی");
  button.transform().setAnchoredPosition({0, -520});
  button.transform().setSize({520, 170});
  if (auto* image = button.gameObject().getComponent<ui::Image>()) image->setSprite(Art("PlayButton"));
  return button;
}

// The rewards bar's place, between the play button and the tab bar; the
// selector's knockout layouts fade it through its opacity group.
void BuildRewardsBarContainer(GameObject& root, MainMenuPanel& panel) {
  GameObject& container = GameObject::create("RewardsBarContainer", &root);
  container.transform().setAnchoredPosition({0, -676});
  container.transform().setSize({960, 170});
  auto& group = container.addComponent<ui::CanvasGroup>();
  panel.rewardsBarContainer = &container;
  if (panel.gameModeSelector) panel.gameModeSelector->rewardsBarGroup = &group;
  using Modules::GameProgress::Rewards::RewardsBarStepPrefabAnimator;
  if (!RewardsBarStepPrefabAnimator::ClaimTarget) {
    // A claimed reward flies to the cosmetics tab.
    RewardsBarStepPrefabAnimator::ClaimTarget = []() -> GameObject* {
      auto* footer = FooterButtonsController::Instance();
      auto* button = footer ? footer->GetButton(MainPages::Cosmetic) : nullptr;
      return button ? &button->gameObject() : nullptr;
    };
  }
}

GameObject& BuildRegistrationPage(GameObject* parent) {
  GameObject& root = GameObject::create(MainMenuPanel::PhoneRegistrationTemplate, parent);
  root.transform().stretch();
  root.addComponent<ui::Image>().setColor({0, 0, 0, 0.6f});
  root.addComponent<engine::Panel>();
  auto& page = root.addComponent<PhoneRegistrationPanel>();
  ui::Image& card = ArtImage(root, "Card", "PhoneRegistrationCard", {0, 0}, {900, 760});
  ui::Text& title = ui::createText(card.gameObject(), "Title", "ثبت شماره موبایل");
  title.transform().setAnchoredPosition({0, 260});
  title.transform().setSize({800, 110});
  ui::Text& body = ui::createText(card.gameObject(), "Description",
                                  "شماره موبایلت را ثبت کن و هدیه بگیر؛ حسابت هم امن می‌ماند.");
  body.transform().setAnchoredPosition({0, 40});
  body.transform().setSize({780, 260});
  ui::Button& submit = ui::createButton(card.gameObject(), "SubmitButton", "ثبت شماره");
  submit.transform().setAnchoredPosition({0, -260});
  submit.transform().setSize({460, 140});
  page.submitButton = &submit;
  auto& next = root.addComponent<engine::PanelPusher>();
  next.panelTemplate = Modules::Verification::SendPhoneNumber::TemplateName;
  page.settingPanelPusher = &next;
  return root;
}

}  // namespace

void MainMenuPanel::AddTemplate(engine::Resources& resources) {
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::create(TemplateName, parent);
    root.transform().stretch();
    root.addComponent<ui::Image>().setSprite(Art("MainMenuBackground"));
    root.addComponent<engine::Panel>();
    auto& panel = root.addComponent<MainMenuPanel>();

    InfoBuilder& card = InfoBuilder::Create(&root, "PlayerCard");
    // Drawn at three quarters so that its name and rank end above the mode
    // banner under it.
    card.transform().setAnchoredPosition({300, 790});
    card.transform().setLocalScale({0.75f, 0.75f, 1});
    panel.infoBuilder = &card;
    BuildProfileButton(card);
    ui::Canvas& coinCanvas = BuildCoinCounter(root, panel);
    BuildSettingsButton(root);
    BuildPhoneButton(root, panel);

    AddModeSelectLayout(root);
    panel.knockoutCupController = &KnockoutMenuLayout::AddMenuHandlers(
        root, [](const std::string& productId, float price) { MenuDataHolder::AddObject(productId, price); });
    AddPlayLayout(root);
    panel.gameModeSelector = root.getComponentInChildren<GameModeSelector>(true);
    // The template is built in one lifecycle batch: the provider hands the
    // canvas to its pickers when it wakes, after this.
    auto* provider = root.getComponentInChildren<LevelSelectionPanelProvider>(true);
    if (provider) provider->coinCanvas = &coinCanvas;
    panel.levelSelectionPanelProvider = provider;
    panel.matchMakeBTN = &PlayButton(root);
    BuildRewardsBarContainer(root, panel);
    auto& dailyReward = Modules::GameProgress::Rewards::CreateDailyRewardButton(root);
    dailyReward.transform().setAnchoredPosition({-450, 545});
    panel.dailyRewardButtonView = &dailyReward;
    using Modules::GameProgress::Rewards::DailyRewardHandlerView;
    if (!DailyRewardHandlerView::ChestInformationSource) {
      DailyRewardHandlerView::ChestInformationSource = [] {
        using Modules::Utilities::ServiceLocator::Scripts::RewardsInfoManagerService;
        using Modules::Utilities::TarnwickServices::Scripts::ServiceLocator;
        const auto service = ServiceLocator::Find<RewardsInfoManagerService>();
        return service ? service->ChestInformation : ::ChestInformation{};
      };
    }

    auto& matchMake = root.addComponent<engine::PanelPusher>();
    matchMake.panelTemplate = MatchMakeTemplate;
    panel.matchMakePanelPusher = &matchMake;
    // The special offers' icon, when the program registered it.
    if (engine::Resources& resources = engine::Resources::current(); resources.has("SpecialOffersIcon")) {
      resources.instantiate("SpecialOffersIcon", &root);
    }
    Menu::Pages::RateUsView::Create(root);
    return root;
  });
  if (!resources.has(PhoneRegistrationTemplate)) resources.add(PhoneRegistrationTemplate, &BuildRegistrationPage);
  Modules::GameProgress::Rewards::RewardsBarPrefabHandler::AddTemplate(resources);
  Modules::GameProgress::Rewards::AddDailyRewardTemplates(resources);
}
