#include "SpokenTime.h"

// Filled in with this language's times, written by hand.
