#pragma once
// The local game server of the boot tests (a CTest fixture), reached through
// the engine's own HTTP client, and frames run while the network is served.

#include "engine/testing/TestEngine.h"

#include <functional>
#include <string>

namespace boot::test {

// The fixture server's base URL (http://127.0.0.1:<port>).
std::string serverUrl();

// Frames of `dt` game time, waiting up to 2 ms on the network in between,
// until `done` holds or `maxMs` of real time passed.
bool settle(engine::testing::TestEngine& t, const std::function<bool()>& done, int maxMs = 5000, double dt = 0);

// POST /control/<path> with a JSON body; the reply body (fails the test on an error).
std::string control(engine::testing::TestEngine& t, const std::string& path, const std::string& body);

// The environment document: patched for one entry, replaced, or reset.
void patchEnvironment(engine::testing::TestEngine& t, const std::string& entryJson);
void replaceEnvironment(engine::testing::TestEngine& t, const std::string& text);
void resetEnvironment(engine::testing::TestEngine& t);

}  // namespace boot::test
