/*
 * Gives the library tests their models, their rows and an independent look at the stored result.
 * Rows are added through the program's own table classes, while the sqlite helpers read the same
 * file from a separate process. The row helpers return the new id, which the next call takes as
 * its folder or subfolder. The list helpers then turn a name into a row index that the model's
 * methods accept.
 */
#include "librarysupport.h"

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/dialogtypes.h"
#include "common/modeltypes.h"
#include "common/origincorners.h"
#include "common/print-generation/settingkeys.h"
#include "common/processtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobmaterialmodel.h"
#include "common/qmlmodels/xmlmodelhatching.h"
#include "common/qmlmodels/xmlmodelreadonly.h"
#include "common/sorttypes.h"

#include <QUuid>
#include <QProcess>
#include <QQmlEngine>

namespace LibraryTest {

void initializeLibraryModels(QQmlEngine *engine)
{
    // Type registration and the settings columns apply to the whole process, so one pass is
    // enough. The models depend on the engine passed in and are therefore set up on each call,
    // outside this block.
    static bool registered = false;
    if (!registered) {
        installSettingsTableKeys();
        qmlRegisterType<DialogTypes>("QmlDialogTypes", 1, 0, "QmlDialogTypes");
        qmlRegisterType<ModelTypes>("QmlModelTypes", 1, 0, "QmlModelTypes");
        qmlRegisterType<SortTypes>("QmlSortTypes", 1, 0, "QmlSortTypes");
        qmlRegisterType<ProcessTypes>("QmlProcessTypes", 1, 0, "QmlProcessTypes");
        qmlRegisterType<XmlModelReadOnly>("XmlModel", 1, 0, "XmlModelReadOnly");
        qmlRegisterType<XmlModelHatching>("XmlModel", 1, 0, "XmlModelHatching");
        // The tool tips of the process summaries place themselves by corner.
        qmlRegisterType<OriginCorners>("QmlOriginCorners", 1, 0, "QmlOriginCorners");
        qRegisterMetaType<ModelTypes::Model_Types>("ModelTypes::Model_Types");
        qRegisterMetaType<ProcessTypes::Type>("ProcessTypes::Type");
        registered = true;
    }
    ListManager::inst()->initializeModels(engine, false);
}

QQmlEngine *sharedLibraryEngine()
{
    // Created on first use and never deleted, so the engine outlives every test that uses the
    // models made over it.
    static QQmlEngine *engine = nullptr;
    if (!engine) {
        engine = new QQmlEngine;
        initializeLibraryModels(engine);
    }
    return engine;
}

QString unique(const QString &name)
{
    // The Id128 form has no braces or hyphens, so the first eight characters are all hex digits:
    // "Kept" becomes something like "Kept 3f9a12c4".
    return name + QLatin1Char(' ') + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

QString databasePath()
{
    return DBMain::inst().path();
}

QString sqlite(const QString &sql)
{
    QProcess p;
    // The tool opens the file over its own connection and so sees only what has been committed,
    // not what a model merely holds in memory. The arguments go as a list without a shell, so
    // quotes inside the SQL arrive unchanged.
    p.start(QStringLiteral("sqlite3"), {databasePath(), sql});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

int sqliteInt(const QString &sql)
{
    // Text that is not a single integer, such as the empty output of a query without rows, reads
    // as 0. Queries with count(*) keep a real zero distinct from a missing row.
    return sqlite(sql).toInt();
}

int addFolder(const QString &name)
{
    const auto t = DBMain::inst().table(QStringLiteral("JobFolders"));
    EntryStructure row = t->unpackStructure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), name);
    // Starts as an empty list in the stored XML form, which addSubfolder reads back and extends.
    row.set(QStringLiteral("Subfolders"), Table::intListToXmlString({}));
    return t->add(row, false);
}

int addSubfolder(int folderId, const QString &name, bool ofMaterialFolder)
{
    const auto t = DBMain::inst().table(ofMaterialFolder ? QStringLiteral("MaterialSubfolders")
                                                         : QStringLiteral("JobSubfolders"));
    EntryStructure row = t->unpackStructure();
    row.setAllNull();
    row.set(QStringLiteral("Name"), name);
    // The subfolder row comes first, because the folder's list needs its id.
    const int id = t->add(row, false);
    const auto folders =
        DBMain::inst().table(ofMaterialFolder ? QStringLiteral("MaterialFolders") : QStringLiteral("JobFolders"));
    // Makes the parent the table's current row; the get, set and saveEntry below all work on it.
    // The folder must exist in the table chosen by ofMaterialFolder. A list of 4 becomes 4, 7 when
    // the new id is 7.
    folders->selectFirst(QStringLiteral("ID"), folderId, WHERE_EQUAL);
    QList<int> ids = Table::xmlStringToIntList(folders->get(QStringLiteral("Subfolders")).toString());
    ids << id;
    folders->set(QStringLiteral("Subfolders"), Table::intListToXmlString(ids));
    folders->saveEntry();
    return id;
}

int addJob(const QString &name, int folderId, int subfolderId, qint64 created, const QString &notes)
{
    const auto settings = DBMain::inst().table(QStringLiteral("Settings"));
    EntryStructure s = settings->unpackStructure();
    s.setAllNull();
    s.set(QStringLiteral("Name"), name);
    s.set(QStringLiteral("ProcessSettings"), QStringLiteral("<list/>"));
    // Added before the job, which stores this id as its SettingsID. Each job gets a row of its
    // own, so a test can check that deleting the job removes exactly that row.
    const int settingsId = settings->add(s, false);
    const auto jobs = DBMain::inst().table(QStringLiteral("Jobs"));
    EntryStructure j = jobs->unpackStructure();
    j.setAllNull();
    j.set(QStringLiteral("Name"), name);
    j.set(QStringLiteral("Notes"), notes);
    j.set(QStringLiteral("FolderID"), folderId);
    // 0 files the job directly in the folder, outside any subfolder.
    j.set(QStringLiteral("SubFolderID"), subfolderId);
    j.set(QStringLiteral("SettingsID"), settingsId);
    j.set(QStringLiteral("JobDataID"), -1);
    j.set(QStringLiteral("CreationDate"), QString::number(created));
    j.set(QStringLiteral("Printed"), QString::number(created));
    return jobs->add(j, false);
}

QStringList itemNames(const QmlJobMaterialModel &model)
{
    QStringList names;
    // Headings and items share one run of row numbers, so the rows have to be told apart one by
    // one. Only what the model lists at the moment is returned.
    for (int i = 0; i < model.count(); ++i) {
        if (!model.isFolderRow(i))
            names << model.dataAtIndex(i, QStringLiteral("Name")).toString();
    }
    return names;
}

QStringList headingNames(const QmlJobMaterialModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i) {
        if (model.isFolderRow(i))
            names << model.dataAtIndex(i, QStringLiteral("Name")).toString();
    }
    return names;
}

static int rowIndex(const QmlJobMaterialModel &model, const QString &name, bool heading)
{
    for (int i = 0; i < model.count(); ++i) {
        // The heading flag keeps a folder and a job of the same name apart. The comparison is
        // exact and the first match wins, so names should be distinct within a list. The index
        // holds only until the list is rebuilt.
        if (model.isFolderRow(i) == heading && model.dataAtIndex(i, QStringLiteral("Name")).toString() == name)
            return i;
    }
    return -1;
}

int headingIndex(const QmlJobMaterialModel &model, const QString &name)
{
    return rowIndex(model, name, true);
}

int itemIndex(const QmlJobMaterialModel &model, const QString &name)
{
    return rowIndex(model, name, false);
}

void openJobFolder(int folderId)
{
    ListManager *lists = ListManager::inst();
    // The jobs model is shared by all tests of the process. A search text left by an earlier test,
    // for instance one that stopped at a failed assertion, would otherwise still filter this
    // folder's rows, so search and sort are reset before the list is filled.
    lists->jobsModel()->setSearchText(QString());
    lists->jobsModel()->setSortTypeInt(0);
    lists->populateJobFolderList(lists->jobFolderModel(), folderId, true);
}

}
