#include "engine/core/Log.h"

int main() {
  engine::Log::info("tarnwick: engine booted; no game server is configured");
  return 0;
}
