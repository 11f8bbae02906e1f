#pragma once
// How the player signs in over the configured transports, so that one
// install is one account on the server.
//
// A player with a stored id signs in over each configured transport at once.
// A player without one ("NewUser"), with both transports, signs in over one
// only (the socket when it is connected, else REST): each "NewUser" sign-in
// makes an account, so two would leave the transports speaking as two
// players. The other transport signs in once the new id is stored
// (PlayerStored), carrying it: over REST in the "userId" header, over the
// socket in the handshake's query (a connection made meanwhile as
// "NewUser" is made again first).
//
// The replies come to the transports' "SignIn" slots as before; whoever
// handles them stores the player and then calls PlayerStored.

#include <functional>
#include <optional>
#include <string>

#include "network/dto/Users.h"

namespace ServerAndData {

class SignInRoad {
 public:
  // Sends the sign-in. `unknownToServer`: the stored id is none, or one the
  // server has forgotten, so the server will make an account for it.
  // Returns how many transports it went out on now (1 or 2). `restLost`
  // hears when the REST sign-in will get no reply (a failed POST).
  static int Send(bool unknownToServer, std::function<void()> restLost = {});
  // The signed-in player's id is stored: a transport still waiting signs
  // in with it, and the socket's later handshakes carry it.
  static void PlayerStored(const std::string& userId);
  // Whether a transport is still waiting for the id.
  static bool Waiting();

  // The "user" member of a sign-in reply's text; none when the reply has
  // no readable player.
  static std::optional<::User> PlayerOfReply(const std::string& json);
};

}  // namespace ServerAndData
