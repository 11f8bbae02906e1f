#pragma once
// The problem report: opens the support chat's page in the system browser
// with the player's name, stored phone number and a tag list of device and
// account details as its query, and sends the design event "Report" /
// "Open". It sits on the boot object and works before the manager boot has
// run. Each query value is percent-encoded (UTF-8), so a device string
// holding "&", "#" or spaces cannot add or cut parameters. In the Prod
// environment the page must be https, elsewhere http will do.

#include "core/managers/BugReporter.h"

#include <optional>
#include <string>

namespace engine::ui {
class Button;
}

class ReportBug : public Managers::BugReporter {
 public:
  // The support chat's page (editor data; the boot scene sets it).
  std::string supportUrl;
  // The layout's report button, if any: its click opens the page.
  engine::Ref<engine::ui::Button> reportBugButton;

  void ReportProblem() override;
  // Opens the page with its query; false (logged) when it cannot be opened.
  bool OpenMailClient();
  // The page with its query, or none (logged) when the page is not usable in
  // this environment.
  std::optional<std::string> ReportUrl() const;
  // USERID:...,DEVICEMODEL:...,...,UserHadAnyPurchases:True|False
  static std::string Tags();

 protected:
  void start() override;
};
