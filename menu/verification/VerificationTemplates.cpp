/*
 * Registers one builder function per verification panel; each builder creates the panel's object
 * tree in code and returns its root. A builder adds the screen component to the root, creates the
 * widgets, stores them in the component's public references and then connects the clicks to its
 * methods. The panels find each other by template name: both number panels push
 * VerificationUser::TemplateName, the name the code screen is registered under. Click handlers
 * hold an engine::Ref and test it, so a click after the component is gone does nothing.
 */
#include "menu/verification/VerificationTemplates.h"

#include "core/widgets/ButtonLook.h"
#include "core/widgets/ScreenColours.h"
#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/panels/PanelPusher.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Widgets.h"
#include "items/Timer.h"
#include "menu/verification/NeedToVerify.h"
#include "menu/verification/SendPhoneNumber.h"
#include "menu/verification/VerificationUser.h"

namespace Modules::Verification {

namespace {

// The shared start of the three panels: a root stretched over its parent, with a Panel component.
// `modal` becomes keepBelowVisible, which is false for the settings part with its own full
// background and true for the two dialogs, which dim what lies below.
engine::GameObject& panelRoot(const char* name, engine::GameObject* parent, bool modal) {
  auto& root = engine::GameObject::create(name, parent);
  root.transform().stretch();
  root.addComponent<engine::Panel>().keepBelowVisible = modal;
  return root;
}

// Lays a widget out on the 1080x1920 canvas: its centre `at` from the
// screen's centre, `size` big.
template <typename T>
T& place(T& widget, engine::Vec2 at, engine::Vec2 size) {
  // Returns the widget itself, so that a creation call can be wrapped in place() and its result
  // still be stored. Anything with a transform() fits, plain game objects as well as widgets.
  widget.transform().setAnchoredPosition(at);
  widget.transform().setSize(size);
  return widget;
}

// What a screen shows behind its widgets: the screen's own background, or
// for a dialog a dimmed screen and a card.
void fullScreenBack(engine::GameObject& root) {
  root.addComponent<engine::ui::Image>().setColor(widgets::kScreenBackground);
}
// The dialog's dark card, sliced so its corners stay round at its size.
void modalCard(engine::GameObject& root, engine::Vec2 size) {
  auto& card = place(engine::ui::createImage(root, "Card"), {0, 0}, size);
  // The border of 32 on each side is the part that slicing keeps unstretched, so one sprite serves
  // cards of different heights, 900 and 1000 here.
  card.setSprite(engine::ui::Sprite{"ModalBackground", "ModalBackground", {0, 0, 960, 1500}, {0.5f, 0.5f},
                                    {32, 32, 32, 32}, widgets::kSurfaceDeep});
  card.setType(engine::ui::ImageType::Sliced);
}
void dialogBack(engine::GameObject& root, engine::Vec2 cardSize) {
  // The dimming is an image on the root itself, black at 60% opacity, and has no click handler.
  // The code screen does not use this function because its dimmed area has to be a button.
  root.addComponent<engine::ui::Image>().setColor({0, 0, 0, 0.6f});
  modalCard(root, cardSize);
}

engine::ui::Text& label(engine::ui::Text& text, float fontSize) {
  text.setFontSize(fontSize);
  text.setAlignment(engine::ui::TextAlignment::Center);
  return text;
}

// A number field whose example number reads on its white box.
engine::ui::InputField& numberField(engine::GameObject& root, const char* name) {
  // Both number panels use this field, so moving or resizing it here changes the settings part and
  // the prompt alike. The example number is the placeholder, not text that could be submitted.
  auto& field = place(engine::ui::createInputField(root, name, "۰۹۱۲۳۴۵۶۷۸۹"), {0, 200}, {800, 130});
  if (engine::ui::Graphic* example = field.placeholder()) example->setColor({0.36f, 0.36f, 0.38f, 1});
  return field;
}

// Starts inactive; whoever sets the text later has to activate the object as well, as
// VerificationUser::ShowMessage does.
engine::ui::Text& hiddenText(engine::GameObject& parent, const char* name) {
  auto& text = engine::ui::createText(parent, name);
  text.gameObject().setActive(false);
  return text;
}

void addSendPhoneNumber(engine::Resources& resources) {
  resources.add(SendPhoneNumber::TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = panelRoot(SendPhoneNumber::TemplateName, parent, false);
    fullScreenBack(root);
    auto& screen = root.addComponent<SendPhoneNumber>();
    screen.phoneNumberInput = &numberField(root, "PhoneNumberInput");
    auto& edit = place(engine::ui::createButton(root, "EditPhoneNumberButton", "ویرایش"), {-220, 0}, {360, 120});
    auto& submit = place(engine::ui::createButton(root, "SubmitPhoneNumberButton", "ارسال کد"), {220, 0}, {360, 120});
    widgets::secondaryButton(edit);
    widgets::primaryButton(submit);
    screen.editPhoneNumberButton = &edit;
    screen.submitPhoneNumberButton = &submit;
    screen.phoneAlert = &label(place(engine::ui::createText(root, "PhoneAlert"), {0, -140}, {900, 90}), 36);
    auto& verified = place(engine::ui::createImage(root, "IsVerify"), {0, 360}, {96, 96});
    // The mark stays hidden until SendPhoneNumber::DisableInput shows it for a number found in the
    // save file.
    verified.gameObject().setActive(false);
    screen.isVerify = &verified.gameObject();
    screen.SettingMenuPopper = &root.addComponent<engine::PanelPopper>();
    auto& pusher = root.addComponent<engine::PanelPusher>();
    // The pusher holds a name, not a panel, so the order in which AddTemplates registers the
    // templates does not matter to this builder.
    pusher.panelTemplate = VerificationUser::TemplateName;
    screen.VerificationPanelPusher = &pusher;
    engine::Ref<SendPhoneNumber> self(screen);
    edit.onClick += [self] {
      if (self) self->EditPhoneNumber();
    };
    submit.onClick += [self] {
      if (self) self->SubmitPhoneNumberAction();
    };
    return root;
  });
}

void addNeedToVerify(engine::Resources& resources) {
  resources.add(NeedToVerify::TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = panelRoot(NeedToVerify::TemplateName, parent, true);
    dialogBack(root, {960, 900});
    auto& prompt = root.addComponent<NeedToVerify>();
    prompt.phoneNumberInputField = &numberField(root, "PhoneNumberInput");
    auto& edit = place(engine::ui::createButton(root, "EditButton", "ویرایش"), {-220, 0}, {360, 120});
    auto& submit = place(engine::ui::createButton(root, "SubmitButton", "ارسال کد"), {220, 0}, {360, 120});
    widgets::secondaryButton(edit);
    widgets::primaryButton(submit);
    prompt.editUsernameButton = &edit;
    prompt.submitUsernameButton = &submit;
    prompt.phoneNumberAlert = &label(place(engine::ui::createText(root, "PhoneNumberAlert"), {0, -150}, {860, 90}), 36);
    // The countdown is a container with a text stretched inside it. The prompt gets both: the
    // container to show or hide, and the text to write to. It starts hidden.
    auto& timer = engine::GameObject::create("Timer", &root);
    place(timer, {0, -280}, {400, 90});
    timer.setActive(false);
    prompt.timer = &timer;
    prompt.txtTimer = &label(engine::ui::createText(timer, "TxtTimer"), 40);
    prompt.txtTimer->transform().stretch();
    prompt.popper = &root.addComponent<engine::PanelPopper>();
    auto& pusher = root.addComponent<engine::PanelPusher>();
    pusher.panelTemplate = VerificationUser::TemplateName;
    prompt.pusher = &pusher;
    engine::Ref<NeedToVerify> self(prompt);
    edit.onClick += [self] {
      if (self) self->EditPhoneNumber();
    };
    submit.onClick += [self] {
      if (self) self->SendingPhoneNumberForVerify();
    };
    return root;
  });
}

