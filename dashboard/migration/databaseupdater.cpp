#include "dashboard/migration/databaseupdater.h"

#include "dashboard/migration/materialprocessconverter.h"
#include "dashboard/migration/svgupdaterunner.h"

#include "common/database/config.h"
#include "common/database/database_manager.h"
#include "common/database/database_table.h"
#include "common/database/databasequery.h"
#include "common/database/dbmain.h"
#include "common/database/jobfolderstable.h"
#include "common/database/jobtable.h"
#include "common/database/machinetable.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/materialfoldertable.h"
#include "common/database/queryexecuter.h"
#include "common/database/subfolderstable.h"
#include "common/database/threadconnection.h"
#include "common/svg/graphics/imagenode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgcreator.h"
#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <atomic>
#include <cmath>
#include <set>

#include <sqlite3.h>

namespace {

const QString kId = QStringLiteral("ID");
constexpr int kGalvo24 = 12;

QString flagValue(const QMap<QString, QString> &map, const QStringList &flags, const QStringList &values)
{
    for (int i = 0; i < flags.size(); ++i)
        if (map.value(flags[i]) == QLatin1String("1"))
            return map.value(values[i]);
    return QString();
}

const QStringList kAutoFocusFlags = {QStringLiteral("autoFocusRaster"), QStringLiteral("autoFocusVector"),
                                     QStringLiteral("CMautoFocusRaster"), QStringLiteral("CMautoFocusVector")};

// "enabled" becomes "1", "disabled" and "diabled" become "0".
void normaliseFlags(QMap<QString, QString> &map)
{
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it.value() == QLatin1String("enabled"))
            it.value() = QStringLiteral("1");
        else if (it.value() == QLatin1String("disabled") || it.value() == QLatin1String("diabled"))
            it.value() = QStringLiteral("0");
    }
}

// Statements of the updater's own that failed on this thread; with those of
// the tables' executers they tell a step that went on over a refused
// statement.
thread_local quint64 t_updaterFailures = 0;

void statementFailed(const QString &sql, const QSqlQuery &q)
{
    ++t_updaterFailures;
    qWarning() << "Migration statement failed:" << sql << q.lastError().text();
}

quint64 failuresSoFar()
{
    return t_updaterFailures + QueryExecuter::failuresOnThisThread();
}

// Reads rows with the connection directly (bound values), one statement at a
// time under the process-wide query lock.
QList<QSqlRecord> readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QList<QSqlRecord> rows;
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        statementFailed(sql, q);
        return rows;
    }
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        statementFailed(sql, q);
        return rows;
    }
    while (q.next())
        rows << q.record();
    return rows;
}

bool execSql(const QSqlDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        statementFailed(sql, q);
        return false;
    }
    for (const QVariant &b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        statementFailed(sql, q);
        return false;
    }
    return true;
}

QString quotedColumn(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Inserts the columns of a row (all but "ID") as a new row; its id, or -1.
int insertRow(const QSqlDatabase &db, const QString &table, const EntryStructure &row)
{
    QStringList names, marks;
    QVariantList values;
    for (const EntryColumn &c : row) {
        if (c.name == kId || c.name.isEmpty())
            continue;
        names << quotedColumn(c.name);
        marks << QStringLiteral("?");
        values << c.value;
    }
    std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
    QSqlQuery q(db);
    const QString sql = QStringLiteral("INSERT INTO ") + DatabaseQuery::quotedTable(table) + QLatin1Char('(')
                        + names.join(QLatin1Char(',')) + QStringLiteral(") VALUES(") + marks.join(QLatin1Char(','))
                        + QLatin1Char(')');
    if (!q.prepare(sql)) {
        statementFailed(sql, q);
        return -1;
    }
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        statementFailed(sql, q);
        return -1;
    }
    return q.lastInsertId().toInt();
}

// Inserts a copy of a stored row with some columns replaced; the new id, or -1.
int copyRow(const QSqlDatabase &db, const QString &table, int id, const QVariantMap &changes)
{
    const auto rows = readRows(db, QStringLiteral("SELECT * FROM ") + DatabaseQuery::quotedTable(table)
                                       + QStringLiteral(" WHERE ID = ?"), {id});
    if (rows.isEmpty())
        return -1;
    const QSqlRecord &r = rows.first();
    EntryStructure row;
    for (int i = 0; i < r.count(); ++i) {
        EntryColumn c(r.fieldName(i), QString(), QVariant());
        c.value = changes.contains(c.name) ? changes.value(c.name) : r.value(i);
        row.append(c);
    }
    return insertRow(db, table, row);
}

} // namespace

QString focusOffsetOf(QMap<QString, QString> map)
{
    return flagValue(map, kAutoFocusFlags,
                     {QStringLiteral("offsetFocusRaster"), QStringLiteral("offsetFocusVector"),
                      QStringLiteral("CMoffsetFocusRaster"), QStringLiteral("CMoffsetFocusVector")});
}

QString materialThicknessOf(QMap<QString, QString> map)
{
    return flagValue(map, kAutoFocusFlags,
                     {QStringLiteral("materialThicknessRaster"), QStringLiteral("materialThicknessVector"),
                      QStringLiteral("CMmaterialThicknessRaster"), QStringLiteral("CMmaterialThicknessVector")});
}

void dropTable(DatabaseManager &connection, const QString &tableName)
{
    const auto &tables = connection.tables();
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i]->name() != tableName)
            continue;
        std::shared_ptr<Table> t = tables[i];
        t->removeTable();
        auto &list = const_cast<std::vector<std::shared_ptr<Table>> &>(tables);
        list.erase(list.begin() + static_cast<long>(i));
        return;
    }
}

// ---- construction ---------------------------------------------------------

DatabaseUpdater::DatabaseUpdater() : DatabaseUpdater(DBMain::inst(), Config::inst().manager()) {}

DatabaseUpdater::DatabaseUpdater(DatabaseManager &mainDatabase, std::shared_ptr<DatabaseManager> configDatabase)
    : m_main(&mainDatabase), m_config(std::move(configDatabase)),
      m_executer(std::make_unique<QueryExecuter>(mainDatabase.database()))
{
}

DatabaseUpdater::~DatabaseUpdater() = default;

std::shared_ptr<Table> DatabaseUpdater::table(const QString &name) const
{
    for (const auto &t : m_main->tables())
        if (t->name() == name)
            return t;
    return nullptr;
}

// ---- versions -------------------------------------------------------------

Version DatabaseUpdater::programVersion()
{
    return Version(ProjectVersion::programVersionString());
}

EntryStructure DatabaseUpdater::configurationRow()
{
    auto t = table(QStringLiteral("Configuration"));
    if (!t || !t->selectAllEntries() || !t->next(true, true))
        return EntryStructure();
    return t->structure();
}

Version DatabaseUpdater::databaseVersion()
{
    const EntryStructure row = configurationRow();
    if (row.isEmpty())
        return Version();
    const QString text = row.get(QStringLiteral("Version")).toString();
    return text.isEmpty() ? Version() : Version(text);
}

bool DatabaseUpdater::versionsMatch()
{
    const Version d = databaseVersion(), p = programVersion();
    return d.major == p.major && d.minor == p.minor && d.patch == p.patch && d.build == p.build;
}

bool DatabaseUpdater::databaseIsNewer()
{
    return databaseVersion().greaterMajorMinor(programVersion());
}

bool DatabaseUpdater::databaseIsOlder()
{
    return databaseVersion().lessMajorMinor(programVersion());
}

bool DatabaseUpdater::isNewDatabase()
{
    if (configurationRow().isEmpty())
        return true;
    const Version v = databaseVersion();
    return v.major == 0 && v.minor == 0 && v.patch == 0 && v.build == 0;
}

namespace {

// A database without a version is one made new. One that still has the tables
// which the update to 2.2 renames is of an older version whose version was
// lost: taken as new, it would be stamped with the program's version over its
// old tables, and its folders, materials and drawings never updated.
QString versionlessProblem(const QSqlDatabase &db)
{
    QStringList old;
    for (const QSqlRecord &r : readRows(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                           "lower(name) IN ('jobcategories', 'jobsubcategories', "
                                                           "'materialcategories') ORDER BY name")))
        old << r.value(0).toString();
    return old.isEmpty() ? QString()
                         : QStringLiteral("the database has no version, but the tables of a version before 2.2 (%1)")
                               .arg(old.join(QStringLiteral(", ")));
}

}

bool DatabaseUpdater::mainHeldElsewhere() const
{
    return m_versionReadHeld || (m_main && m_main->refusedAsHeldElsewhere());
}

bool DatabaseUpdater::mainWithoutRoom() const
{
    return m_versionReadWithoutRoom || (m_main && m_main->refusedForWantOfRoom());
}

QString DatabaseUpdater::versionProblem()
{
    m_versionReadHeld = false;
    m_versionReadWithoutRoom = false;
    if (!m_main->isOpen())
        return m_main->lastError().text();
    QString text;
    {
        std::lock_guard<DatabaseQueryMutex> lock(databaseQueryMutex());
        QSqlQuery q(m_main->database());
        if (!q.exec(QStringLiteral("SELECT Version FROM Configuration ORDER BY ID LIMIT 1"))) {
            // Kept out past the busy time-out by another program's writer.
            const int code = q.lastError().nativeErrorCode().toInt() & 0xff;
            m_versionReadHeld = code == SQLITE_BUSY || code == SQLITE_LOCKED;
            m_versionReadWithoutRoom = DatabaseManager::failedForWantOfRoom(code, m_main->path());
            return QStringLiteral("the Configuration table cannot be read: ") + q.lastError().text();
        }
        if (q.next())
            text = q.value(0).toString();
    }
    if (text.isEmpty())
        return versionlessProblem(m_main->database());
    return versionTextProblem(text);
}

