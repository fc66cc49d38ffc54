#include "common/utilities/common/processholders.h"

#include <QFile>
#include <QStringList>

#include <csignal>

#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace ProcessHolders {

std::string linkTarget(const std::string &link)
{
    char target[4096];
    const ssize_t length = ::readlink(link.c_str(), target, sizeof(target) - 1);
    if (length <= 0)
        return {};
    std::string text(target, size_t(length));
    const std::string replaced = " (deleted)";
    if (text.size() > replaced.size() && text.compare(text.size() - replaced.size(), replaced.size(), replaced) == 0)
        text.resize(text.size() - replaced.size());
    return text;
}

std::string ownProgram()
{
    return linkTarget("/proc/self/exe");
}

std::string programOf(const std::string &folder)
{
    return linkTarget(folder + "/exe");
}

bool isZombie(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end >= 0 && text.mid(end + 1).trimmed().startsWith('Z');
}

Holds holds(const std::string &folder, const std::function<bool(const std::string &descriptor)> &matches)
{
    DIR *descriptors = ::opendir((folder + "/fd").c_str());
    if (!descriptors)
        return Holds::Unknown;
    Holds found = Holds::No;
    while (const struct dirent *descriptor = ::readdir(descriptors)) {
        if (descriptor->d_name[0] == '.')
            continue;
        if (matches(folder + "/fd/" + descriptor->d_name)) {
            found = Holds::Yes;
            break;
        }
    }
    ::closedir(descriptors);
    return found;
}

bool forEachHolder(const std::function<bool(const std::string &descriptor)> &matches,
                   const std::function<bool(pid_t pid, const std::string &folder)> &visit)
{
    DIR *processes = ::opendir("/proc");
    if (!processes)
        return false;
    while (const struct dirent *process = ::readdir(processes)) {
        const char *name = process->d_name;
        if (*name < '1' || *name > '9')
            continue;
        const std::string folder = std::string("/proc/") + name;
        if (holds(folder, matches) == Holds::Yes && !visit(pid_t(std::atoi(name)), folder))
            break;
    }
    ::closedir(processes);
    return true;
}

QString describe(pid_t pid, const std::string &folder)
{
    // Its state and parent, from the fields after the program's name.
    QFile stat(QString::fromStdString(folder + "/stat"));
    QByteArray fields;
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        fields = text.mid(text.lastIndexOf(')') + 2).split(' ').mid(0, 2).join(" parent ");
    }
    return QStringLiteral("%1 (%2, %3)").arg(pid).arg(QString::fromStdString(programOf(folder)),
                                                     QString::fromLatin1(fields));
}

QString endCopiesOfThisProgram(const std::function<bool(const std::string &descriptor)> &matches)
{
    const std::string own = ownProgram();
    QStringList holders;
    forEachHolder(matches, [&](pid_t pid, const std::string &folder) {
        QString item = describe(pid, folder);
        if (!own.empty() && programOf(folder) == own && pid != ::getpid() && ::kill(pid, SIGKILL) == 0)
            item += QStringLiteral(", a leftover of the ended program: ended");
        holders << item;
        return true;
    });
    return holders.join(QStringLiteral("; "));
}

}
