// The profile page's scene objects on the 1080x1920 screen, right to left:
// a header with the title and the close control, the profile section (the
// player card, id, name with its edit button, the cosmetics link) and the
// rename section (the name field, the alert, the first-rename reward, the
// price button and the way back), over the tab bar's strip at the bottom.
#include "engine/core/Engine.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "items/InfoBuilder.h"
#include "menu/pages/MainMenuProfile.h"
#include "menu/pages/PageWidgets.h"
#include "menu/pages/UsernameHandler.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace Menu::Pages {

namespace {

// Sections are stretched over the same root, so their contents share one coordinate system and a
// single setActive call switches a whole section.
GameObject& section(GameObject& root, const char* name) {
  auto& object = GameObject::create(name, &root);
  object.transform().stretch();
  return object;
}

// Builds the rename controls under `rename` and fills the handler's fields with them. Only the
// submit click is connected here; the back button needs the page object, so AddTemplate connects
// it afterwards through handler.backButton.
void buildRename(GameObject& rename, UsernameHandler& handler) {
  Card(rename, "RenameCard", {0, 180}, {960, 1040});
  Label(rename, "RenameTitle", "تغییر نام", {0, 600}, {800, 110}, 60);
  ui::InputField& input = ui::createInputField(rename, "UsernameInput", "نام تازه");
  Place(input.gameObject(), {0, 420}, {800, 140});
  // The example name reads on the light field.
  if (ui::Graphic* example = input.placeholder()) example->setColor({0.36f, 0.36f, 0.38f, 1});
  if (auto* field = input.gameObject().getComponent<ui::Image>()) {
    field->setSprite(NamedSprite("InputField"));
  }
  // The style goes to whichever Text components the field contains, so nothing here depends on the
  // names of its children.
  for (auto* text : input.gameObject().getComponentsInChildren<ui::Text>()) {
    text->setFontSize(52);
    text->setAlignment(ui::TextAlignment::Center);
  }
  ui::Text& alert = Label(rename, "UsernameAlert", "", {0, 290}, {900, 80}, 38);
  alert.setColor(Palette::Alert);
  // The alert starts empty and hidden; the handler receives a reference to it below.
  alert.gameObject().setActive(false);

  auto& reward = GameObject::create("FirstTimeRewardSection", &rename);
  // The children are placed from this row's centre. From right to left the caption covers x 370 to
  // -150, the amount -160 to -300 and the coin -300 to -380, all inside the row's 800 units.
  Place(reward, {0, 160}, {800, 110});
  Label(reward, "FirstTimeRewardCaption", "جایزهٔ اولین تغییر نام", {110, 0}, {520, 100}, 40);
  ui::Text& amount = Label(reward, "FirstTimeRewardAmount", "", {-230, 0}, {140, 100}, 48);
  amount.setPersianDigits(true);
  Box(reward, "FirstTimeRewardCoin", "CoinIcon", engine::Color::white(), {-340, 0}, {80, 80});
  reward.setActive(false);

  ui::Button& submit = PageButton(rename, "SubmitUsernameButton", "", widgets::ButtonFace::Primary, {0, -10},
                                  {600, 160});
  // The button is created with an empty caption so that its own Text can serve as the price. The
  // dereference relies on createButton adding that Text even for an empty caption.
  ui::Text& price = *submit.gameObject().getComponentInChildren<ui::Text>();
  price.setFontSize(56);
  price.setPersianDigits(true);
  // The price moves 40 units right to make room for the coin, which covers x -192 to -108. The
  // coin is a Box, so a tap on it still counts for the button.
  price.transform().setAnchoredPosition({40, 0});
  ui::Image& coin = Box(submit.gameObject(), "PriceCoin", "CoinIcon", engine::Color::white(), {-150, 0}, {84, 84});
  Label(rename, "SubmitCaption", "ثبت نام تازه", {0, -140}, {600, 70}, 36);

  ui::Button& back = PageButton(rename, "BackButton", "بازگشت", widgets::ButtonFace::Secondary, {0, -300}, {600, 130});

  handler.inputField = &input;
  handler.usernameAlert = &alert;
  handler.submitUsernameButton = &submit;
  handler.submitPriceText = &price;
  handler.submitCurrencyIcon = &coin;
  handler.backButton = &back;
  handler.firstTimeRewardSection = &reward;
  handler.firstTimeRewardAmount = &amount;
  // The listener goes through a Ref that is tested on each click, and it is attached after the
  // handler's fields are filled.
  engine::Ref<UsernameHandler> self(handler);
  submit.onClick += [self] {
    if (self) self->SubmitPurchaseUsernameAction();
  };
}

}  // namespace

