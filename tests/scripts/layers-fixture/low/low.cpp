/*
 * Passes on the 1 from unlisted(), which high() then raises.
 */
#include "low/low.h"
#include "high/high.h"
#include "low/unlisted.h"
int low() { return unlisted(); }
