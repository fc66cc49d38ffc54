/*
 * Checks where the data paths point, how folders are made, how files are removed by pattern, and
 * how an archive is told from its leading bytes. The path test points XDG_DATA_HOME at temporary
 * folders and compares the composed paths; the folder and removal tests work on real files under a
 * QTemporaryDir. A LogCapture stands in a scope around the calls whose log lines are checked.
 * XDG_DATA_HOME belongs to the whole process and stays changed after the path test.
 */
#include "tests/support/logcapture.h"
#include "common/utilities/common/appdatafile.h"
#include "common/utilities/common/file_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

// The one-argument appDataFilePath keeps the folder of its first call in the process, so this test
// holds only if nothing has called that form earlier.
TEST(FileUtil, PathsFollowTheDataLocationAndFixTheDataFolderOnFirstUse)
{
    QTemporaryDir first, second;
    ::setenv("XDG_DATA_HOME", first.path().toLocal8Bit().constData(), 1);
    EXPECT_EQ(FileUtil::appDataPath(), first.path() + "/Talvex Laser/");
    EXPECT_EQ(FileUtil::appDataDataPath(), first.path() + "/Talvex Laser/data/");
    EXPECT_EQ(FileUtil::appDataFilePath("a.db3"), first.path() + "/Talvex Laser/data/a.db3");

    ::setenv("XDG_DATA_HOME", second.path().toLocal8Bit().constData(), 1);
    // The one-argument form keeps the folder of its first call ...
    EXPECT_EQ(FileUtil::appDataFilePath("a.db3"), first.path() + "/Talvex Laser/data/a.db3");
    // ... the others read the location again.
    EXPECT_EQ(FileUtil::appDataPath(), second.path() + "/Talvex Laser/");
    EXPECT_EQ(FileUtil::appDataFilePath("x.log", "jm-logs"), second.path() + "/Talvex Laser/data/jm-logs/x.log");
    EXPECT_EQ(FileUtil::appDataDirectory("jm-logs").absolutePath(), second.path() + "/Talvex Laser/data/jm-logs");
    // Asking for the directory only composes its path; nothing is created on disk.
    EXPECT_FALSE(FileUtil::appDataDirectory("jm-logs").exists());
    EXPECT_EQ(FileUtil::filePathInDirectory("f", QDir(second.path())), second.path() + "/f");

    // Constructing an AppDataFile sets the file name but does not open the file, even where its
    // folder does not exist yet.
    AppDataFile byFolder("x.log", "jm-logs");
    EXPECT_EQ(byFolder.fileName(), second.path() + "/Talvex Laser/data/jm-logs/x.log");
    EXPECT_FALSE(byFolder.isOpen());
    AppDataFile byDir("y.txt", QDir(first.path()));
    EXPECT_EQ(byDir.fileName(), first.path() + "/y.txt");
}

TEST(FileUtil, EnsurePathExistsCreatesParentsAndLogsOnlyWhenCreating)
{
    QTemporaryDir root;
    const QString deep = root.path() + "/a/b/c";
    {
        LogCapture log;
        EXPECT_TRUE(FileUtil::ensurePathExists(deep));
        // One line is logged for the whole path, although three folders (a, a/b, a/b/c) are made.
        // The ASSERT stops the test before first() would read an empty list.
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(log.lines().first().startsWith("Creating App Data path:"));
    }
    EXPECT_TRUE(QDir(deep).exists());
    {
        LogCapture log;
        EXPECT_TRUE(FileUtil::ensurePathExists(QDir(deep)));
        EXPECT_TRUE(log.lines().isEmpty());
    }
    // A file stands where a folder is wanted.
    QFile blocker(root.path() + "/file");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    LogCapture log;
    // No folder can be made below a regular file, so this fails for root too. Only the last log
    // line is compared, so lines logged before it do not matter.
    EXPECT_FALSE(FileUtil::ensurePathExists(root.path() + "/file/sub"));
    EXPECT_TRUE(log.lines().last().startsWith("Could not create path:"));
}

