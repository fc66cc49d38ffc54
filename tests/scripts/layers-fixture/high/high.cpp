/*
 * Adds one to what low() returns, so high() gives 2.
 */
#include "high/high.h"
#include "low/low.h"
int high() { return low() + 1; }