void addVerificationUser(engine::Resources& resources) {
  resources.add(VerificationUser::TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = panelRoot(VerificationUser::TemplateName, parent, true);
    auto& screen = root.addComponent<VerificationUser>();
    // A tap on the dimmed screen around the card.
    auto& dark = engine::ui::createButton(root, "DarkBackground");
    // Created before the card and the widgets so that it lies behind them: a tap beside the card
    // reaches this button, while the card covers its middle.
    dark.transform().stretch();
    dark.targetGraphic()->setColor({0, 0, 0, 0.6f});
    modalCard(root, {960, 1000});
    screen.titleText = &label(place(engine::ui::createText(root, "TitleText"), {0, 330}, {860, 180}), 40);
    screen.titleText->setPersianDigits(true);
    screen.checkCode = &hiddenText(root, "CheckCode");
    screen.otpInput = &place(engine::ui::createInputField(root, "OtpInput"), {0, 120}, {640, 140});
    // The field only takes the typing; the boxes over it show the digits.
    if (auto* field = screen.otpInput->gameObject().getComponent<engine::ui::Image>()) field->setColor({1, 1, 1, 0});
    // The row has the same centre and size as the input field, so the digit boxes lie where the
    // transparent field is.
    auto& boxes = engine::GameObject::create("OtpTexts", &root);
    place(boxes, {0, 120}, {640, 140});
    engine::Ref<VerificationUser> self(screen);
    // The centres are 170 apart and symmetric around the middle: i = 0 to 3 gives x = -255, -85,
    // 85 and 255. With boxes 140 wide that leaves gaps of 30. The start and step are worked out
    // for four boxes, so another CodeLength needs new numbers here.
    for (int i = 0; i < VerificationUser::CodeLength; ++i) {
      // The code's digits left to right, as digits are read.
      auto& box = place(engine::ui::createButton(boxes, "Digit" + std::to_string(i + 1)),
                        {-255.0f + 170.0f * static_cast<float>(i), 0}, {140, 140});
      // The child text is used without a check, so createButton has to give the box one even
      // though no caption is passed.
      label(*box.gameObject().getComponentInChildren<engine::ui::Text>(), 56).setColor(widgets::kInk);
      box.targetGraphic()->setSprite(engine::ui::Sprite{"DigitBox", "DigitBox", {0, 0, 120, 140}, {0.5f, 0.5f}, {}});
      // Only the second of the three state sprites is set; the two empty ones name no sprite of
      // their own.
      box.setSpriteState({std::nullopt, engine::ui::Sprite{"DigitBox-Active", "DigitBox-Active", {0, 0, 120, 140}, {0.5f, 0.5f}, {}},
                          std::nullopt});
      // The order of this list is the order of the digits: OnInputFieldValueChanged writes the
      // first character to the first entry, and the list's size is also the length it trims the
      // input to.
      screen.otpTexts.push_back(box.gameObject().getComponentInChildren<engine::ui::Text>());
      box.onClick += [self, i] {
        if (self) self->OnPlaceholderClicked(i);
      };
    }
    auto& timerLabel = label(place(engine::ui::createText(root, "Timer"), {0, -60}, {400, 90}), 40);
    timerLabel.setPersianDigits(true);
    // The countdown component sits on the label's own object, so hiding the component's object
    // through SetShown hides the digits with it.
    screen.Timer = &timerLabel.gameObject().addComponent<::Timer>();
    screen.Timer->CounterText = &timerLabel;
    auto& loading = label(place(engine::ui::createText(root, "Loading", "..."), {0, -60}, {400, 90}), 40);
    // Shares the countdown's position and starts hidden; it is shown while the app waits to
    // restart after an account was taken over.
    loading.gameObject().setActive(false);
    screen.loading = &loading.gameObject();
    screen.Popper = &root.addComponent<engine::PanelPopper>();
    auto& confirm = place(engine::ui::createButton(root, "ConfirmButton", "تایید"), {220, -250}, {360, 120});
    auto& resend = place(engine::ui::createButton(root, "ResendButton", "ارسال دوباره"), {-220, -250}, {360, 120});
    widgets::primaryButton(confirm);
    widgets::secondaryButton(resend);
    confirm.onClick += [self] {
      if (self) self->Confirm();
    };
    resend.onClick += [self] {
      if (self) self->ResendCode();
    };
    // Goes to OnDarkBackPressed and not to OnBackPressed, because a tap, unlike the back button,
    // has to take the registered back action off as well.
    dark.onClick += [self] {
      if (self) self->OnDarkBackPressed();
    };
    return root;
  });
}

}  // namespace

void AddTemplates(engine::Resources& resources) {
  addSendPhoneNumber(resources);
  addNeedToVerify(resources);
  addVerificationUser(resources);
}

}  // namespace Modules::Verification
