#pragma once
// The knockout cup's settings (which tickets exist, what they cost, how many
// losses each allows, how many loss boxes the menu shows) and their holder,
// kept in memory and, as the record's own JSON text, in the preference store
// under "KnockOutCup_Settings_Data".

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "json/Record.h"
#include "json/SharedConverter.h"
#include "shop/Price.h"
#include "tournaments/UserTournament.h"

struct KnockoutTicket {
  KnockoutTicketType TicketType = KnockoutTicketType::Silver;
  std::shared_ptr<Modules::Shop::Models::Price> Price;
  int LossTolerance = 0;
  // Carried, not interpreted by the client.
  bool RecoverFromLoss = false;

  static constexpr auto jsonMembers = json::members(
      json::member("ticketType", &KnockoutTicket::TicketType),
      json::member("price", &KnockoutTicket::Price, json::convertWith<json::SharedConverter<Modules::Shop::Models::Price>>),
      json::member("lossTolerance", &KnockoutTicket::LossTolerance),
      json::member("recoverFromLoss", &KnockoutTicket::RecoverFromLoss));
};

struct KnockoutCupSettingsDataRecord {
  // The loss boxes the main menu's knockout bar shows.
  int MaxLossTolerance = 0;
  std::vector<KnockoutTicket> KnockoutAvaiableTickets;

  static constexpr auto jsonMembers =
      json::members(json::member("maxLossTolerance", &KnockoutCupSettingsDataRecord::MaxLossTolerance),
                    json::member("knockoutTickets", &KnockoutCupSettingsDataRecord::KnockoutAvaiableTickets));
};

class KnockoutCupSettingsData {
 public:
  static constexpr const char* KnockoutCupSettingsDataSaveKey = "KnockOutCup_Settings_Data";

  // Raised after every assignment.
  static inline engine::Event<> OnKnockoutDataUpdate;

  // The record held in memory; without one, the stored copy (read again on
  // every call until a record is assigned); none when neither exists or the
  // stored text cannot be read (logged).
  static std::optional<::KnockoutCupSettingsDataRecord> KnockoutCupSettingsDataRecord();
  // Holds `record` (or none), writes its text to the preferences, saves them
  // at once and raises OnKnockoutDataUpdate.
  static void SetKnockoutCupSettingsDataRecord(std::optional<::KnockoutCupSettingsDataRecord> record);

  // The settings of a get_knockout_data reply: its member "knockoutData";
  // none when that is absent or null, and none (logged) when it cannot be
  // read. The ticket list is also taken from a member named like the field,
  // "KnockoutAvaiableTickets", in any letter case.
  static std::optional<::KnockoutCupSettingsDataRecord> ReadReply(std::string_view response);
  // The first ticket of `type` with a price; null when there is none.
  static const KnockoutTicket* FindTicket(const ::KnockoutCupSettingsDataRecord& record, KnockoutTicketType type);

  // Forgets the record held in memory (the stored copy stays); for tests.
  static void ForgetHeldRecord() { held_.reset(); }

 private:
  static inline std::optional<::KnockoutCupSettingsDataRecord> held_;
};
