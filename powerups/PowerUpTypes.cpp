#include "powerups/PowerUpTypes.h"
