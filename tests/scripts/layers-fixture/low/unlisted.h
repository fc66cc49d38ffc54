/*
 * Supplies the constant 1 that low() returns; inline allows repeated inclusion.
 */
#pragma once
inline int unlisted() { return 1; }
