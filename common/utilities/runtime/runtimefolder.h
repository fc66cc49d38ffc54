#pragma once

// The user's runtime folder, where the suite's local sockets and lock files
// live. One rule for the programs and for the CUPS backend, which CUPS runs
// outside the user's session and which must find the same sockets:
//   1. $XDG_RUNTIME_DIR, when the caller is a process of the user's session
//      and the variable is set;
//   2. otherwise /run/user/<uid>, when it is a folder the user owns (the
//      session manager's folder);
//   3. otherwise /tmp/runtime-<login name>, the folder Qt falls back on.
// The temporary folder is always /tmp here: $TMPDIR differs between the
// user's session and the print scheduler's backends.
// Plain C++: the backend links it without Qt.
#include <string>
#include <sys/types.h>

namespace RuntimeFolder {

struct Bases {
    std::string system = "/run/user";
    std::string temporary = "/tmp";
};

// The folder by the rule above (without creating anything). `sessionFolder`
// is the value of XDG_RUNTIME_DIR, or null when the caller is not a process
// of the user's session or the variable is unset.
std::string locate(const char *sessionFolder, uid_t uid, const std::string &loginName, const Bases &bases = {});

// The same for the calling process: its XDG_RUNTIME_DIR, effective user and
// that user's login name. The fallback under the temporary folder is made
// (mode 0700) when missing; an existing one must belong to the user and is
// made private. Empty when no usable folder can be had.
std::string ensureForThisProcess(const Bases &bases = {});

// The login name of a user id (empty when unknown).
std::string loginName(uid_t uid);

} // namespace RuntimeFolder
