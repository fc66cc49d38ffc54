#pragma once

// Marks a function of a library's C interface. Everything else of the engine
// is compiled with hidden visibility, and the link's version script lists only
// these names.
#define TALVEX_C_EXPORT extern "C" __attribute__((visibility("default")))
