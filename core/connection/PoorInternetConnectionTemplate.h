#pragma once
// The built-in template "PoorInternetConnection": a strip across the top of
// the screen, on its own overlay canvas, whose message pulses while the
// connection is weak. It never takes touches.

#include "engine/resources/Resources.h"

void addPoorInternetConnectionTemplate(engine::Resources& resources);