// An ASSERT in a helper leaves only the helper, so a failed open is reported but the calling test
// runs on.
void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FileUtil, RemoveFilesMatchingPattern)
{
    QTemporaryDir root;
    const QString dir = root.path();
    touch(dir + "/one.log");
    touch(dir + "/two.log");
    touch(dir + "/keep.txt");
    touch(dir + "/.hidden.log");
    QDir(dir).mkdir("sub.log");
    touch(dir + "/sub.log/inner.log");

    // The pattern takes plain files of this one folder: a hidden file stays, and so does a folder
    // whose own name matches, with its content.
    EXPECT_TRUE(FileUtil::removeFilesMatchingPattern(dir, {"*.log"}));
    EXPECT_FALSE(QFile::exists(dir + "/one.log"));
    EXPECT_FALSE(QFile::exists(dir + "/two.log"));
    EXPECT_TRUE(QFile::exists(dir + "/keep.txt"));
    EXPECT_TRUE(QFile::exists(dir + "/.hidden.log"));
    EXPECT_TRUE(QFile::exists(dir + "/sub.log/inner.log"));

    // Nothing to remove counts as success, whether no name matches or the folder is missing.
    EXPECT_TRUE(FileUtil::removeFilesMatchingPattern(dir, {"*.none"}));
    EXPECT_TRUE(FileUtil::removeFilesMatchingPattern(dir + "/missing", {"*"}));
}

TEST(FileUtil, RemoveFilesMatchingPatternReportsAFileThatStays)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root removes files from read-only folders";
    QTemporaryDir root;
    const QString locked = root.path() + "/locked";
    QDir(root.path()).mkdir("locked");
    touch(locked + "/a.tmp");
    touch(locked + "/b.tmp");
    // Removing a file needs write permission on its folder, not on the file, so taking it from the
    // folder makes both removals fail.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    LogCapture log;
    EXPECT_FALSE(FileUtil::removeFilesMatchingPattern(locked, {"*.tmp"}));
    // Write permission comes back so that QTemporaryDir can delete the folder at the end.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Two lines show that the removal goes on to the next file after one has failed.
    EXPECT_EQ(log.lines().filter("File not removed:").size(), 2);
}

// Overwrites the filler from offset 257 on, where a tar header has its magic. With 8 bytes of
// magic the size stays the same as long as it is at least 265.
QByteArray withTarMagic(int size, const QByteArray &magic)
{
    QByteArray content(size, 'x');
    content.replace(257, magic.size(), magic);
    return content;
}

TEST(FileUtil, CompressionTypeFromLeadingBytes)
{
    const QByteArray zip("PK\x03\x04", 4);
    // The explicit length keeps the zero bytes, and the split literal keeps "\0" followed by "00"
    // from being read as one octal escape.
    const QByteArray posix("ustar\0" "00", 8), gnu("ustar  \0", 8);
    // A signature counts only with at least one byte after it: 4 bytes of zip magic are no archive
    // but 5 are, and the tar magic ends at 257 + 8 = 265, so 266 bytes are needed. Content with
    // both signatures is a zip.
    struct Case { QByteArray content; FileUtil::CompressionType type; } cases[] = {
        {zip, FileUtil::NoArchive},
        {zip + 'x', FileUtil::Zip},
        {QByteArray("PK\x05\x06", 4) + 'x', FileUtil::Zip},
        {QByteArray("PK\x07\x08", 4) + 'x', FileUtil::Zip},
        {QByteArray("PK\x01\x02", 4) + 'x', FileUtil::NoArchive},
        {withTarMagic(265, posix), FileUtil::NoArchive},
        {withTarMagic(266, posix), FileUtil::Tar},
        {withTarMagic(300, gnu), FileUtil::Tar},
        {withTarMagic(300, QByteArray("ustar\0" "01", 8)), FileUtil::NoArchive},
        {zip + withTarMagic(300, posix).mid(4), FileUtil::Zip},
        {QByteArray(), FileUtil::NoArchive},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileUtil::getFileCompressionType(c.content), c.type) << c.content.left(8).toHex().constData();
}

TEST(FileUtil, CompressionExtension)
{
    EXPECT_EQ(FileUtil::getFileCompressionExtension(FileUtil::Zip), "zip");
    EXPECT_EQ(FileUtil::getFileCompressionExtension(FileUtil::Tar), "tar");
    LogCapture log;
    EXPECT_EQ(FileUtil::getFileCompressionExtension(FileUtil::NoArchive), "zip");
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines().first(), "Unknown compression extension, using .zip instead");
}

}
