/*
 * Gives the verification tests a working screen environment, with a folder for each test, stores
 * inside it, a back handler and a panel stack under a canvas. The static save and preference
 * utilities and the entered phone number are shared by the whole process, so the constructor
 * points them at this test's stores and the destructor clears the store pointers again. Tests open
 * a screen by its template name through the push helper and find the one now showing through top.
 * Time stands still unless a test moves it, since the helpers step by zero.
 */
#pragma once
// The phone verification panels on a panel stack, with a save file and a
// preference store in a temporary folder, a back-button handler and the
// network test's fake links.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/PlayerPrefsUtility.h"
#include "core/SaveFileUtility.h"
#include "core/backbutton/BackButtonHandler.h"
#include "engine/core/GameObject.h"
#include "engine/panels/PanelStack.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Canvas.h"
#include "menu/verification/NeedToVerify.h"
#include "menu/verification/SendPhoneNumber.h"
#include "menu/verification/VerificationTemplates.h"
#include "menu/verification/VerificationUser.h"
#include "tests/network/support/NetworkTest.h"

namespace network::test {

class VerificationFixture : public NetworkTest {
 protected:
  VerificationFixture()
      : dir_(std::filesystem::temp_directory_path() /
             ("verification-" + std::to_string(::getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // A folder left by an earlier run with the same process id would bring its saved number and
    // deadline into this test. A parameterised test's name contains a slash, so the folder can be
    // nested, which create_directories allows.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    save = std::make_unique<engine::SaveFile>(dir_);
    prefs = std::make_unique<engine::PreferenceStore>(dir_);
    SaveFileUtility::SetFile(save.get());
    PlayerPrefsUtility::SetStore(prefs.get());
    // The number is static and would otherwise carry over from the test before.
    Modules::Verification::SendPhoneNumber::SetEnteredPhoneNumber("");
    Modules::Verification::AddTemplates(engine::Resources::current());
    back = &engine::GameObject::create("Back").addComponent<BackButtonHandler>();
    stack = &engine::ui::Canvas::createRoot("Canvas").gameObject().addComponent<engine::PanelStack>();
    t.step(0);
  }
  // The panels go first, while the stores still exist. The utilities then drop their raw pointers
  // before the members that own the stores are destroyed, which happens after this body.
  ~VerificationFixture() override {
    engine::destroy(stack->gameObject());
    t.step(0);
    SaveFileUtility::SetFile(nullptr);
    PlayerPrefsUtility::SetStore(nullptr);
    std::filesystem::remove_all(dir_);
  }

  // For panels that stay open: the result is dereferenced after a step, so a panel that may remove
  // itself has to be pushed on the stack directly. T must sit on the panel's own object.
  template <typename T>
  T& push(const char* templateName) {
    engine::Ref<engine::Panel> panel = stack->push(templateName);
    t.step(0);
    EXPECT_TRUE(panel) << templateName;
    return *panel->getComponent<T>();
  }
  // The screen of the panel on top, if it is a T.
  template <typename T>
  T* top() {
    // Null has two meanings here, an empty stack or another screen on top.
    engine::Panel* panel = stack->top();
    return panel ? panel->getComponent<T>() : nullptr;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::SaveFile> save;
  std::unique_ptr<engine::PreferenceStore> prefs;
  // Neither pointer owns its object; both components live on engine objects.
  BackButtonHandler* back = nullptr;
  engine::PanelStack* stack = nullptr;
};

}  // namespace network::test
