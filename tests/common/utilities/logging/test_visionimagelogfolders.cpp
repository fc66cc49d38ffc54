/*
 * Checks the image log folders on disk: building the object creates them under the application
 * data directory, and clearing one removes files by name. The tests share these folders, so a file
 * one test writes can still be there for the next; the clearing test therefore works in another
 * folder than the one holding a.png.
 */
#include "common/utilities/common/file_utils.h"
#include "common/utilities/logging/visionimagelogfolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(VisionImageLogFolders, CreatesTheFiveFoldersAndKeepsFiles)
{
    VisionImageLogFolders folders;
    const QString base = FileUtil::appDataDirectory(QString()).absolutePath();
    EXPECT_EQ(folders.basePath(), base);
    EXPECT_EQ(folders.folderPath(VisionImageLogFolders::CarriageImages), QStringLiteral("/logs/carriage_images/"));
    // The doubled slash is expected: the base path is joined with a slash to a folder text that
    // already starts with one.
    EXPECT_EQ(folders.imageFolderPath(VisionImageLogFolders::VisionJobImages),
              base + QStringLiteral("//logs/vision_job_images/"));
    for (const char *name : {"carriage_images", "target_images", "overhead_images", "aruco_images", "vision_job_images"})
        EXPECT_TRUE(QDir(base + QStringLiteral("/logs/") + QLatin1String(name)).exists()) << name;

    const QString kept = folders.imageFolderPath(VisionImageLogFolders::TargetImages) + QStringLiteral("a.png");
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    VisionImageLogFolders again;
    EXPECT_TRUE(QFile::exists(kept));
}

TEST(VisionImageLogFolders, ClearRemovesOnlyFilesWithADot)
{
    VisionImageLogFolders folders;
    const QString dir = folders.imageFolderPath(VisionImageLogFolders::OverheadImages);
    for (const char *name : {"one.png", "two.jpg", "nodot"}) {
        QFile file(dir + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with a dot in its name must survive; the file listing below leaves folders out, so
    // it is checked separately.
    QDir(dir).mkdir(QStringLiteral("sub.dir"));
    folders.clearFolder(VisionImageLogFolders::OverheadImages);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("nodot")});
    EXPECT_TRUE(QDir(dir + QStringLiteral("sub.dir")).exists());
}

TEST(VisionImageLogFolders, UnknownKindGivesEmptyFolderText)
{
    VisionImageLogFolders folders;
    EXPECT_EQ(folders.folderPath(7), QString());
    EXPECT_EQ(folders.imageFolderPath(7), folders.basePath() + QStringLiteral("/"));

}