void MainMenuProfile::AddTemplate(engine::Resources& resources) {
  // The factory captures nothing: each call builds its page from `parent` alone, and the listeners
  // refer to the objects of that same call.
  resources.add(TemplateName, [](GameObject* parent) -> GameObject& {
    // The batch lives until the factory returns, so its scope covers both the creation of the
    // components and the wiring of their fields; keep it ahead of PageRoot.
    engine::Engine::LifecycleBatch batch(engine::Engine::current());
    Page shell = PageRoot(TemplateName, parent, "پروفایل");
    GameObject& root = shell.root;
    root.addComponent<MainMenuProfilePanelController>();
    auto& page = root.addComponent<MainMenuProfile>();
    page.popper = &shell.popper;
    ui::Button& close = shell.close;
    // Shown once the rename of the first opening is over.
    close.gameObject().setActive(false);

    GameObject& profile = section(root, "ProfileSection");
    Card(profile, "CardBack", {0, 420}, {960, 520});
    InfoBuilder& card = InfoBuilder::Create(&profile, "UserInfo");
    card.transform().setAnchoredPosition({0, 440});
    ui::Text& id = Label(profile, "UserId", "", {0, 90}, {900, 70}, 36);
    ui::InputField& name = ui::createInputField(profile, "UserName");
    // The field covers x -300 to 440 and the edit button -450 to -310, which leaves a gap of 10
    // units between them.
    Place(name.gameObject(), {70, -60}, {740, 140});
    if (auto* field = name.gameObject().getComponent<ui::Image>()) field->setSprite(NamedSprite("InputField"));
    for (auto* text : name.gameObject().getComponentsInChildren<ui::Text>()) {
      text->setFontSize(52);
      text->setAlignment(ui::TextAlignment::Center);
    }
    // The field only displays the name here; editing goes through the edit button, which opens the
    // rename section.
    name.setReadOnly(true);
    ui::Button& edit = IconButton(profile, "EditUsernameButton", "EditIcon", Palette::Accent, {-380, -60},
                                  {140, 140});
    ui::Button& cosmetics = PageButton(profile, "CosmeticPanelButton", "کمد لباس", widgets::ButtonFace::Secondary,
                                       {0, -300}, {700, 150});
    cosmetics.setInteractable(false);

    GameObject& rename = section(root, "RenameSection");
    // The handler must exist before buildRename, which writes the new controls into it. The
    // section is hidden once it is complete, so the page opens on the profile section.
    auto& handler = rename.addComponent<UsernameHandler>();
    buildRename(rename, handler);
    rename.setActive(false);

    // The spinner hangs from the root and not from a section, so switching sections does not hide
    // it.
    ui::Text& spinner = Label(root, "WebRequestSpinner", "...", {0, -480}, {300, 90}, 60);
    spinner.gameObject().setActive(false);

    page.CosmeticPanelButton = &cosmetics;
    page.EditUsernameButton = &edit;
    page.UserInfoBuilder = &card;
    page.userId = &id;
    page.userName = &name;
    // popperObject is the close button's object, hidden above, whereas `popper` is the PanelPopper
    // component itself.
    page.popperObject = &close.gameObject();
    page.profileSection = &profile;
    page.renameSection = &rename;
    page.webRequestSpinner = &spinner.gameObject();
    page.usernameHandler = &handler;
    engine::Ref<MainMenuProfile> self(page);
    edit.onClick += [self] {
      if (self) self->ShowRenameSection();
    };
    // backButton is set by buildRename, so this must stay after that call.
    handler.backButton->onClick += [self] {
      if (self) self->ShowProfileSection();
    };
    return root;
  });
}

}  // namespace Menu::Pages