QString DatabaseUpdater::versionTextProblem(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\d{1,9}\\.\\d{1,9}\\.\\d{1,9}(\\.\\d{1,9})?(\\..*)?$"));
    if (!text.isEmpty() && !form.match(text).hasMatch())
        return QStringLiteral("the version \"%1\" is not a version number").arg(text.left(40));
    return QString();
}

namespace {

// The tables and columns the steps read, by the version below which their
// step runs.
struct Expected
{
    int major, minor;
    const char *table;
    QStringList columns;
};

const std::vector<Expected> &expectedSchema()
{
    static const std::vector<Expected> list = {
        {9999, 0, "Configuration", {"ID", "Version"}},
        {9999, 0, "Jobs", {"ID", "Name", "JobDataID", "SettingsID"}},
        {9999, 0, "NewJobs", {"ID", "JobDataID", "SettingsID"}},
        {9999, 0, "JobData", {"ID", "JobData"}},
        {9999, 0, "Settings", {"ID", "Name", "MachineID", "GlobalSettings"}},
        {9999, 0, "Machines", {"ID", "Name", "Type", "PrinterName"}},
        {2, 2, "Jobs", {"CategoryID", "SubCategoryID"}},
        {2, 2, "NewJobs", {"CategoryID", "SubCategoryID"}},
        {2, 2, "Settings", {"Category", "ColorSettings", "OriginalColorSettings"}},
        {2, 2, "Machines", {"DefaultPrintSettings_Color"}},
        {2, 2, "MaterialCategories", {"ID", "CategoryName", "Name", "MachineID", "ForHatching", "ForJobSettings"}},
        {2, 2, "JobCategories", {"ID", "Name"}},
        {2, 2, "JobSubCategories", {"ID", "Name"}},
    };
    return list;
}

} // namespace

QString DatabaseUpdater::schemaProblem()
{
    if (!m_main->isOpen())
        return m_main->lastError().text();
    return schemaProblemOf(m_main->database(), databaseVersion());
}

namespace {

// Runs fn on a read-only connection of its own to file (nothing is written,
// no column is added); the connection is removed after. `unopened` is the
// result when the file cannot be opened.
QString withReadOnlyDatabase(const QString &file, const QString &unopened,
                             const std::function<QString(const QSqlDatabase &, const QString &)> &fn)
{
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("schema-check-%1").arg(serial.fetch_add(1));
    QString problem = unopened;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QString text;
            bool readable = false;
            {
                QSqlQuery q(db);
                readable = q.exec(QStringLiteral("SELECT Version FROM Configuration ORDER BY ID LIMIT 1"));
                if (readable && q.next())
                    text = q.value(0).toString();
            }
            problem = fn(db, readable ? text : QString());
            if (!readable && problem.isEmpty())
                problem = unopened;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problem;
}

}

QString DatabaseUpdater::schemaProblemBeforeOpening(const QString &file)
{
    if (!QFileInfo::exists(file))
        return QString();
    return withReadOnlyDatabase(file, QString(), [](const QSqlDatabase &db, const QString &text) {
        // Only a database that is to be migrated is checked here; an
        // unreadable version is the start-up's own question.
        const Version version = text.isEmpty() ? Version() : Version(text);
        if (!text.isEmpty() && version.lessMajorMinor(programVersion())
            && !version.lessMajorMinor(Version(1, 0, 0, 0)))
            return schemaProblemOf(db, version);
        return QString();
    });
}

Version DatabaseUpdater::versionOfFile(const QString &file)
{
    Version version(0, 0, 0, 0);
    if (QFileInfo::exists(file))
        withReadOnlyDatabase(file, QString(), [&version](const QSqlDatabase &, const QString &text) {
            if (!text.isEmpty() && versionTextProblem(text).isEmpty())
                version = Version(text);
            return QString();
        });
    return version;
}

bool DatabaseUpdater::isToBeUpdated(const QString &file)
{
    if (!QFileInfo::exists(file))
        return false;
    return !withReadOnlyDatabase(file, QStringLiteral("unread"), [](const QSqlDatabase &, const QString &text) {
                return !text.isEmpty() && Version(text).lessMajorMinor(programVersion()) ? QStringLiteral("older")
                                                                                        : QString();
            }).isEmpty();
}

QString DatabaseUpdater::restoreProblem(const QString &file)
{
    const QString foreign = QStringLiteral("%1 is no job database of this program").arg(file);
    return withReadOnlyDatabase(file, foreign, [&file, &foreign](const QSqlDatabase &db, const QString &text) {
        if (!db.tables().contains(QStringLiteral("Configuration")))
            return foreign;
        if (const QString problem = text.isEmpty() ? versionlessProblem(db) : versionTextProblem(text);
            !problem.isEmpty())
            return QStringLiteral("%1: %2").arg(file, problem);
        // A file without a version row is taken as a database made new.
        const Version version = text.isEmpty() ? programVersion() : Version(text);
        if (version.greaterMajorMinor(programVersion()))
            return QStringLiteral("%1 is of a newer version (%2) of the program").arg(file, text);
        if (version.lessMajorMinor(Version(1, 0, 0, 0)))
            return QStringLiteral("%1 is of a beta version (%2) that can no longer be updated").arg(file, text);
        if (const QString problem = schemaProblemOf(db, version); !problem.isEmpty())
            return QStringLiteral("%1 is no job database of this program: %2").arg(file, problem);
        return QString();
    });
}

