#include "common/database/jobtable.h"

#include "common/database/dbmain.h"
#include "common/database/jobdatatable.h"
#include "common/database/settingstable.h"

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

void JobTable::removeJobAndData(const std::shared_ptr<Table> &jobsTable, int jobId)
{
    if (!jobsTable || !jobsTable->selectFirst(QStringLiteral("ID"), jobId, WHERE_LIKE))
        return;
    const EntryStructure job = jobsTable->structure();
    if (const auto settings = DBMain::inst().settingsTable()) {
        for (int id : settingsIdsOfEntry(job))
            settings->remove(id);
    }
    if (const auto data = DBMain::inst().jobDataTable())
        data->remove(job.get(QStringLiteral("JobDataID")).toInt());
    jobsTable->remove(jobId);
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
