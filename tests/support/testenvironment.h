#pragma once

#include <QString>

namespace TestEnvironment {

// Points HOME and the XDG data, config, cache and runtime folders of this
// test process at private temporary folders, so that tests running in
// parallel never share application data, sockets or lock files.
// Safe to call more than once; returns the root of the private folders.
QString isolate();

// The top of the source tree (for fixtures), from TALVEX_SOURCE_DIR.
QString sourceDir();

}
