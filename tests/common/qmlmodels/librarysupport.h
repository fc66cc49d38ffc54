#pragma once

#include "common/database/database_entrystructure.h"

#include <QString>
#include <QStringList>

class QmlJobMaterialModel;
class QQmlEngine;

// Fixtures of the library tests: rows written straight into the tables of
// the job database in the test's private data folder.
namespace LibraryTest {

// The settings table's working columns, the library models over the given
// engine and, once per process, the QML types and enumerations the library
// views import.
void initializeLibraryModels(QQmlEngine *engine);
// One engine for the whole test program, with the library models made over
// it on first use.
QQmlEngine *sharedLibraryEngine();

QString databasePath();
// The name with a few random letters after it: rows of one test program
// stay apart in the shared database.
QString unique(const QString &name);
// The sqlite3 command-line tool on the job database; its output, trimmed.
QString sqlite(const QString &sql);
int sqliteInt(const QString &sql);

int addFolder(const QString &name);
// A subfolder of the folder; also listed in the folder's subfolder list.
// Of a job folder, or of a material folder (materials and job settings).
int addSubfolder(int folderId, const QString &name, bool ofMaterialFolder = false);
// A job with its own settings row; returns the job's "ID".
int addJob(const QString &name, int folderId, int subfolderId, qint64 created = 0, const QString &notes = QString());
// Names of the item rows of a list, in order.
QStringList itemNames(const QmlJobMaterialModel &model);
// Names of the heading rows.
QStringList headingNames(const QmlJobMaterialModel &model);
// The index of the heading row, or of the item row, of that name; -1 when
// none is listed.
int headingIndex(const QmlJobMaterialModel &model, const QString &name);
int itemIndex(const QmlJobMaterialModel &model, const QString &name);
// Chooses a job folder as the operator does: the group rows are built, the
// folder's own group is selected and its items listed (no search, default
// sort).
void openJobFolder(int folderId);

}
