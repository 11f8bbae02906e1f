/*
 * Passes messages on to the engine's log at the matching level.
 */
#include "core/managers/GameDebugLog.h"

#include "engine/core/Log.h"

void GameDebugLog::awake() { engine::Log::setEnabled(false); }

// The message is an argument, not the format, so braces in it are printed as they are.
void GameDebugLog::Log(std::string_view message) { engine::Log::info("{}", message); }
void GameDebugLog::LogWarning(std::string_view message) { engine::Log::warning("{}", message); }
void GameDebugLog::LogError(std::string_view message) { engine::Log::error("{}", message); }
void GameDebugLog::LogException(const std::exception& exception) { engine::Log::error("{}", exception.what()); }
