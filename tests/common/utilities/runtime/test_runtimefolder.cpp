// The user's runtime folder: one rule for the programs and for the CUPS
// backend, which CUPS runs without the user's session environment. Each row
// lays out a private "/run/user" and "/tmp" and asks where the sockets are.
#include "common/utilities/networking/localsocketpath.h"
#include "common/utilities/runtime/runtimefolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class System { Missing, OwnFolder, File, ForeignFolder };

struct Case {
    const char *name;
    const char *session; // XDG_RUNTIME_DIR, or null
    System system;
    const char *expected; // "session", "system" or "temporary"
};

class RuntimeFolderRule : public ::testing::TestWithParam<Case>
{
};

TEST_P(RuntimeFolderRule, FindsTheSameFolderForEveryCaller)
{
    const Case &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RuntimeFolder::Bases bases;
    bases.system = (dir.path() + QStringLiteral("/run/user")).toStdString();
    bases.temporary = (dir.path() + QStringLiteral("/tmp")).toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bases.system)));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(bases.temporary)));
    const uid_t uid = ::geteuid();
    const std::string own = bases.system + "/" + std::to_string(uid);
    switch (c.system) {
    case System::Missing:
        break;
    case System::OwnFolder:
        ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
        break;
    case System::File: {
        QFile f(QString::fromStdString(own));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        break;
    }
    case System::ForeignFolder:
        if (uid != 0)
            GTEST_SKIP() << "giving a folder to another user needs root";
        ASSERT_EQ(::mkdir(own.c_str(), 0700), 0);
        ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
        break;
    }
    const std::string name = RuntimeFolder::loginName(uid);
    ASSERT_FALSE(name.empty());
    const std::string expected = std::string(c.expected) == "session" ? std::string(c.session)
                                 : std::string(c.expected) == "system" ? own
                                                                       : bases.temporary + "/runtime-" + name;
    EXPECT_EQ(RuntimeFolder::locate(c.session, uid, name, bases), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RuntimeFolderRule,
    ::testing::Values(Case{"SessionFolderFirst", "/somewhere/session", System::OwnFolder, "session"},
                      Case{"EmptySessionVariableIsUnset", "", System::Missing, "temporary"},
                      Case{"SessionManagersFolder", nullptr, System::OwnFolder, "system"},
                      Case{"NoSessionManager", nullptr, System::Missing, "temporary"},
                      Case{"SystemPathIsAFile", nullptr, System::File, "temporary"},
                      Case{"SystemFolderOfAnotherUser", nullptr, System::ForeignFolder, "temporary"}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Without a session folder the programs put their sockets where the backend
// (which never sees the user's session) looks for them, not in Qt's fallback
// under $TMPDIR; a fallback folder is made private to the user.
TEST(RuntimeFolderOfThePrograms, FollowTheBackendsRuleWithoutASession)
{
    const QByteArray session = qgetenv("XDG_RUNTIME_DIR");
    const bool tmpSet = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmp = qgetenv("TMPDIR");
    QTemporaryDir elsewhere;
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", elsewhere.path().toLocal8Bit());
    const uid_t uid = ::geteuid();
    const std::string rule = RuntimeFolder::locate(nullptr, uid, RuntimeFolder::loginName(uid));
    const QString folder = LocalSocketPath::runtimeFolder();
    const QString socket = LocalSocketPath::fullPath(QStringLiteral("TalvexLaserX"));
    qputenv("XDG_RUNTIME_DIR", session);
    if (tmpSet)
        qputenv("TMPDIR", tmp);
    else
        qunsetenv("TMPDIR");
    EXPECT_EQ(folder.toStdString(), rule);
    EXPECT_EQ(socket, folder + QStringLiteral("/TalvexLaserX"));
    struct stat info {};
    ASSERT_EQ(::stat(rule.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, uid);
    if (rule.rfind("/tmp/", 0) == 0) {
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }

    // With a session folder, that one.
    EXPECT_EQ(LocalSocketPath::runtimeFolder(), QString::fromLocal8Bit(session));
}

} // namespace
