#pragma once

#include <QString>

#include <functional>
#include <string>
#include <sys/types.h>

// What the processes of this machine hold open, as /proc shows it: used to
// tell a server or a lock held by a program that runs from one held on by a
// copy that its ended maker left behind.
namespace ProcessHolders {

// The target of a /proc link ("socket:[n]", a file's path); a program file
// replaced while it runs (an update) keeps its own path. Empty when the link
// cannot be read.
std::string linkTarget(const std::string &link);

// The program file this process runs.
std::string ownProgram();

// The program file of the process of the /proc folder.
std::string programOf(const std::string &folder);

bool isZombie(pid_t pid);

enum class Holds { Yes, No, Unknown };

// Whether the process of the /proc folder has a descriptor for which
// `matches` holds (it gets the descriptor's /proc path); Unknown when its
// descriptors cannot be read.
Holds holds(const std::string &folder, const std::function<bool(const std::string &descriptor)> &matches);

// Calls visit with the number and /proc folder of each process that holds a
// descriptor for which `matches` holds, until visit returns false; false
// when the processes cannot be looked through.
bool forEachHolder(const std::function<bool(const std::string &descriptor)> &matches,
                   const std::function<bool(pid_t pid, const std::string &folder)> &visit);

// The process of the /proc folder as "pid (program, state parent ppid)", for
// the log.
QString describe(pid_t pid, const std::string &folder);

// Ends (SIGKILL: such a copy may still have its program's own handlers) each
// process other than this one that holds a descriptor for which `matches`
// holds and runs this very program; the caller has made sure they serve
// nobody. Gives every holder described for the log, "; " between them, those
// ended marked so; empty when none is seen.
QString endCopiesOfThisProgram(const std::function<bool(const std::string &descriptor)> &matches);

}
