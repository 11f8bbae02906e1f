#include "menu/verification/VerificationTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/panels/Panel.h"
#include "engine/panels/PanelPopper.h"
#include "engine/panels/PanelStack.h"
#include "engine/panels/PanelPusher.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Widgets.h"
#include "items/Timer.h"
#include "menu/verification/NeedToVerify.h"
#include "menu/verification/SendPhoneNumber.h"
#include "menu/verification/VerificationUser.h"

namespace Modules::Verification {

namespace {

engine::GameObject& panelRoot(const char* name, engine::GameObject* parent, bool modal) {
  auto& root = engine::GameObject::create(name, parent);
  root.transform().stretch();
  root.addComponent<engine::Panel>().keepBelowVisible = modal;
  return root;
}

engine::ui::Text& hiddenText(engine::GameObject& parent, const char* name) {
  auto& text = engine::ui::createText(parent, name);
  text.gameObject().setActive(false);
  return text;
}

void addSendPhoneNumber(engine::Resources& resources) {
  resources.add(SendPhoneNumber::TemplateName, [](engine::GameObject* parent) -> engine::GameObject& {
    auto& root = panelRoot(SendPhoneNumber::TemplateName, parent, false);
    auto& screen = root.addComponent<SendPhoneNumber>();
    screen.phoneNumberInput = &engine::ui::createInputField(root, "PhoneNumberInput", "۰۹۱۲۳۴۵۶۷۸۹");
    auto& edit = engine::ui::createButton(root, "EditPhoneNumberButton", "ویرایش");
    auto& submit = engine::ui::createButton(root, "SubmitPhoneNumberButton", "ارسال کد");
    screen.editPhoneNumberButton = &edit;
    screen.submitPhoneNumberButton = &submit;
    screen.phoneAlert = &engine::ui::createText(root, "PhoneAlert");
    auto& verified = engine::ui::createImage(root, "IsVerify");
    verified.gameObject().setActive(false);
    screen.isVerify = &verified.gameObject();
    screen.SettingMenuPopper = &root.addComponent<engine::PanelPopper>();
    auto& pusher = root.addComponent<engine::PanelPusher>();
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
    auto& prompt = root.addComponent<NeedToVerify>();
    prompt.phoneNumberInputField = &engine::ui::createInputField(root, "PhoneNumberInput", "۰۹۱۲۳۴۵۶۷۸۹");
    auto& edit = engine::ui::createButton(root, "EditButton", "ویرایش");
    auto& submit = engine::ui::createButton(root, "SubmitButton", "ارسال کد");
    prompt.editUsernameButton = &edit;
    prompt.submitUsernameButton = &submit;
    prompt.phoneNumberAlert = &engine::ui::createText(root, "PhoneNumberAlert");
    auto& timer = engine::GameObject::create("Timer", &root);
    timer.setActive(false);
    prompt.timer = &timer;
    prompt.txtTimer = &engine::ui::createText(timer, "TxtTimer");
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
    auto& dark = engine::ui::createButton(root, "DarkBackground");
    dark.transform().stretch();
    screen.titleText = &engine::ui::createText(root, "TitleText");
    screen.checkCode = &hiddenText(root, "CheckCode");
    screen.otpInput = &engine::ui::createInputField(root, "OtpInput");
    auto& boxes = engine::GameObject::create("OtpTexts", &root);
    engine::Ref<VerificationUser> self(screen);
    for (int i = 0; i < VerificationUser::CodeLength; ++i) {
      auto& box = engine::ui::createButton(boxes, "Digit" + std::to_string(i + 1));
      screen.otpTexts.push_back(box.gameObject().getComponentInChildren<engine::ui::Text>());
      box.onClick += [self, i] {
        if (self) self->OnPlaceholderClicked(i);
      };
    }
    auto& timerLabel = engine::ui::createText(root, "Timer");
    screen.Timer = &timerLabel.gameObject().addComponent<::Timer>();
    screen.Timer->timerText = &timerLabel;
    auto& loading = engine::ui::createText(root, "Loading", "...");
    loading.gameObject().setActive(false);
    screen.loading = &loading.gameObject();
    screen.Popper = &root.addComponent<engine::PanelPopper>();
    auto& confirm = engine::ui::createButton(root, "ConfirmButton", "تایید");
    auto& resend = engine::ui::createButton(root, "ResendButton", "ارسال دوباره");
    confirm.onClick += [self] {
      if (self) self->Confirm();
    };
    resend.onClick += [self] {
      if (self) self->ResendCode();
    };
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
