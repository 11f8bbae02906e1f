#pragma once
// The problem report: opens the support chat's page in the system browser
// with the player's name, stored phone number and a tag list of device
// details as its query, and sends the design event "Report" / "Open". It
// sits on the boot object and works before the manager boot has run.

#include "core/managers/BugReporter.h"

#include <string>

class ReportBug : public Managers::BugReporter {
 public:
  // The support chat's page (editor data; the boot scene sets it).
  std::string supportUrl;
  // Who is reporting; empty until the player has signed in.
  std::string playerName;
  std::string phoneNumber;

  void ReportProblem() override;
  // The page with its query (each value percent-encoded).
  std::string ReportUrl() const;
};
