#pragma once

#include <QString>

namespace TestEnvironment {

// Points HOME and the XDG data, config, cache and runtime folders of this
// test process at private temporary folders, so that tests running in
// parallel never share application data, sockets or lock files.
// Safe to call more than once; returns the root of the private folders.
QString isolate();

// With TALVEX_TEST_OWN_NAMESPACES set, a test process that is not root
// goes into user, mount and network namespaces of its own, as root of them
// (the same user outside), its loopback up: it and the programs it starts
// see the memory disks it mounts and the machines it listens for on the
// machines' ports below 1024, and nobody else does. To be called first in
// main, while the process has one thread. False (and the process as it
// was, its cases that need root skipping) where the system allows no such
// namespaces; true when not asked or already root.
bool ownNamespacesWhenAsked();

// The top of the source tree (for fixtures), from TALVEX_SOURCE_DIR.
QString sourceDir();

}
