#include "common/database/jobtable.h"

#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/settingstable.h"
#include "common/database/storetransaction.h"

#include <QDebug>

#include <QXmlStreamReader>

JobTable::JobTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("CreationDate"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("Printed"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("Name"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("DefaultThumbnail"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("FolderID"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("SubFolderID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("JobData"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("JobDataID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("SettingsID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("SettingsHistory"), QStringLiteral("BLOB"), QString());
    addColumn(QStringLiteral("Resolution"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("Notes"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("DeleteAfterPrint"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("MoveAfterSave"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("MachineTypeAtLastSave"), QStringLiteral("NUM"), QStringLiteral("-1"));
    addColumn(QStringLiteral("TableSizeAtLastSave"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("Version"), QStringLiteral("TEXT"), QString());
    createTable();
    // A job list reads and counts the jobs of one folder and subfolder: the
    // index spares it reading the whole table. Files made before it get it
    // when they are opened.
    if (DatabaseQuery::isPlainName(name))
        prepareExec(QStringLiteral("CREATE INDEX IF NOT EXISTS \"") + name + QStringLiteral("_Folders\" ON ")
                    + DatabaseQuery::quotedTable(name) + QStringLiteral(" (FolderID, SubFolderID);"));
}

EntryStructure JobTable::packStructure(EntryStructure dataStructure)
{
    return SettingsTable::dropWorkingColumns(dataStructure);
}

EntryStructure JobTable::combine(QList<std::shared_ptr<Table>> tables)
{
    EntryStructure result = unpackStructure();
    for (const auto &t : tables) {
        if (!t)
            continue;
        for (EntryColumn c : t->unpackStructure()) {
            if (!c.name.startsWith(QLatin1String("Global_")) && !c.name.startsWith(QLatin1String("Default_")))
                c.name = t->name() + QLatin1Char('_') + c.name;
            result.append(c);
        }
    }
    return result;
}

QList<int> JobTable::settingsIdsOfEntry(const EntryStructure &jobRow)
{
    QList<int> ids;
    ids << jobRow.get(QStringLiteral("SettingsID")).toString().toInt();
    for (const auto &p : xmlStringToStringPairList(jobRow.get(QStringLiteral("SettingsHistory")).toString()))
        ids << p.second.toInt();
    return ids;
}

QList<int> JobTable::dataIdsOfJob(const std::shared_ptr<Table> &jobsTable, int jobId)
{
    if (!jobsTable || !jobsTable->selectFirst(QStringLiteral("ID"), jobId, WHERE_LIKE))
        return QList<int>();
    return settingsIdsOfEntry(jobsTable->structure());
}

bool JobTable::removeJobAndData(const std::shared_ptr<Table> &jobsTable, int jobId,
                                const std::function<bool(const EntryStructure &)> &stillRemovable)
{
    if (!jobsTable)
        return false;
    DBMain &db = DBMain::inst();
    // The rows go together or not at all: a job row left with its settings
    // gone (a delete refused half way, the database held by the other
    // program) cannot be opened or printed again. The row is read again
    // under the write lock, so that what is removed is the job as it is now
    // (the other program may have printed it, filed it, or removed it since
    // the caller looked).
    StoreTransaction store(db);
    if (!store.begin()) {
        qWarning() << "The job" << jobId << "was not removed: the database is held by another program or not open";
        return false;
    }
    if (!jobsTable->selectFirst(QStringLiteral("ID"), jobId, WHERE_EQUAL))
        return false;
    const EntryStructure job = jobsTable->structure();
    if (stillRemovable && !stillRemovable(job))
        return false;
    const auto settings = db.settingsTable();
    const auto data = db.jobDataTable();
    bool ok = settings && data;
    if (ok) {
        for (int id : settingsIdsOfEntry(job))
            ok = ok && settings->remove(id);
    }
    ok = ok && data->remove(job.get(QStringLiteral("JobDataID")).toInt());
    ok = ok && jobsTable->remove(jobId);
    if (!ok || !store.commit()) {
        qWarning() << "The job" << jobId << "was not removed: the database did not take the delete";
        return false;
    }
    return true;
}

void JobTable::updateFromJobXml(const QByteArray &jobXml)
{
    QXmlStreamReader reader(jobXml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("job")) {
            set(QStringLiteral("Name"), readAttribute(&reader, QStringLiteral("name")));
            set(QStringLiteral("Resolution"), readAttribute(&reader, QStringLiteral("resolution")));
            set(QStringLiteral("SettingsID"), readAttribute(&reader, QStringLiteral("globalsettings")));
        }
    }
    saveEntry();
}
