#pragma once
// The built-in panels of the modal pusher: "OkCancelModal" (title, body, OK
// and Cancel) and "OkModal" (the same with OK only), each over a backdrop
// that acts as OK when tapped.

#include "engine/resources/Resources.h"

void addModalTemplates(engine::Resources& resources);
