#pragma once

// Build constants fixed when the program is built: the time this file's
// users were compiled and the short identifier of the source revision
// (written by the build into the build tree, see commitid.cmake).
#if __has_include("common/project-version/commitid.h")
#include "common/project-version/commitid.h"
#endif
#ifndef TALVEX_COMMIT_ID
#define TALVEX_COMMIT_ID "000000000"
#endif

#define TALVEX_BUILD_DATE __DATE__
#define TALVEX_BUILD_TIME __TIME__
