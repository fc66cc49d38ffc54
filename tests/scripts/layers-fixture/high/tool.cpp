/*
 * Exits with 0 when high() returns 2, otherwise with 1.
 */
#include "high/high.h"
int main() { return high() == 2 ? 0 : 1; }
