#pragma once
// The rename dialog of the profile page. A name is trimmed and upper-cased,
// must be letters, digits (ASCII or Persian) and spaces, and three to ten
// characters (counted in code points); it is then sent (PurchaseUsername /
// purchase_username) and the reply's "httpStatusCode" decides: 200 renames,
// 402, 403 and 409 show why not, and any other status, or no reply at all,
// makes the submit button usable again with no text.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/events/Connection.h"
#include "network/dto/Users.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace engine::ui
namespace Modules::Network::Common {
class ServerCall;
}

namespace Menu::Pages {

class UsernameHandler : public engine::Behaviour {
 public:
  static constexpr int MaxNameLength = 10;
  static constexpr std::size_t MinNameLength = 3;
  static constexpr const char* FirstTimeDoneKey = "UsernameHandler_FirstTimeUsernameChangedDone";

  engine::Ref<engine::ui::InputField> inputField;
  engine::Ref<engine::ui::Text> usernameAlert;
  engine::Ref<engine::ui::Button> backButton;
  engine::Ref<engine::ui::Button> submitUsernameButton;
  // The submit button's price and its coin icon.
  engine::Ref<engine::ui::Text> submitPriceText;
  engine::Ref<engine::ui::Image> submitCurrencyIcon;
  engine::Ref<engine::GameObject> firstTimeRewardSection;
  engine::Ref<engine::ui::Text> firstTimeRewardAmount;

  // A typed name made ready to send, or the localisation key of why not.
  struct NameCheck {
    std::string name;
    const char* refusalKey = nullptr;  // "Allowed_Characters" or "Name_Selection_Requirement"
  };
  static NameCheck CheckName(std::string_view typed);
  // {"NewUsername": name}
  static std::string CreatePurchaseUsernameBody(const std::string& name);
  // The refusal shown for a status, or none for 200 and unknown statuses.
  static std::optional<std::string> RefusalText(std::int32_t status, bool homeRegion);
  static void SetButtonIntractable(engine::ui::Button& control, bool state);
  static void SetFirstTimeUsernameChangedDoneState(bool isDone);

  void SubmitPurchaseUsernameAction();
  void SetupForTutorialForce();
  void UpdateChangeNamePrice();
  // One rename reply's text (the decided one); none: no transport answered.
  void HandleRenameReply(const std::optional<std::string>& response);

  // Whether a rename waits for its reply.
  bool Waiting() const;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  engine::Routine ActivateInputSoon();
  void Fail(const std::string& text);
  void Succeed(const ::User& user, std::int64_t newCoin);
  void ShowAlert(const std::string& text);
  void SetSubmitInteractable(bool state);

  engine::ScopedConnection priceUpdated_;
  std::shared_ptr<Modules::Network::Common::ServerCall> rename_;
};

}  // namespace Menu::Pages
