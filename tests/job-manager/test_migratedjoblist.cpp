// The job list of the job manager's real main window over a shop's job
// database of an older version, updated as the dashboard's start updates
// it: every job the older database held is listed in a folder the list
// shows, also those it filed in no folder there is.
#include "common/database/config.h"
#include "common/database/databasenames.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "dashboard/migration/databaseupdater.h"
#include "tests/dashboard/migration/migrationfixtures.h"
#include "tests/job-manager/joblistsqlite.h"
#include "tests/job-manager/mainwindowprogram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// The ids of the jobs the list shows in a folder, every group opened in turn.
QStringList listedInFolder(int folderId)
{
    ListManager *lists = ListManager::inst();
    QmlJobFolderModel *folders = lists->jobFolderModel();
    lists->populateJobFolderList(folders, folderId, true);
    // The temporary jobs are chosen as their row in the folder column is.
    for (int i = 0; i < folders->count() && folders->currentId() != folderId; ++i)
        if (folders->dataAtIndex(i, QStringLiteral("ID")).toInt() == folderId)
            folders->setCurrentIndex(i);
    EXPECT_EQ(folders->currentId(), folderId);
    QmlJobModel *jobs = lists->jobsModel();
    QList<int> groups;
    for (int g = 0; g < jobs->count(); ++g)
        if (jobs->isFolderRow(g))
            groups << jobs->dataAtIndex(g, QStringLiteral("ID")).toInt();
    // Opening a group closes the one open before it: the headings move.
    QStringList ids;
    for (int groupId : groups) {
        for (int g = 0; g < jobs->count(); ++g)
            if (jobs->isFolderRow(g) && jobs->dataAtIndex(g, QStringLiteral("ID")).toInt() == groupId) {
                if (jobs->currentSubfolderId() != groupId)
                    jobs->selectItem(g);
                break;
            }
        EXPECT_EQ(jobs->currentSubfolderId(), groupId);
        for (int id : listedJobIds(jobs))
            ids << QString::number(id);
    }
    return ids;
}

}

// Jobs of a 2.0 database filed in no folder (NULL, text, a folder removed),
// in a subfolder their folder does not list, in a subfolder of the
// uncategorized or the temporary jobs, beside the shop's jobs in folders and subfolders: once
// updated, the job list shows each of them in the folder it is filed in.
// (Those filed in no folder there is were listed nowhere.)
TEST(MigratedJobList, EveryJobOfTheUpdatedDatabaseIsListed)
{
    const QString old = MigrationTest::shopDatabase(QStringLiteral("2.0.4.0"), 40);
    DbTest::sqlite(old, QStringLiteral(
        "INSERT INTO Jobs(ID, Name, CategoryID, SubCategoryID, JobDataID, SettingsID, SortID) VALUES "
        "(107, 'Stray none', NULL, NULL, 1, 15, 107), (108, 'Stray text', 'x', 0, 1, 15, 108), "
        "(109, 'Stray removed', 99, 0, 1, 15, 109), (110, 'Stray subfolder', 1, 999, 1, 15, 110), "
        "(111, 'Stray uncategorized', 0, 5, 1, 15, 111), (112, 'Temporary', -2, -2, 1, 15, 112), "
        "(113, 'Stray temporary', -2, 0, 1, 15, 113);"));
    const QString file = DatabaseNames::jobDatabasePath();
    QFile::remove(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    ASSERT_TRUE(QFile::copy(old, file));
    {
        DBMain main(file);
        Config config(DatabaseNames::configDatabasePath());
        DatabaseUpdater updater(main, config.manager());
        updater.setShowProgress(false);
        updater.setPrinterLookup([](const QString &) { return std::pair<bool, QString>{false, QString()}; });
        updater.updateConfigTable(updater.isNewDatabase());
        ASSERT_TRUE(updater.updateMainDatabase());
    }
    libraryTabsShown();
    QStringList listed;
    for (const QString &folder :
         QStringList{QStringLiteral("0"), QStringLiteral("-2")} + DbTest::sqlite(file, QStringLiteral("SELECT ID FROM JobFolders")).split('\n')) {
        SCOPED_TRACE(folder.toStdString());
        const QStringList inFolder = listedInFolder(folder.toInt());
        for (const QString &id : inFolder)
            EXPECT_EQ(DbTest::sqlite(file, QStringLiteral("SELECT FolderID FROM Jobs WHERE ID = %1").arg(id)), folder)
                << id.toStdString();
        listed += inFolder;
    }
    for (const QString &id : DbTest::sqlite(file, QStringLiteral("SELECT ID FROM Jobs")).split('\n'))
        EXPECT_EQ(listed.count(id), 1) << "job " << id.toStdString() << " of "
                                       << DbTest::sqlite(file, QStringLiteral("SELECT Name, FolderID, SubFolderID FROM Jobs "
                                                                              "WHERE ID = %1").arg(id)).toStdString();
}
