#pragma once
// Which transports carry the traffic with the game server, fixed at start-up:
// the manager boot starts those transports and the senders of the other one
// stay silent. With RestAndSocket every operation goes out on both.

#include "json/Enum.h"

enum class ConnectionType { Socket = 0, Rest = 1, RestAndSocket = 2 };
TW_JSON_ENUM(ConnectionType, Socket, Rest, RestAndSocket)
