#pragma once
// A reply of status 401 ("unknown player") to a request sent with the
// player's own id means the server no longer knows the account (it was
// restarted and forgot it). The player then signs in again over the
// sign-in road, as at start-up (SignInRoad, as an id the server will not
// know), and the reply's player is stored.
//
// Once, not in a loop: a 401 while that sign-in is under way does nothing,
// and so does a 401 to a request sent with another id (one sent before the
// new id was stored) or before the player first signed in. Once the
// sign-in is answered, or has no answer within AnswerSeconds of real time,
// a later 401 may sign in again.
//
// Both transports report every reply here (their dispatch), except the
// sign-in's own.

#include <cstdint>
#include <string_view>

namespace ServerAndData {

class SignInAgain {
 public:
  static constexpr std::int32_t kStatusUnknownPlayer = 401;
  static constexpr double AnswerSeconds = 10;

  // The start-up sign-in succeeded: from now on a 401 signs in again.
  static void SignedIn();
  // A reply of `statusCode` to a request sent as `requestPlayerId`.
  static void Heard(std::int32_t statusCode, std::string_view requestPlayerId);
  static bool UnderWay();
};

}  // namespace ServerAndData
