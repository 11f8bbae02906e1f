#include "tournaments/UserTournament.h"
