#pragma once
// The built-in template "AlertSystem": the toast host on its own overlay
// canvas, with a toast that does not take touches.

#include "engine/resources/Resources.h"

void addAlertSystemTemplate(engine::Resources& resources);