QString DatabaseUpdater::schemaProblemOf(const QSqlDatabase &db, const Version &v)
{
    // Each schema entry belongs to a table of exactly its name: SQLite finds
    // tables without regard to case, but drops and renames by the exact name,
    // and a mismatch there leaves a malformed file behind.
    QSet<QString> tables;
    QStringList problems;
    const auto entries = readRows(db, QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master"));
    for (const QSqlRecord &r : entries)
        if (r.value(0).toString() == QLatin1String("table"))
            tables.insert(r.value(1).toString());
    for (const QSqlRecord &r : entries) {
        const QString type = r.value(0).toString(), name = r.value(1).toString(), owner = r.value(2).toString();
        if ((type == QLatin1String("table") && name != owner) || !tables.contains(owner))
            problems << QStringLiteral("the schema entry of %1 \"%2\" names the table \"%3\"").arg(type, name, owner);
    }
    for (const Expected &e : expectedSchema()) {
        if (!v.lessMajorMinor(Version(e.major, e.minor, 0, 0)))
            continue;
        const QString table = QLatin1String(e.table);
        if (!tables.contains(table)) {
            problems << QStringLiteral("the table \"%1\" is missing").arg(table);
            continue;
        }
        QStringList present;
        QStringList keys;
        bool idIsRowId = false;
        for (const QSqlRecord &r :
             readRows(db, QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {table})) {
            present << r.value(0).toString();
            if (r.value(2).toInt() > 0)
                keys << r.value(0).toString();
            if (r.value(0).toString() == kId && r.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                idIsRowId = true;
        }
        // Every row is found, saved and removed by its id: in a table whose
        // ids are not its own key two rows may share one (or have none), a
        // save of one wrote the other over, and copied into a table of the
        // current form the rows failed the whole update.
        if (present.contains(kId) && (!idIsRowId || keys != QStringList{kId}))
            problems << QStringLiteral("the column \"ID\" of the table \"%1\" is not its key").arg(table);
        // Of exactly its name too: SQLite finds a column without regard to
        // case, but the steps read the rows' values by the column's name,
        // and a column of other letter cases was read as empty (colour
        // settings of another case were kept as they were and then taken for
        // print processes, and the update was reported done).
        for (const QString &c : e.columns)
            if (!present.contains(c))
                problems << QStringLiteral("the table \"%1\" has no column \"%2\"").arg(table, c);
    }
    problems.removeDuplicates();
    return problems.join(QStringLiteral("; "));
}

// ---- queries --------------------------------------------------------------

std::vector<int> DatabaseUpdater::idsOf(const DatabaseQuery &query)
{
    std::vector<int> ids;
    EntryStructure row;
    bool ok = m_executer->prepareExecNext(query, &row);
    while (ok) {
        ids.push_back(m_executer->get(kId).toInt());
        ok = m_executer->next(&row, false);
    }
    m_executer->finish();
    return ids;
}

std::vector<int> DatabaseUpdater::allIds(const QString &tableName)
{
    auto t = table(tableName);
    if (!t || !t->selectAllEntries())
        return {};
    return t->getSelectionIds();
}

std::vector<int> DatabaseUpdater::galvoMachineIds()
{
    auto t = table(QStringLiteral("Machines"));
    if (!t || !t->selectEntries(QStringLiteral("Type"), kGalvo24, WHERE_EQUAL, false))
        return {};
    return t->getSelectionIds();
}

std::vector<int> DatabaseUpdater::hatchCategoryIds()
{
    DatabaseQuery q;
    q.select(QStringLiteral("MaterialCategories")).filter(QStringLiteral("ForHatching"), 1, WHERE_EQUAL)
        .orderBy(QStringLiteral("SortID"), true);
    return idsOf(q);
}

std::vector<int> DatabaseUpdater::settingsIdsOfCategory(int categoryId)
{
    std::vector<int> ids;
    for (const QSqlRecord &r : readRows(m_main->database(),
                                        QStringLiteral("SELECT ID FROM Settings WHERE Category = ? ORDER BY ID"),
                                        {categoryId}))
        ids.push_back(r.value(0).toInt());
    return ids;
}

std::vector<int> DatabaseUpdater::hatchSettingsIds()
{
    std::vector<int> ids;
    for (int c : hatchCategoryIds()) {
        const auto s = settingsIdsOfCategory(c);
        ids.insert(ids.end(), s.begin(), s.end());
    }
    return ids;
}

std::vector<int> DatabaseUpdater::jobSettingsFolderIds()
{
    auto t = table(QStringLiteral("MaterialFolders"));
    if (!t || !t->selectEntries(QStringLiteral("ForJobSettings"), QStringLiteral("1"), WHERE_LIKE, false))
        return {};
    return t->getSelectionIds();
}

std::vector<int> DatabaseUpdater::materialFolderIds()
{
    auto t = table(QStringLiteral("MaterialFolders"));
    if (!t || !t->selectEntries(QStringLiteral("ForJobSettings"), QStringLiteral("0"), WHERE_LIKE, false))
        return {};
    return t->getSelectionIds();
}

std::vector<int> DatabaseUpdater::settingsIdsOfJobTable(const QString &tableName)
{
    std::vector<int> ids;
    auto t = table(tableName);
    if (!t)
        return ids;
    for (int id : allIds(tableName)) {
        if (!t->selectFirst(kId, id, WHERE_EQUAL))
            continue;
        for (int s : JobTable::settingsIdsOfEntry(t->structure()))
            ids.push_back(s);
    }
    return ids;
}

std::vector<int> DatabaseUpdater::jobSettingsIds()
{
    std::vector<int> ids = settingsIdsOfJobTable(QStringLiteral("Jobs"));
    const auto more = settingsIdsOfJobTable(QStringLiteral("NewJobs"));
    ids.insert(ids.end(), more.begin(), more.end());
    return ids;
}

std::vector<int> DatabaseUpdater::materialSettingsIds()
{
    const auto jobIds = jobSettingsIds();
    const std::set<int> used(jobIds.begin(), jobIds.end());
    std::set<int> result;
    for (int id : settingsIds())
        if (!used.count(id))
            result.insert(id);
    return std::vector<int>(result.begin(), result.end());
}

QList<QMap<QString, QString>> DatabaseUpdater::colorMaps(int settingsId)
{
    return Table::xmlStringToStringMapList(
        m_executer->getValueWhere(QStringLiteral("ColorSettings"), QStringLiteral("Settings"), kId, settingsId, WHERE_EQUAL)
            .toString());
}

void DatabaseUpdater::setColorMaps(int settingsId, const QList<QMap<QString, QString>> &maps)
{
    m_executer->setValueWhere(QStringLiteral("ColorSettings"), Table::stringMapListToXmlString(maps),
                              QStringLiteral("Settings"), kId, settingsId, WHERE_EQUAL);
}

QStringList DatabaseUpdater::colorsOfSettings(int settingsId)
{
    QStringList colours;
    for (const auto &m : colorMaps(settingsId))
        colours << m.value(QStringLiteral("color"));
    return colours;
}

void DatabaseUpdater::removeJob(int id, const QString &tableName, const std::set<int> &keepSettings,
                                const std::set<int> &keepDrawings)
{
    // The job's settings and drawing of this connection (not of the
    // program's singleton), then the job.
    auto jobs = table(tableName);
    if (!jobs || !jobs->selectFirst(kId, id, WHERE_EQUAL))
        return;
    const EntryStructure job = jobs->structure();
    if (auto settings = table(QStringLiteral("Settings")))
        for (int sid : JobTable::settingsIdsOfEntry(job))
            if (!keepSettings.count(sid))
                settings->remove(sid);
    const int dataId = job.get(QStringLiteral("JobDataID")).toInt();
    if (auto data = table(QStringLiteral("JobData")); data && !keepDrawings.count(dataId))
        data->remove(dataId);
    jobs->remove(id);
}

template <typename T>
void DatabaseUpdater::renameTable(const QString &oldName, const QString &newName,
                                  const std::map<QString, QString> &columnRenames)
{
    auto old = DatabaseManager::makeTable<T>(m_main->database(), oldName);
    m_main->appendTable(old);
    auto target = table(newName);
    auto source = table(oldName);
    if (target && source)
        target->copyAllTableContents(source, columnRenames);
    dropTable(*m_main, oldName);
}

template void DatabaseUpdater::renameTable<JobFoldersTable>(const QString &, const QString &,
                                                            const std::map<QString, QString> &);
template void DatabaseUpdater::renameTable<MaterialFolderTable>(const QString &, const QString &,
                                                                const std::map<QString, QString> &);
template void DatabaseUpdater::renameTable<SubfoldersTable>(const QString &, const QString &,
                                                            const std::map<QString, QString> &);

QString DatabaseUpdater::colorName(int color)
{
    return QStringLiteral("#%1%2%3")
        .arg((color >> 16) & 0xff, 2, 16, QLatin1Char('0'))
        .arg((color >> 8) & 0xff, 2, 16, QLatin1Char('0'))
        .arg(color & 0xff, 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::vector<SNode *> DatabaseUpdater::imageNodesOf(const std::shared_ptr<SvgDoc> &document)
{
    std::vector<SNode *> images;
    if (!document)
        return images;
    // Depth first without recursion: deep drawings must not exhaust the stack.
    std::vector<SNode *> stack{document.get()};
    while (!stack.empty()) {
        SNode *node = stack.back();
        stack.pop_back();
        if (node->getType() == SNode::TypeImage)
            images.push_back(node);
        const auto &children = node->childList();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
    return images;
}

std::map<QString, QImage> DatabaseUpdater::splitImageByColors(const SNode *imageNode, const QStringList &colors)
{
    std::map<QString, QImage> parts;
    const ImageNode *image = Nodes::asImageNode(imageNode);
    if (!image)
        return parts;
    QImage rest = image->getImage().convertToFormat(QImage::Format_ARGB32);
    QImage empty(rest.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    const QRgb transparent = empty.isNull() ? 0 : empty.pixel(0, 0);
    for (const QString &text : colors) {
        if (text.isEmpty())
            continue;
        const QRgb colour = QColor(colorName(text.toInt())).rgba();
        QImage part = empty;
        bool matched = false;
        for (int y = 0; y < rest.height(); ++y) {
            auto *from = reinterpret_cast<QRgb *>(rest.scanLine(y));
            QRgb *to = nullptr;
            for (int x = 0; x < rest.width(); ++x) {
                if (from[x] != colour)
                    continue;
                if (!to)
                    to = reinterpret_cast<QRgb *>(part.scanLine(y));
                to[x] = colour;
                from[x] = transparent;
                matched = true;
            }
        }
        if (matched)
            parts[text] = part;
    }
    if (rest != empty)
        parts[QString()] = rest;
    return parts;
}

// ---- progress -------------------------------------------------------------

void DatabaseUpdater::createProgressDialog()
{
    if (!m_showProgress)
        return;
    m_dialog = std::make_unique<QProgressDialog>(QCoreApplication::translate("DatabaseUpdater", "Updating Database"), QCoreApplication::translate("DatabaseUpdater", "Hide"), 0, 100);
    auto *label = new QLabel;
    label->setAlignment(Qt::Alignment(0x41));
    label->setFixedHeight(20);
    m_dialog->setLabel(label);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->show();
    QCoreApplication::processEvents();
}

void DatabaseUpdater::resetProgress()
{
    setProgressMaximum(100);
}

void DatabaseUpdater::setProgressMaximum(int n)
{
    if (m_showProgress && !m_dialog)
        createProgressDialog();
    if (m_dialog) {
        m_dialog->setValue(0);
        m_dialog->setMaximum(n);
        QCoreApplication::processEvents();
    }
}

void DatabaseUpdater::setProgressText(const QString &text, int maximum)
{
    m_progressText = text;
    if (m_showProgress && !m_dialog)
        createProgressDialog();
    if (m_dialog)
        m_dialog->setLabelText(text);
    setProgressMaximum(maximum);
}

void DatabaseUpdater::setProgressText(const QString &text, bool reset)
{
    m_progressText = text;
    if (m_showProgress && !m_dialog)
        createProgressDialog();
    if (m_dialog) {
        m_dialog->setLabelText(text);
        QCoreApplication::processEvents();
    }
    if (reset)
        resetProgress();
}

void DatabaseUpdater::setProgressValue(int value)
{
    if (checkpoint)
        checkpoint();
    if (m_showProgress && !m_dialog)
        createProgressDialog();
    if (m_dialog) {
        m_dialog->setValue(value);
        QCoreApplication::processEvents();
    }
}

// ---- configuration --------------------------------------------------------

void DatabaseUpdater::updateConfigTable(bool isNew)
{
    auto cfg = m_config ? m_config->table(QStringLiteral("Configuration")) : nullptr;
    if (!cfg)
        return;
    if (cfg->selectAllEntries() && cfg->next(true, true))
        return;
    qDebug() << (isNew ? "Brand-spanking new database" : "Updating from 1.3.x or earlier");
    // The row is added and filled in one transaction: a run killed in between
    // would leave a row that the next run takes as done, with the values the
    // adding gave it (empty texts) in place of those copied below.
    const bool atomic = m_config->transaction();
    const QString version = ProjectVersion::programVersionString();
    cfg->set(QStringLiteral("Version"), version);
    const int configId = cfg->addEntry(false);
    cfg->set(kId, configId);
    if (checkpoint)
        checkpoint();
    auto finish = [this, atomic] {
        if (atomic && !m_config->commit()) {
            qCritical() << "Could not store the configuration row:" << m_config->lastError().text();
            m_config->rollback();
        }
    };
    auto main = table(QStringLiteral("Configuration"));
    if (!main)
        return finish();
    if (isNew) {
        // An empty main row is replaced, so a new database has exactly one.
        if (main->selectAllEntries() && main->next(true, true)) {
            main->set(QStringLiteral("Version"), version);
            main->saveEntry();
        } else {
            main->set(QStringLiteral("Version"), version);
            main->addEntry(false);
        }
        return finish();
    }
    if (!main->selectAllEntries() || !main->next(true, true))
        return finish();
    const EntryStructure old = main->structure();
    for (const EntryColumn &c : cfg->structure()) {
        if (!old.has(c.name) || c.name == kId)
            continue;
        const QVariant value = old.get(c.name);
        // Opening the job database gave its old Configuration table the
        // program's columns, and one without a default got '' there. That is
        // no setting of the operator's: the column keeps its NULL, as in a
        // configuration row made new.
        if (c.defaultValue().isNull() && value.toString().isEmpty())
            continue;
        cfg->set(c.name, value);
    }
    cfg->saveEntry();
    finish();
}

void DatabaseUpdater::stampProgramVersion()
{
    const QString version = ProjectVersion::programVersionString();
    if (m_config)
        execSql(m_config->database(), QStringLiteral("UPDATE Configuration SET Version = ?"), {version});
    stampMainVersion(version);
}

void DatabaseUpdater::updateTo_2_1_0_UpdateConfig()
{
    if (!m_config || !m_config->table(QStringLiteral("Configuration"))) {
        qCritical() << "Unable to update config table";
        return;
    }
    // The setting belongs to the step: written in a transaction of the
    // configuration database that the step commits just before its own, or
    // takes back with its own. Written at once, a step killed or failed
    // later left the setting changed over a job database as before the step.
    if (!m_configInStep)
        m_configInStep = m_config->transaction();
    // Kept as it was first: a run killed between the two commits leaves the
    // setting changed over the job database as before the step.
    const QString column = QStringLiteral("DefaultPrintSettingsType");
    if (!keepSettingBefore(column, Version(2, 1, 0, 0))) {
        qCritical() << "Unable to update config table";
        return;
    }
    auto cfg = m_config->table(QStringLiteral("Configuration"));
    if (!cfg->selectAllEntries() || !cfg->next(true, true)) {
        qCritical() << "Unable to update config table";
        return;
    }
    cfg->set(column, 3);
    if (!cfg->saveEntry())
        qCritical() << "Unable to update config table";
    if (checkpoint)
        checkpoint();
}

namespace {

// The configuration as it was before the steps of an update that is not
// through: one row per setting a step changed.
const QString kSettingsBefore = QStringLiteral("SettingsBeforeUpdate");

}

bool DatabaseUpdater::keepSettingBefore(const QString &column, const Version &step)
{
    const QSqlDatabase db = ThreadConnection::forCurrentThread(m_config->database());
    return execSql(db, QStringLiteral("CREATE TABLE IF NOT EXISTS %1(Setting TEXT PRIMARY KEY, Value, Step TEXT)")
                           .arg(kSettingsBefore))
           && execSql(db,
                      QStringLiteral("INSERT OR IGNORE INTO %1(Setting, Value, Step) SELECT ?, %2, ? FROM "
                                     "Configuration ORDER BY ID LIMIT 1")
                          .arg(kSettingsBefore, column),
                      {column, step.toString()});
}

bool DatabaseUpdater::inConfigurationTransaction(const std::function<bool(const QSqlDatabase &)> &fn)
{
    // Without the file there is nothing kept in it.
    if (!m_config || !QFileInfo::exists(m_config->path()))
        return true;
    // Its own connection: the program's may be closed already (the job
    // database is replaced with both closed).
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("settings-before-update-%1").arg(serial.fetch_add(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_config->path());
        db.setConnectOptions(ThreadConnection::connectOptions());
        if (!db.open()) {
            qCritical() << "Cannot open the configuration database" << m_config->path() << db.lastError().text();
        } else {
            bool read = false;
            bool any = false;
            {
                QSqlQuery q(db);
                read = q.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                                  .arg(kSettingsBefore));
                any = read && q.next();
            }
            // Holding the write lock from its start, waiting for another
            // program's commit as the busy time-out allows: begun as a read,
            // its first write would be refused at once while another wrote.
            ok = read && (!any || (QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")) && fn(db) && db.commit()));
            if (!ok) {
                qCritical() << "Cannot write the settings kept from before the update:" << db.lastError().text();
                db.rollback();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool DatabaseUpdater::putBackConfigurationParts(const Version &jobDatabaseVersion)
{
    return inConfigurationTransaction([&jobDatabaseVersion](const QSqlDatabase &db) {
        const QSqlRecord configuration = db.record(QStringLiteral("Configuration"));
        for (const QSqlRecord &r : readRows(db, QStringLiteral("SELECT Setting, Step FROM %1").arg(kSettingsBefore))) {
            const QString setting = r.value(0).toString();
            if (!Version(r.value(1).toString()).greaterMajorMinor(jobDatabaseVersion))
                continue;
            // Only a column of the configuration is written.
            if (DatabaseQuery::isPlainName(setting) && configuration.contains(setting)) {
                qInfo() << "The setting" << setting << "goes back to its value from before the update";
                if (!execSql(db, QStringLiteral("UPDATE Configuration SET %1 = (SELECT Value FROM %2 WHERE Setting = ?)")
                                     .arg(setting, kSettingsBefore),
                             {setting}))
                    return false;
            }
            if (!execSql(db, QStringLiteral("DELETE FROM %1 WHERE Setting = ?").arg(kSettingsBefore), {setting}))
                return false;
        }
        const auto left = readRows(db, QStringLiteral("SELECT count(*) FROM %1").arg(kSettingsBefore));
        return left.isEmpty() || left.first().value(0).toInt() > 0
               || execSql(db, QStringLiteral("DROP TABLE %1").arg(kSettingsBefore));
    });
}

bool DatabaseUpdater::forgetConfigurationParts()
{
    return inConfigurationTransaction([](const QSqlDatabase &db) {
        return execSql(db, QStringLiteral("DROP TABLE %1").arg(kSettingsBefore));
    });
}

bool DatabaseUpdater::endConfigurationPart(bool keep)
{
    if (!m_configInStep)
        return true;
    m_configInStep = false;
    if (keep && m_config->commit()) {
        // Between the configuration's commit and the job database's.
        if (checkpoint)
            checkpoint();
        return true;
    }
    if (keep)
        qCritical() << "Unable to update config table" << m_config->lastError().text();
    // What it kept from before goes back with it.
    m_config->rollback();
    return !keep;
}

// ---- step frame -----------------------------------------------------------

void DatabaseUpdater::stampMainVersion(const QString &version)
{
    execSql(m_main->database(), QStringLiteral("UPDATE Configuration SET Version = ?"), {version});
}

namespace {

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Turns every commit but the step's own into a rollback.
int refuseOtherCommits(void *stepCommits)
{
    return *static_cast<const bool *>(stepCommits) ? 0 : 1;
}

}

bool DatabaseUpdater::runStep(const Version &reached, const std::function<void()> &step)
{
    // The step and the version it reaches are one transaction: killed half
    // way, the database is as before the step and the next run repeats it.
    // It holds the write lock from its start (waiting for another program's
    // commit as the busy time-out allows): begun as a read, the step's first
    // write after a read was refused at once while another program wrote.
    if (!m_main->writeTransaction()) {
        qCritical() << "Could not start the migration transaction:" << m_main->lastError().text();
        return false;
    }
    // A write that fails on a full disk or an input/output error may make
    // SQLite roll the whole transaction back. The rest of the step would
    // then run statement by statement, each committed at once (drawings
    // cleared whose copies were rolled back), and the version stamped over
    // half a step: no commit is let through until the step's own.
    sqlite3 *handle = sqliteHandle(ThreadConnection::forCurrentThread(m_main->database()));
    bool stepCommits = false;
    if (handle)
        sqlite3_commit_hook(handle, refuseOtherCommits, &stepCommits);
    // The hook points at this frame: it goes with it, also when the step throws.
    const auto unhook = qScopeGuard([this, handle] {
        // The connection's own hook again.
        if (handle) {
            sqlite3_commit_hook(handle, nullptr, nullptr);
            ThreadConnection::refuseCommitsOnceMoved(ThreadConnection::forCurrentThread(m_main->database()));
        }
        // What the step wrote to the configuration database and did not
        // commit goes back with the step.
        endConfigurationPart(false);
    });
    // A statement refused on its own (a constraint, a write the disk took
    // back) leaves the transaction open, but the step went on without what it
    // did: the step fails whole, as it does when SQLite took it all back.
    const quint64 failuresBefore = failuresSoFar();
    step();
    const bool whole = !handle || !sqlite3_get_autocommit(handle);
    const bool clean = failuresSoFar() == failuresBefore;
    if (whole && clean)
        stampMainVersion(reached.toString());
    // The step's part in the configuration database first: killed between
    // the two commits, the next run repeats the step, which sets the same
    // again. Not stored, the setting stays as it was (and the step goes on).
    endConfigurationPart(whole && clean);
    stepCommits = true;
    const bool committed = whole && clean && m_main->commit();
    if (!committed) {
        qCritical() << "Could not commit the migration step" << reached.toString()
                    << (!whole  ? QStringLiteral("its transaction was rolled back")
                        : !clean ? QStringLiteral("a statement of it failed")
                                 : m_main->lastError().text());
        m_main->rollback();
        return false;
    }
    if (checkpoint)
        checkpoint();
    return true;
}

bool DatabaseUpdater::updateMainDatabase()
{
    const Version v = databaseVersion();
    auto below = [&v](int major, int minor) { return v.lessMajorMinor(Version(major, minor, 0, 0)); };
    if (below(1, 0)) {
        qCritical() << "Can no longer update from a beta version. Try downloading an older version of the job "
                       "manager first.";
        return false;
    }
    struct Step {
        int major, minor;
        const char *log;
        void (DatabaseUpdater::*run)();
    };
    const Step steps[] = {
        {1, 2, "Update To 1.2.0", &DatabaseUpdater::updateTo_1_2_0},
        {1, 3, "Update To 1.3.0", &DatabaseUpdater::updateTo_1_3_0},
        {2, 0, "Update To 2.0.0", &DatabaseUpdater::updateTo_2_0_0},
        {2, 1, "Update To 2.1.0", &DatabaseUpdater::updateTo_2_1_0},
        {2, 2, "Update To 2.2.0", &DatabaseUpdater::updateTo_2_2_0},
    };
    for (const Step &s : steps) {
        if (!below(s.major, s.minor))
            continue;
        qDebug() << s.log;
        if (!runStep(Version(s.major, s.minor, 0, 0), [this, &s] { (this->*s.run)(); }))
            return false;
    }
    QCoreApplication::processEvents();
    return true;
}

// ---- 1.2.0 and 1.3.0 ------------------------------------------------------

void DatabaseUpdater::updateTo_1_2_0()
{
    auto jobs = table(QStringLiteral("Jobs"));
    auto settings = table(QStringLiteral("Settings"));
    if (!jobs || !settings)
        return;
    std::set<int> converted; // a row shared by several jobs is converted once
    for (const QSqlRecord &r : readRows(m_main->database(),
                                        QStringLiteral("SELECT ID FROM Jobs WHERE DefaultPrinter = 1 ORDER BY ID"))) {
        if (!jobs->selectFirst(kId, r.value(0).toInt(), WHERE_EQUAL))
            continue;
        for (int sid : JobTable::settingsIdsOfEntry(jobs->structure())) {
            if (!converted.insert(sid).second || !settings->selectFirst(kId, sid, WHERE_EQUAL))
                continue;
            auto global = Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
            global[QStringLiteral("laserType")] = QStringLiteral("1");
            settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(global));
            settings->saveEntry();
        }
    }
}

void DatabaseUpdater::updateTo_1_3_0()
{
    createProgressDialog();
    auto jobs = table(QStringLiteral("Jobs"));
    auto settings = table(QStringLiteral("Settings"));
    auto machines = std::dynamic_pointer_cast<MachineTable>(table(QStringLiteral("Machines")));
    auto jobData = table(QStringLiteral("JobData"));
    if (!jobs || !settings || !machines || !jobData)
        return;
    jobs->setFieldValuesToFieldValues(QStringLiteral("SortID"), kId);
    settings->setFieldValuesToFieldValues(QStringLiteral("SortID"), kId);
    machines->setFieldValuesToFieldValues(QStringLiteral("SortID"), kId);
    machines->setFieldValuesToValue(QStringLiteral("SerialNumber"), QString());

    const auto mids = machineIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Machines..."), int(mids.size()));
    // The old laser power is a column of the file that the machines' row no
    // longer declares: read through the declared row it would be empty, and
    // every machine would lose its power. The conversion reads the row as
    // the file stores it.
    const EntryStructure declared = machines->structure();
    machines->setStructure(machines->actualBaseStructure());
    for (int id : mids)
        if (machines->selectFirst(kId, id, WHERE_EQUAL))
            machines->upgradeLaserColumns();
    machines->setStructure(declared);

    const auto jids = allIds(QStringLiteral("Jobs"));
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Jobs Table..."), int(jids.size()));
    auto *jobTable = dynamic_cast<JobTable *>(jobs.get());
    for (size_t i = 0; i < jids.size(); ++i) {
        if (!jobs->selectFirst(kId, jids[i], WHERE_EQUAL))
            continue;
        const QByteArray xml =
            m_executer->getValueWhere(QStringLiteral("JobData"), QStringLiteral("Jobs"), kId, jids[i], WHERE_EQUAL)
                .toByteArray();
        jobData->set(QStringLiteral("JobData"), xml);
        const int dataId = jobData->addEntry(false);
        jobs->set(QStringLiteral("JobDataID"), dataId);
        jobs->saveEntry();
        if (jobTable) {
            // A job element without a name, resolution or settings reference
            // (or with an empty one) reads as the empty text: the job would
            // lose its name, its size and the link to its settings, whose row
            // the 2.1 step then takes for an unnamed material setting and
            // removes. The row keeps what it had there.
            const QStringList fromXml = {QStringLiteral("Name"), QStringLiteral("Resolution"),
                                         QStringLiteral("SettingsID")};
            QVariantList before;
            for (const QString &c : fromXml)
                before << jobs->get(c);
            jobTable->updateFromJobXml(xml);
            bool kept = false;
            for (int c = 0; c < fromXml.size(); ++c)
                if (jobs->get(fromXml[c]).toString().isEmpty() && !before[c].toString().isEmpty()) {
                    jobs->set(fromXml[c], before[c]);
                    kept = true;
                }
            if (kept)
                jobs->saveEntry();
        }
        setProgressValue(int(i) + 1);
    }
    execSql(m_main->database(), QStringLiteral("UPDATE Jobs SET JobData = ''"));

    const auto sids = settingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Settings..."), int(sids.size()));
    for (size_t i = 0; i < sids.size(); ++i) {
        if (!settings->selectFirst(kId, sids[i], WHERE_EQUAL))
            continue;
        const auto global = Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
        auto maps = colorMaps(sids[i]);
        for (auto &m : maps)
            m[QStringLiteral("laserType")] = global.value(QStringLiteral("laserType"));
        settings->saveEntry();
        setColorMaps(sids[i], maps);
        setProgressValue(int(i) + 1);
    }
}

// ---- 2.0.0 ----------------------------------------------------------------

void DatabaseUpdater::updateTo_2_0_0()
{
    createProgressDialog();
    // Phase 1: the settings folder tables get "Name".
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Settings Folder Table..."), true);
    for (const QString &t : {QStringLiteral("MaterialCategories"), QStringLiteral("MaterialSubCategories")}) {
        const bool hasName = readRows(m_main->database(), QStringLiteral("SELECT name FROM pragma_table_info(?) "
                                                                         "WHERE name = 'Name'"),
                                      {t})
                                 .size() > 0;
        if (!hasName)
            m_executer->prepareExec(QStringLiteral("ALTER TABLE ") + DatabaseQuery::quotedTable(t)
                                    + QStringLiteral(" ADD COLUMN Name TEXT"));
        DatabaseQuery q;
        q.update(t).setToColumn(QStringLiteral("Name"), QStringLiteral("CategoryName")).selectAll();
        m_executer->prepareExec(q);
    }

    auto settings = table(QStringLiteral("Settings"));
    auto jobs = table(QStringLiteral("Jobs"));
    auto machines = table(QStringLiteral("Machines"));
    if (!settings || !jobs || !machines)
        return;

    // Phase 2: settings rows.
    const auto sids = settingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Settings Table..."), int(sids.size()));
    for (size_t i = 0; i < sids.size(); ++i) {
        const int id = sids[i];
        if (!settings->selectFirst(kId, id, WHERE_EQUAL))
            continue;
        auto g = Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
        normaliseFlags(g);
        bool ok = false;
        const double res = g.value(QStringLiteral("rasterResolution")).toDouble(&ok);
        if (ok && std::isfinite(res) && res > 0) {
            for (const char *key : {"width", "height", "leftOffset", "topOffset"})
                g[QLatin1String(key)] = QString::number(g[QLatin1String(key)].toDouble() / res, 'g', 6);
        } else {
            // Without a resolution the sizes cannot be converted to inches;
            // they stay as they are rather than becoming "inf".
            qWarning() << "Settings row" << id << "has no raster resolution; sizes left unconverted";
        }
        auto colours = colorMaps(id);
        for (auto &c : colours) {
            normaliseFlags(c);
            c[QStringLiteral("vectorSort")] = g[QStringLiteral("vectorSort")];
            c[QStringLiteral("vectorSpeedComp")] = g[QStringLiteral("vectorSpeedComp")];
            c[QStringLiteral("vectorPowerComp")] = g[QStringLiteral("vectorPowerComp")];
            c[QStringLiteral("rasterResolution")] = g[QStringLiteral("rasterResolution")];
            c[QStringLiteral("rasterOrder")] =
                g[QStringLiteral("rasterOrder")] == QLatin1String("bottom") ? QStringLiteral("1") : QStringLiteral("0");
            if (c.contains(QStringLiteral("colorLaserType")))
                c[QStringLiteral("laserType")] = c.value(QStringLiteral("colorLaserType"));
            else if (!c.contains(QStringLiteral("laserType")))
                c[QStringLiteral("laserType")] = QStringLiteral("0");
            c[QStringLiteral("materialThickness")] = materialThicknessOf(c);
            c[QStringLiteral("offsetFocus")] = focusOffsetOf(c);
            c[QStringLiteral("hasRaster")] = c.contains(QStringLiteral("rasterSpeed")) ? "1" : "0";
            c[QStringLiteral("hasVector")] = c.contains(QStringLiteral("vectorSpeed")) ? "1" : "0";
            c[QStringLiteral("dithering")] = QStringLiteral("1");
            const QString color = c.value(QStringLiteral("color"));
            if (color.isEmpty() || color == QLatin1String("0")) {
                c[QStringLiteral("color")] = QString();
                bool af = false;
                for (const char *f : {"autoFocusRaster", "CMautoFocusRaster", "autoFocusVector", "CMautoFocusVector"})
                    if (c.value(QLatin1String(f)) == QLatin1String("1")) {
                        af = true;
                        break;
                    }
                g[QStringLiteral("autoFocus")] = af ? QStringLiteral("1") : QStringLiteral("0");
            }
        }
        settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(g));
        settings->saveEntry();
        setColorMaps(id, colours);
        setProgressValue(int(i) + 1);
    }

    // Phase 3: job settings (a row several jobs share is converted once; the
    // conversion gives the same result each time).
    const auto jids = allIds(QStringLiteral("Jobs"));
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Job Settings..."), int(jids.size()));
    std::set<int> converted;
    for (size_t j = 0; j < jids.size(); ++j) {
        if (!jobs->selectFirst(kId, jids[j], WHERE_EQUAL))
            continue;
        jobs->set(QStringLiteral("Version"), QStringLiteral("0.0.0"));
        for (int sid : JobTable::settingsIdsOfEntry(jobs->structure())) {
            if (!converted.insert(sid).second)
                continue;
            auto maps = colorMaps(sid);
            for (auto &m : maps) {
                m[QStringLiteral("rasterType")] = QStringLiteral("0");
                m[QStringLiteral("dithering")] = QString::number(-1);
            }
            setColorMaps(sid, maps);
        }
        jobs->saveEntry();
        setProgressValue(int(j) + 1);
    }

    // Phases 4 and 5: job drawings rewritten on a pool, saved on this thread.
    updateJobDrawings(jids);

    // Phase 6: machines get their destination.
    const auto mids = machineIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Machines..."), int(mids.size()));
    for (size_t m = 0; m < mids.size(); ++m) {
        if (!machines->selectFirst(kId, mids[m], WHERE_EQUAL))
            continue;
        std::pair<bool, QString> found{false, QString()};
        if (m_printerLookup)
            found = m_printerLookup(machines->get(QStringLiteral("PrinterName")).toString());
        const EntryStructure declared = MachineTable::columnStructure();
        const EntryColumn *ip = declared.column(QStringLiteral("IPAddress"));
        const QVariant defaultIp = ip ? ip->defaultValue() : QVariant(QStringLiteral("192.168.1.1"));
        if (found.first && !found.second.isEmpty()) {
            machines->set(QStringLiteral("IPAddress"), found.second);
            machines->set(QStringLiteral("PrintingType"), 0);
        } else {
            machines->set(QStringLiteral("IPAddress"), defaultIp);
            machines->set(QStringLiteral("PrintingType"), found.first ? 1 : 0);
        }
        machines->saveEntry();
        setProgressValue(int(m) + 1);
    }
}

void DatabaseUpdater::giveEachJobItsOwnDrawing(const std::vector<int> &jobIds)
{
    // Rewritten once for each job that names it, a drawing row several jobs
    // share would be rewritten from its own rewrite (the tiles already
    // merged, the images already split) and end damaged. The first job keeps
    // the row; each further one gets a copy of its own, made before any
    // rewrite.
    const QSqlDatabase db = m_main->database();
    std::set<int> taken;
    for (int jobId : jobIds) {
        const auto rows = readRows(db, QStringLiteral("SELECT JobDataID FROM Jobs WHERE ID = ?"), {jobId});
        if (rows.isEmpty() || rows.first().value(0).isNull())
            continue;
        const int dataId = rows.first().value(0).toInt();
        if (taken.insert(dataId).second)
            continue;
        const int copy = copyRow(db, QStringLiteral("JobData"), dataId, {});
        if (copy < 0)
            continue; // no such row: nothing to share
        execSql(db, QStringLiteral("UPDATE Jobs SET JobDataID = ? WHERE ID = ?"), {copy, jobId});
        qWarning() << "Job" << jobId << "shared drawing row" << dataId << "; it has its own copy" << copy << "now";
    }
}

void DatabaseUpdater::updateJobDrawings(const std::vector<int> &jobIds)
{
    auto jobs = table(QStringLiteral("Jobs"));
    auto jobData = table(QStringLiteral("JobData"));
    if (!jobs || !jobData)
        return;
    giveEachJobItsOwnDrawing(jobIds);
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Job Data..."), int(jobIds.size()));
    // At most (ideal threads - 1) rewrites at once, and at least one, so that
    // a one-core machine goes on instead of waiting for a free thread forever.
    const int limit = std::max(1, QThread::idealThreadCount() - 1);
    QThreadPool pool;
    pool.setMaxThreadCount(limit);
    std::vector<std::unique_ptr<SvgUpdateRunner>> runners;
    int saved = 0;
    for (size_t k = 0; k < jobIds.size(); ++k) {
        if (!jobs->selectFirst(kId, jobIds[k], WHERE_EQUAL))
            continue;
        const int dataId = jobs->get(QStringLiteral("JobDataID")).toInt();
        // A job without its drawing row is skipped; never another job's row.
        if (!jobData->selectFirst(kId, dataId, WHERE_EQUAL)
            || jobData->get(kId).toInt() != dataId) {
            qWarning() << "Job" << jobIds[k] << "has no drawing row" << dataId;
            continue;
        }
        auto runner = std::make_unique<SvgUpdateRunner>(jobData->structure(), jobData.get(),
                                                        jobs->get(QStringLiteral("Resolution")).toDouble());
        runner->setAutoDelete(false);
        // Saved by this thread (the owner of the connection), inside the
        // step's transaction.
        QObject::connect(runner.get(), &SvgUpdateRunner::signal_save, jobData.get(),
                         [jobData, &saved](const EntryStructure &row) {
                             jobData->save(row);
                             ++saved;
                         }, Qt::QueuedConnection);
        pool.start(runner.get(), 0);
        runners.push_back(std::move(runner));
        // The rows rewritten so far are saved before the next is read (each
        // is a whole drawing), whether or not the pool has to be waited for.
        QCoreApplication::sendPostedEvents(jobData.get(), QEvent::MetaCall);
        while (pool.activeThreadCount() >= limit) {
            pool.waitForDone(5);
            QCoreApplication::sendPostedEvents(jobData.get(), QEvent::MetaCall);
        }
        setProgressValue(int(k) + 1);
    }
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Finalizing Job Data..."), false);
    if (m_dialog)
        m_dialog->setValue(m_dialog->maximum() - 1);
    while (!pool.waitForDone(100)) {
        if (m_dialog)
            m_dialog->show();
        QCoreApplication::processEvents();
    }
    // Every queued save is written before the step reports done.
    while (saved < int(runners.size())) {
        QCoreApplication::sendPostedEvents(jobData.get(), QEvent::MetaCall);
        if (saved < int(runners.size()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// ---- 2.1.0 ----------------------------------------------------------------

void DatabaseUpdater::updateTo_2_1_0()
{
    createProgressDialog();
    updateTo_2_1_0_UpdateConfig();
    updateTo_2_1_0_Machines();
    updateTo_2_1_0_Settings();
    updateTo_2_1_0_MaterialSettings();
    updateTo_2_1_0_HatchSettings();
    updateTo_2_1_0_ConvertJobSettings();
    // The incoming jobs go with their own drawings and settings; a drawing or
    // a settings row that a filed job also uses (a move into the job list
    // that did not finish) stays with that job.
    std::set<int> filedSettings, filedDrawings;
    for (int sid : settingsIdsOfJobTable(QStringLiteral("Jobs")))
        filedSettings.insert(sid);
    for (const QSqlRecord &r : readRows(m_main->database(), QStringLiteral("SELECT JobDataID FROM Jobs")))
        filedDrawings.insert(r.value(0).toInt());
    for (int id : allIds(QStringLiteral("NewJobs")))
        removeJob(id, QStringLiteral("NewJobs"), filedSettings, filedDrawings);
}

void DatabaseUpdater::updateTo_2_1_0_Machines()
{
    const auto ids = machineIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Machines..."), int(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
        m_executer->setValueWhere(QStringLiteral("DefaultPrintSettings_Global"), QString(), QStringLiteral("Machines"),
                                  kId, ids[i], WHERE_EQUAL);
        m_executer->setValueWhere(QStringLiteral("DefaultPrintSettings_Color"), QString(), QStringLiteral("Machines"),
                                  kId, ids[i], WHERE_EQUAL);
        setProgressValue(int(i) + 1);
    }
}

void DatabaseUpdater::updateTo_2_1_0_Settings()
{
    std::map<int, int> machineOfCategory;
    for (const QSqlRecord &r : readRows(m_main->database(), QStringLiteral("SELECT ID, MachineID FROM MaterialCategories")))
        machineOfCategory[r.value(0).toInt()] = r.value(1).toInt();
    for (const auto &[cat, machine] : machineOfCategory)
        m_executer->setValueWhere(QStringLiteral("MachineID"), machine, QStringLiteral("Settings"),
                                  QStringLiteral("Category"), cat, WHERE_LIKE);

    auto settings = table(QStringLiteral("Settings"));
    if (!settings)
        return;
    const auto ids = settingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Settings..."), int(ids.size()));
    static const char *copied[] = {"rasterResolution", "rasterOrder",  "vectorSpeedComp",   "vectorPowerComp",
                                   "stampShoulder",    "stampWidening", "stampFence",       "stampFenceMargins",
                                   "stampProfile"};
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!settings->selectFirst(kId, ids[i], WHERE_EQUAL))
            continue;
        if (settings->get(QStringLiteral("FolderID")).toInt() == 0)
            settings->set(QStringLiteral("FolderID"), -1);
        auto g = Table::xmlStringToStringMap(settings->get(QStringLiteral("GlobalSettings")).toString());
        auto colours = colorMaps(ids[i]);
        for (auto &d : colours) {
            if (!d.value(QStringLiteral("color")).isEmpty())
                continue;
            const QString rt = d[QStringLiteral("rasterType")];
            g[QStringLiteral("rasterType")] = rt == QLatin1String("3") ? QStringLiteral("0") : rt;
            for (const char *k : copied)
                g[QLatin1String(k)] = d[QLatin1String(k)];
            break;
        }
        for (auto &c : colours) {
            c[QStringLiteral("dithering")] = QString::number(c[QStringLiteral("dithering")].toInt() + 1);
            c[QStringLiteral("hatches")] = c[QStringLiteral("hatches")].replace(
                QStringLiteral("<hatch"), QStringLiteral("<hatch hatchEnabled=\"1\""));
        }
        settings->set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(g));
        settings->saveEntry();
        setColorMaps(ids[i], colours);
        setProgressValue(int(i) + 1);
    }
}

void DatabaseUpdater::updateTo_2_1_0_MaterialSettings()
{
    const auto hatch = hatchSettingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Hatch Settings..."), int(hatch.size()));
    for (size_t i = 0; i < hatch.size(); ++i) {
        auto maps = colorMaps(hatch[i]);
        for (auto &m : maps)
            m[QStringLiteral("hasVector")] = QStringLiteral("0");
        setColorMaps(hatch[i], maps);
        setProgressValue(int(i) + 1);
    }
    const auto jobIds = jobSettingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Job Settings..."), int(jobIds.size()));
    for (size_t j = 0; j < jobIds.size(); ++j) {
        execSql(m_main->database(), QStringLiteral("UPDATE Settings SET Category = '', SubCategory = '' WHERE ID = ?"),
                {jobIds[j]});
        setProgressValue(int(j) + 1);
    }
    // Every material setting becomes one settings row per print process.
    auto settings = table(QStringLiteral("Settings"));
    if (!settings)
        return;
    const auto materialIds = materialSettingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Material Settings..."), int(materialIds.size()));
    std::vector<std::vector<int>> groups;
    for (size_t p = 0; p < materialIds.size(); ++p) {
        const int id = materialIds[p];
        if (!settings->selectFirst(kId, id, WHERE_EQUAL))
            continue;
        const EntryStructure row = settings->recordedStructure();
        if (row.get(QStringLiteral("Name")).toString().isEmpty()) {
            settings->remove(id);
            continue;
        }
        const auto colours = Table::xmlStringToStringMapList(row.get(QStringLiteral("ColorSettings")).toString());
        const bool more = colours.size() > 1;
        std::vector<std::shared_ptr<QmlStructureProcess>> processes;
        MaterialProcessConverter::inConversionOrder(colours, [&](const QMap<QString, QString> &c) {
            MaterialProcessConverter::convertColorSettings(c, processes, more,
                                                           MaterialProcessConverter::kHairlineThreshold);
        });
        // A setting whose colours give no print process (none listed, all
        // switched off or unset, a list that cannot be read) stays as it was,
        // with its name, values and notes: removed, the operator's material
        // would be gone without a replacement.
        if (processes.empty()) {
            qWarning() << "Material setting" << id << "gives no print process; it is kept as it was";
            setProgressValue(int(p) + 1);
            continue;
        }
        settings->remove(id);
        std::vector<int> newIds;
        for (const auto &process : processes) {
            const int type = process->processType();
            const double thickness = process->get(QStringLiteral("materialThickness")).toDouble();
            process->setQuery(nullptr);
            EntryStructure copy = row;
            if (type == 2) {
                QString name = row.get(QStringLiteral("Name")).toString();
                for (const char *dpi : {" 300 DPI", " 400 DPI", " 600 DPI"})
                    name.remove(QLatin1String(dpi));
                copy.set(QStringLiteral("Name"),
                         name + QLatin1Char(' ') + QString::number(thickness / 1000, 'g', 6) + QLatin1Char('"'));
            }
            copy.set(QStringLiteral("ColorSettings"), QmlStructureProcess::exportProcessListXml({process}));
            const int newId = insertRow(m_main->database(), QStringLiteral("Settings"), copy);
            if (newId >= 0)
                newIds.push_back(newId);
        }
        groups.push_back(newIds);
        setProgressValue(int(p) + 1);
    }
    // Of equal rows of one split only the last stays.
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Removing Duplicate Material Settings..."), int(groups.size()));
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto &group = groups[g];
        for (size_t a = 0; a < group.size(); ++a)
            for (size_t b = a + 1; b < group.size(); ++b) {
                const QVariant ta = m_executer->getValueWhere(QStringLiteral("ColorSettings"), QStringLiteral("Settings"),
                                                              kId, group[a], WHERE_EQUAL);
                const QVariant tb = m_executer->getValueWhere(QStringLiteral("ColorSettings"), QStringLiteral("Settings"),
                                                              kId, group[b], WHERE_EQUAL);
                if (ta.isValid() && ta.toString() == tb.toString())
                    settings->remove(group[a]);
            }
        setProgressValue(int(g) + 1);
    }
}


void DatabaseUpdater::updateTo_2_1_0_HatchSettings()
{
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Hatch Settings..."), true);
    const auto galvos = galvoMachineIds();
    if (galvos.empty())
        return;
    const int first = galvos[0];
    auto cats = hatchCategoryIds();
    for (const QString &t : {QStringLiteral("MaterialCategories"), QStringLiteral("Settings")}) {
        DatabaseQuery q;
        q.update(t).set(QStringLiteral("MachineID"), first).selectAll();
        m_executer->prepareExec(q);
    }
    auto nameOf = [this](int cat, bool *exists) {
        const auto rows = readRows(m_main->database(), QStringLiteral("SELECT Name FROM MaterialCategories WHERE ID = ?"),
                                   {cat});
        *exists = !rows.isEmpty();
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    };
    setProgressMaximum(int(cats.size()));
    for (size_t i = 0; i < cats.size(); ++i) {
        bool exists = false;
        const QString nameA = nameOf(cats[i], &exists);
        if (!exists)
            continue;
        for (size_t b = i + 1; b < cats.size();) {
            bool bExists = false;
            const QString nameB = nameOf(cats[b], &bExists);
            if (!bExists || nameB != nameA) {
                ++b;
                continue;
            }
            const int catB = cats[b];
            cats.erase(cats.begin() + long(b));
            execSql(m_main->database(), QStringLiteral("DELETE FROM MaterialCategories WHERE ID = ?"), {catB});
            execSql(m_main->database(), QStringLiteral("UPDATE Settings SET Category = ? WHERE Category = ?"),
                    {cats[i], catB});
        }
        setProgressValue(int(i) + 1);
    }
    const int n = int(cats.size());
    setProgressMaximum(n * int(galvos.size() - 1));
    for (size_t k = 1; k < galvos.size(); ++k) {
        for (int m = 0; m < n; ++m) {
            EntryStructure row;
            DatabaseQuery q;
            q.select(QStringLiteral("MaterialCategories")).filter(kId, cats[size_t(m)], WHERE_EQUAL);
            if (!m_executer->prepareExecNext(q, &row))
                continue;
            row = m_executer->record();
            m_executer->finish();
            row.set(QStringLiteral("MachineID"), galvos[k]);
            const int newCat = m_executer->insert(QStringLiteral("MaterialCategories"), row, false);
            if (newCat < 0)
                continue;
            for (int sid : settingsIdsOfCategory(cats[size_t(m)]))
                copyRow(m_main->database(), QStringLiteral("Settings"), sid,
                        {{QStringLiteral("Category"), newCat}, {QStringLiteral("MachineID"), galvos[k]}});
            setProgressValue(m + int(k - 1) * n + 1);
        }
    }
}

// ---- 2.2.0 ----------------------------------------------------------------

void DatabaseUpdater::updateTo_2_1_0_ConvertJobSettings()
{
    const auto jobIds = allIds(QStringLiteral("Jobs"));
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Converting Job Settings..."), int(jobIds.size()));
    // A settings row that several jobs (or one job twice) list is converted
    // once, against the drawing of the first job that lists it: converting
    // it again would read its process list as no colours and empty it.
    giveEachJobItsOwnDrawing(jobIds);
    std::set<int> converted;
    for (size_t j = 0; j < jobIds.size(); ++j) {
        convertJobSettings(jobIds[j], converted);
        setProgressValue(int(j) + 1);
    }
}

void DatabaseUpdater::convertJobSettings(int jobId, std::set<int> &convertedSettings)
{
    const QSqlDatabase db = m_main->database();
    const auto jobRows = readRows(db, QStringLiteral("SELECT * FROM Jobs WHERE ID = ?"), {jobId});
    if (jobRows.isEmpty())
        return;
    const QSqlRecord job = jobRows.first();
    EntryStructure jobEntry;
    for (const char *c : {"SettingsID", "SettingsHistory"})
        jobEntry.append(EntryColumn(QLatin1String(c), QString(), job.value(QLatin1String(c))));
    const QList<int> sids = JobTable::settingsIdsOfEntry(jobEntry);

    // The thumbnail becomes one PNG image (the first of the old list).
    const auto thumbs = Table::xmlStringToImageList(job.value(QStringLiteral("DefaultThumbnail")).toString());
    if (!thumbs.isEmpty()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        thumbs.first().save(&buffer, "PNG");
        execSql(db, QStringLiteral("UPDATE Jobs SET DefaultThumbnail = ? WHERE ID = ?"),
                {QString::fromLatin1(png.toBase64()), jobId});
    }

    // A job whose drawing row is missing keeps its settings as they are:
    // without a drawing they would convert to no processes at all.
    const int dataId = job.value(QStringLiteral("JobDataID")).toInt();
    const auto dataRows = readRows(db, QStringLiteral("SELECT JobData FROM JobData WHERE ID = ?"), {dataId});
    if (dataRows.isEmpty()) {
        qWarning() << "Job" << jobId << "has no drawing row" << dataId << "; its settings are not converted";
        return;
    }

    // A drawing that cannot be read whole (no XML, cut short, past the
    // element limit) is kept as it is with the job's settings: written back
    // from what was read of it, the rest of the job would be lost.
    const QByteArray drawing = dataRows.first().value(0).toByteArray();
    auto doc = std::make_shared<SvgDoc>();
    bool readWhole = false;
    {
        QXmlStreamReader check(drawing);
        while (!check.atEnd())
            check.readNext();
        if (!check.hasError()) {
            SvgParser parser(doc);
            parser.parse(drawing);
            readWhole = !parser.elementLimitExceeded();
        }
    }
    if (!readWhole) {
        qWarning() << "Job" << jobId << "has a drawing that cannot be read; it and its settings are kept as they are";
        return;
    }

    // Pages without a clip are clipped to their content, widened by 1.
    for (int i = 0; i < doc->getPageCount(); ++i) {
        SNode *page = doc->page(i);
        if (!page)
            continue;
        if (page->hasClipPath() && !page->getClipPath()->boundingRect().isEmpty())
            continue;
        const QRectF r = Nodes::getBoundingRect(page, true, true, QTransform()).adjusted(-1, -1, 1, 1);
        QPainterPath clip;
        clip.addRect(r);
        page->setClipPath(clip);
        page->updateClipState();
    }

    // Images are split into the parts of the current settings' colours.
    const QStringList colours = colorsOfSettings(job.value(QStringLiteral("SettingsID")).toInt());
    MaterialProcessConverter::ImagesByColor imagesByColor;
    for (SNode *img : imageNodesOf(doc)) {
        imagesByColor[QString()].insert(img);
        if (colours.size() <= 1)
            continue;
        auto *image = Nodes::asImageNode(img);
        for (const auto &[colour, part] : splitImageByColors(img, colours)) {
            if (colour.isEmpty()) {
                image->setImage(part);
                image->requestUpdate();
                continue;
            }
            auto *node = new ImageNode(part, image->isPredithered(), img->getParent());
            node->setOffset(img->getOffset());
            node->requestUpdate();
            node->setTransform(img->getTransform());
            node->requestUpdate();
            node->setId(doc->getNewObjectId());
            imagesByColor[colour].insert(node);
        }
    }

    std::set<SNode *> allRemaining, white;
    SNode::allGraphicsNodes(allRemaining, white, true, doc.get());
    Nodes::normalizeWhiteColors(doc.get(), doc.get());
    for (const auto &entry : imagesByColor)
        for (SNode *n : entry.second)
            allRemaining.erase(n);

    for (int sid : sids) {
        if (!convertedSettings.insert(sid).second)
            continue;
        // Every settings row of the job divides the whole drawing.
        std::set<SNode *> remaining = allRemaining;
        const auto maps = colorMaps(sid);
        const bool more = maps.size() > 1;
        std::vector<std::shared_ptr<QmlStructureProcess>> processes;
        MaterialProcessConverter::inConversionOrder(maps, [&](const QMap<QString, QString> &m) {
            MaterialProcessConverter::convertJobColorSettings(m, processes, remaining, white, doc, more, imagesByColor,
                                                              MaterialProcessConverter::kHairlineThreshold);
        });
        m_executer->setValueWhere(QStringLiteral("ColorSettings"), QmlStructureProcess::exportProcessListXml(processes),
                                  QStringLiteral("Settings"), kId, sid, WHERE_EQUAL);
    }

    SvgCreator creator(doc);
    execSql(db, QStringLiteral("UPDATE JobData SET JobData = ? WHERE ID = ?"),
            {creator.createSvg(QString::number(dataId)), dataId});
}

void DatabaseUpdater::updateTo_2_2_0()
{
    createProgressDialog();
    updateTo_2_2_0_Renaming();
    updateTo_2_2_0_CombineJobSettingsFolders();
    renameDefaultSettings();
    updateTo_2_2_0_ChangeFolderStructure();
}

void DatabaseUpdater::updateTo_2_2_0_Renaming()
{
    const auto ids = settingsIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Renaming table values..."), int(ids.size()));
    qDebug() << "Renaming table columns...";
    const struct {
        const char *table, *to, *from;
    } moves[] = {
        {"NewJobs", "FolderID", "CategoryID"},
        {"NewJobs", "SubFolderID", "SubCategoryID"},
        {"Jobs", "FolderID", "CategoryID"},
        {"Jobs", "SubFolderID", "SubCategoryID"},
        {"Settings", "FolderID", "Category"},
        {"Settings", "ProcessSettings", "ColorSettings"},
        {"Settings", "OriginalProcessSettings", "OriginalColorSettings"},
        {"Machines", "DefaultPrintSettings_Process", "DefaultPrintSettings_Color"},
    };
    for (const auto &mv : moves)
        if (auto t = table(QLatin1String(mv.table)))
            t->transferValuesFromColumnToColumn(QLatin1String(mv.to), QLatin1String(mv.from));

    qDebug() << "Renaming global settings keys...";
    auto settings = table(QStringLiteral("Settings"));
    for (size_t i = 0; settings && i < ids.size(); ++i) {
        if (settings->selectFirst(kId, ids[i], WHERE_EQUAL)) {
            QString text = settings->get(QStringLiteral("GlobalSettings")).toString();
            text.replace(QStringLiteral("key=\"Copies\""), QStringLiteral("key=\"copies\""));
            text.replace(QStringLiteral("key=\"CenterEngraving\""), QStringLiteral("key=\"centerEngraving\""));
            settings->set(QStringLiteral("GlobalSettings"), text);
            settings->saveEntry();
        }
        setProgressValue(int(i) + 1);
    }
    renameTable<JobFoldersTable>(QStringLiteral("JobCategories"), QStringLiteral("JobFolders"),
                                 {{QStringLiteral("Subfolders"), QStringLiteral("SubCategories")}});
    renameTable<SubfoldersTable>(QStringLiteral("JobSubCategories"), QStringLiteral("JobSubfolders"), {});
    renameTable<MaterialFolderTable>(QStringLiteral("MaterialCategories"), QStringLiteral("MaterialFolders"), {});
}

void DatabaseUpdater::updateTo_2_2_0_CombineJobSettingsFolders()
{
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Job Settings Folders..."), 1);
    qDebug() << "Combining job settings folders with same name...";
    auto folders = table(QStringLiteral("MaterialFolders"));
    if (!folders)
        return;
    std::map<QString, std::vector<int>> byName; // ordered by the names' character codes
    for (int id : jobSettingsFolderIds())
        if (folders->selectFirst(kId, id, WHERE_EQUAL))
            byName[folders->get(QStringLiteral("Name")).toString()].push_back(id);
    for (const auto &[name, ids] : byName) {
        for (size_t i = 1; i < ids.size(); ++i) {
            execSql(m_main->database(), QStringLiteral("UPDATE Settings SET FolderID = ? WHERE FolderID = ?"),
                    {ids[0], ids[i]});
            folders->remove(ids[i]);
        }
    }
    setProgressValue(1);
}

void DatabaseUpdater::renameDefaultSettings()
{
    const auto ids = materialFolderIds();
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Settings..."), int(ids.size()));
    auto folders = table(QStringLiteral("MaterialFolders"));
    const QString suffix = QStringLiteral(" (Talvex)");
    for (size_t i = 0; folders && i < ids.size(); ++i) {
        if (folders->selectFirst(kId, ids[i], WHERE_EQUAL)) {
            const QString name = folders->get(QStringLiteral("Name")).toString();
            if (name.endsWith(suffix)) {
                execSql(m_main->database(), QStringLiteral("UPDATE Settings SET TalvexProvided = '1' WHERE FolderID = ?"),
                        {ids[i]});
                folders->set(QStringLiteral("Name"), name.left(name.size() - suffix.size()));
                folders->saveEntry();
            }
        }
        setProgressValue(int(i));
    }
}

void DatabaseUpdater::updateTo_2_2_0_ChangeFolderStructure()
{
    auto folders = table(QStringLiteral("JobFolders"));
    auto subfolders = table(QStringLiteral("JobSubfolders"));
    const auto ids = allIds(QStringLiteral("JobFolders"));
    qDebug() << "Updating job folder structure...";
    setProgressText(QCoreApplication::translate("DatabaseUpdater", "Updating Job Folders..."), int(ids.size()));
    for (size_t i = 0; folders && subfolders && i < ids.size(); ++i) {
        if (folders->selectFirst(kId, ids[i], WHERE_EQUAL)) {
            const QString name = folders->get(QStringLiteral("Name")).toString();
            QList<int> subs = Table::xmlStringToIntList(folders->get(QStringLiteral("Subfolders")).toString());
            int found = -1;
            for (int s : subs)
                if (subfolders->selectFirst(kId, s, WHERE_EQUAL)
                    && subfolders->get(QStringLiteral("Name")).toString() == name) {
                    found = s;
                    break;
                }
            if (found >= 0) {
                subs.removeOne(found);
                folders->set(QStringLiteral("Subfolders"), Table::intListToXmlString(subs));
                folders->saveEntry();
                execSql(m_main->database(),
                        QStringLiteral("UPDATE Jobs SET SubFolderID = 0 WHERE FolderID = ? AND SubFolderID = ?"),
                        {ids[i], found});
            }
        }
        setProgressValue(int(i));
    }
    fileStrayJobs();
    qDebug() << "Updating material folder structure...";
    execSql(m_main->database(), QStringLiteral("UPDATE Settings SET SubFolderID = 0"));
}

void DatabaseUpdater::fileStrayJobs()
{
    // The job list shows a job only in its folder's own group or in one of
    // the subfolders the folder lists (or among the temporary jobs). A job of
    // an older database filed in a folder that is not there (none, one
    // removed, an id that is no number) or in a subfolder its folder does not
    // list was kept but shown nowhere: it goes among the Uncategorized Jobs,
    // or into its folder's own group.
    std::map<int, QSet<int>> subfoldersOf;
    for (const QSqlRecord &r : readRows(m_main->database(), QStringLiteral("SELECT ID, Subfolders FROM JobFolders"))) {
        const QList<int> subs = Table::xmlStringToIntList(r.value(1).toString());
        subfoldersOf[r.value(0).toInt()] = QSet<int>(subs.begin(), subs.end());
    }
    const auto idOf = [](const QVariant &value, bool &ok) {
        ok = false;
        return value.isNull() ? 0 : value.toString().trimmed().toInt(&ok);
    };
    for (const QSqlRecord &r :
         readRows(m_main->database(), QStringLiteral("SELECT ID, FolderID, SubFolderID FROM Jobs ORDER BY ID"))) {
        bool folderOk = false, subfolderOk = false;
        const int folder = idOf(r.value(1), folderOk);
        const int subfolder = idOf(r.value(2), subfolderOk);
        const auto listed = subfoldersOf.find(folder);
        const bool known = folderOk && (folder == 0 || folder == -2 || listed != subfoldersOf.end());
        const bool inPlace = known && subfolderOk
                             && (folder == -2 ? subfolder == -2
                                              : subfolder == 0 || (folder != 0 && listed->second.contains(subfolder)));
        if (inPlace)
            continue;
        const int newFolder = known ? folder : 0;
        const int newSubfolder = newFolder == -2 ? -2 : 0;
        qWarning() << "The job" << r.value(0).toInt() << "was filed in the folder" << r.value(1) << "and subfolder"
                   << r.value(2) << "which the job list does not show; it is filed in the folder" << newFolder
                   << "and subfolder" << newSubfolder;
        execSql(m_main->database(), QStringLiteral("UPDATE Jobs SET FolderID = ?, SubFolderID = ? WHERE ID = ?"),
                {newFolder, newSubfolder, r.value(0).toInt()});
    }
}
