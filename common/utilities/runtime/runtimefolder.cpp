#include "common/utilities/runtime/runtimefolder.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace RuntimeFolder {

namespace {

bool ownedFolder(const std::string &path, uid_t uid)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid;
}

} // namespace

std::string locate(const char *sessionFolder, uid_t uid, const std::string &loginName, const Bases &bases)
{
    if (sessionFolder && *sessionFolder)
        return sessionFolder;
    const std::string system = bases.system + "/" + std::to_string(uid);
    if (ownedFolder(system, uid))
        return system;
    return bases.temporary + "/runtime-" + loginName;
}

std::string loginName(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry {}, *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return {};
    return found->pw_name;
}

std::string ensureForThisProcess(const Bases &bases)
{
    const uid_t uid = ::geteuid();
    const char *session = std::getenv("XDG_RUNTIME_DIR");
    const std::string name = loginName(uid);
    if ((!session || !*session) && name.empty())
        return {};
    const std::string folder = locate(session, uid, name, bases);
    if (session && *session)
        return folder;
    if (folder.rfind(bases.temporary + "/", 0) != 0)
        return folder;
    // The fallback in the shared temporary folder: ours and private, or
    // nothing (another user may have made it first).
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    if (!ownedFolder(folder, uid))
        return {};
    ::chmod(folder.c_str(), 0700);
    return folder;
}

} // namespace RuntimeFolder
