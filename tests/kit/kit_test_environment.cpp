// The kit tests read the game's own resources.
#include "support/resources_environment.h"
