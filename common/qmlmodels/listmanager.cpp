#include "common/qmlmodels/listmanager.h"

#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/settingstable.h"
#include "common/qmlmodels/listmodelhooks.h"
#include "common/qmlmodels/listreadwatch.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/qmlmodels/qmljobsettingsmodel.h"
#include "common/qmlmodels/qmlmaterialfoldermodel.h"
#include "common/qmlmodels/qmlmaterialmodel.h"
#include "common/qmlmodels/rowlayout.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

const QString kId = QStringLiteral("ID");
const QString kSortId = QStringLiteral("SortID");
const QString kName = QStringLiteral("Name");
const QString kJobs = QStringLiteral("Jobs");
const QString kSettings = QStringLiteral("Settings");
const QString kJobFolders = QStringLiteral("JobFolders");
const QString kJobSubfolders = QStringLiteral("JobSubfolders");
const QString kMaterialFolders = QStringLiteral("MaterialFolders");
const QString kMaterialSubfolders = QStringLiteral("MaterialSubfolders");

// Indices of the model names in the database layer's list of names.
enum ModelName {
    NameMachines = 0,
    NamePrintHistory = 1,
    NameJobs = 2,
    NameJobFolders = 4,
    NameHistory = 5,
    NameUncat = 6,
    NameMaterials = 7,
    NameLibrary = 8,
    NameJobSettings = 9,
    NameJobSettingsLibrary = 10,
    NameJobSettingsFolders = 11,
    NameJobSettingsLibraryFolders = 12,
    NameFoldersDropdown = 14,
    NameSubfoldersDropdown = 15,
    NameFoldersSaveAsDropdown = 16,
    NameSubfoldersSaveAsDropdown = 17,
};

QString modelName(ModelName name)
{
    return DatabaseNames::listModelName(name);
}

QString zglobal(const char *text)
{
    return QCoreApplication::translate("ZGlobal", text);
}

std::shared_ptr<Table> tableOf(const QString &name)
{
    return name.isEmpty() ? nullptr : DBMain::inst().table(name);
}

// The alphabetical group of a name: its first character (a whole code
// point, also beyond the 16-bit range), upper case when it is ASCII, as the
// database groups the names (its upper() changes ASCII letters only, and its
// LIKE matches only those without regard to case). The group's id is the
// code point; 0 for an empty name.
uint letterGroupOf(const QString &name)
{
    if (name.isEmpty())
        return 0;
    uint c = name.at(0).unicode();
    if (name.at(0).isHighSurrogate() && name.size() > 1 && name.at(1).isLowSurrogate())
        c = QChar::surrogateToUcs4(name.at(0), name.at(1));
    if (c >= 'a' && c <= 'z')
        c -= 'a' - 'A';
    return c;
}

// The first characters of the names of a group; none for the group of the
// items without a name (0).
QString letterGroupText(uint group)
{
    return group == 0 ? QString() : QString::fromUcs4(&group, 1);
}

// Label of an alphabetical group: Letter: 'A', Number: '7', Character: '#'.
QString letterGroupName(uint group)
{
    QString kind;
    if (group >= 'A' && group <= 'Z')
        kind = ListManager::tr("Letter");
    else if (group >= '0' && group <= '9')
        kind = ListManager::tr("Number");
    else
        kind = ListManager::tr("Character");
    return kind + QStringLiteral(": '") + letterGroupText(group) + QLatin1Char('\'');
}

// Keeps track of the row to select while rows are inserted one by one.
struct SelectionTracker
{
    int selection = -1;
    void inserted(int index, bool isTarget)
    {
        if (isTarget)
            selection = index;
        else if (selection != -1 && index <= selection)
            ++selection;
    }
};

// The process type of a material row: the first processType value of its
// process settings that names a process type, else 0.
int materialProcessType(const QString &processSettings)
{
    static const QRegularExpression pattern(QStringLiteral("processType\\s*=\\s*\"?([0-9]+)\"?"));
    const auto match = pattern.match(processSettings);
    if (!match.hasMatch())
        return 0;
    const int type = match.captured(1).toInt();
    return (type == 0 || type == 1 || type == 2 || type == 4) ? type : 0;
}

// The rows of the folder a list shows: those of the folder (stored as a
// number or as its text, as the folder column may hold either), for all
// folders those in any subfolder, or those of the given folders.
DatabaseQuery folderConditionOf(const QString &folderIdColumn, int currentFolderId, const QString &subfolderIdColumn,
                                bool limitToFolderList, const std::set<int> &limitedFolderList)
{
    DatabaseQuery condition;
    const QString folderColumn = currentFolderId == -1 ? subfolderIdColumn : folderIdColumn;
    if (limitToFolderList)
        condition.filter(folderColumn, QVariant::fromValue(limitedFolderList), WHERE_IN);
    else if (currentFolderId == -1)
        condition.filter(folderColumn, QString(), WHERE_CONTAINS);
    else
        condition.filterNumber(folderColumn, currentFolderId);
    return condition;
}

// The list whose rows a table holds, as the operator is told of a read of
// it that failed: the Settings table and its folders make the library.
ListReadWatch::List listOfTable(const QString &table)
{
    if (table == kSettings || table == kMaterialFolders || table == kMaterialSubfolders)
        return ListReadWatch::List::Library;
    if (table == kJobFolders)
        return ListReadWatch::List::JobFolders;
    return ListReadWatch::List::Jobs;
}

} // namespace

int ListManager::letterGroupOfName(const QString &name)
{
    return static_cast<int>(letterGroupOf(name));
}

int ListManager::dateGroupOf(qint64 seconds)
{
    for (int i = 0; i < m_dateGroups.size(); ++i) {
        DateGroup &group = m_dateGroups[i];
        group.refresh();
        // Half-open, as the groups' queries select them; the newest group
        // takes every later time and the oldest every earlier one.
        if ((i == m_dateGroups.size() - 1 || seconds >= group.from.toSecsSinceEpoch())
            && (i == 0 || seconds < group.to.toSecsSinceEpoch()))
            return group.index;
    }
    return -1;
}

int ListManager::dateGroupOfEntry(const EntryStructure &entry, const QStringList &dateColumns)
{
    qint64 seconds = 0;
    for (const QString &column : dateColumns) {
        if (!entry.has(column))
            continue;
        seconds = entry.get(column).toLongLong();
        if (seconds != 0)
            break;
    }
    return dateGroupOf(seconds);
}

QStringList ListManager::listedDateColumns(SortTypes::Sort_Types sortType, const QString &creationDateColumn,
                                           const QString &printDateColumn)
{
    if (sortType != SortTypes::Sort_Types::SortPrint)
        return {creationDateColumn};
    if (creationDateColumn.isEmpty())
        return {printDateColumn};
    return {printDateColumn, creationDateColumn};
}

ListManager *ListManager::inst()
{
    static ListManager instance;
    return &instance;
}

ListManager::ListManager() : QObject(nullptr)
{
    const struct {
        const char *name;
        int back;
        int from;
    } groups[] = {{"Today", 0, -1},          {"Yesterday", 1, 0},          {"Past Week", 7, 1},
                  {"Within 1 Month", 30, 7}, {"Within 6 Months", 183, 30}, {"Within 1 Year", 365, 183},
                  {"Older Than 1 Year", 9999, 365}};
    for (const auto &g : groups)
        m_dateGroups.append(DateGroup(QString::fromLatin1(g.name), g.back, g.from, m_dateGroups.size()));
}

ListManager::~ListManager()
{
    m_threadPool.reset();
    m_jobSettingsLibrary.reset();
    m_jobSettings.reset();
    m_library.reset();
    m_materials.reset();
    m_subfoldersSaveAsDropdown.reset();
    m_foldersSaveAsDropdown.reset();
    m_subfoldersDropdown.reset();
    m_foldersDropdown.reset();
    m_uncat.reset();
    m_jobHistory.reset();
    m_newJobs.reset();
    m_jobs.reset();
    m_jobSettingsLibraryFolders.reset();
    m_jobSettingsFolders.reset();
    m_jobFolders.reset();
    m_printHistory.reset();
}

void ListManager::setThreadPool(std::shared_ptr<QThreadPool> pool)
{
    m_threadPool = std::move(pool);
}

QmlJobModel *ListManager::jobsModel() const
{
    return m_jobs ? m_jobs.get() : m_newJobs.get();
}

// ---- registry ---------------------------------------------------------------------

void ListManager::initializeModels(QQmlEngine *engine, bool forNewJobs)
{
    m_engine = engine;
    DBMain &db = DBMain::inst();
    const auto jobsTable = db.table(kJobs);
    const auto settingsTable = db.table(kSettings);
    EntryStructure jobColumns = jobsTable && settingsTable ? jobsTable->combine({settingsTable}) : EntryStructure();
    jobColumns.setAllNull();

    if (auto *machines = ListModelHooks::machineList()) {
        machines->setQmlEngine(engine, modelName(NameMachines));
        machines->setTable(QStringLiteral("Machines"), kName);
    }

    m_printHistory = std::make_unique<QmlModel>(settingsTable, nullptr);
    m_printHistory->setQmlEngine(engine, modelName(NamePrintHistory));
    connect(m_printHistory.get(), &QmlModel::requestLoadMoreSignal, this, &ListManager::populateMoreMachineHistoryList);

    const auto jobSubfolders = db.table(kJobSubfolders);
    const auto jobFolders = db.table(kJobFolders);
    const auto jobData = db.table(QStringLiteral("JobData"));
    if (!forNewJobs) {
        m_jobs = std::make_shared<QmlJobModel>(jobsTable, jobSubfolders, jobFolders, settingsTable, jobData, false,
                                               false, m_threadPool, QmlJobMaterialModel::DefaultSettingsCallback());
        m_jobs->setQmlEngine(engine, modelName(NameJobs));
        m_jobs->setupDefaultItem(jobColumns, true);
        connect(m_jobs.get(), &QmlModel::signal_requestRefresh, this, &ListManager::refreshJobs);
        connect(m_jobs.get(), &QmlModel::sortTypeChanged, this, &ListManager::refreshJobs);
        connect(m_jobs.get(), &QmlModel::searchTextChanged, this, &ListManager::refreshJobs);
        connect(m_jobs.get(), &QmlJobMaterialModel::signal_selectSubFolder, this, &ListManager::selectJobSubFolder);
        connect(m_jobs.get(), &QmlModel::signal_requestUpdate, this, &ListManager::refreshJobCount);
        if (jobData)
            connect(m_jobs.get(), &QmlJobMaterialModel::signal_jobDataRemove, jobData.get(), &Table::remove);
        m_jobFolders = std::make_unique<QmlJobFolderModel>(jobFolders, m_jobs.get());
        m_jobFolders->setQmlEngine(engine, modelName(NameJobFolders));
        connect(m_jobFolders.get(), &QmlModel::currentIndexChanged, this, &ListManager::selectJobFolder);
        connect(m_jobs.get(), &QmlJobMaterialModel::signal_subfolderListUpdated, m_jobFolders.get(),
                &QmlJobMaterialFolderModel::updateSubfolderList);
    } else {
        m_newJobs = std::make_shared<QmlJobModel>(db.table(QStringLiteral("NewJobs")), jobSubfolders, jobFolders,
                                                  settingsTable, jobData, false, false, m_threadPool,
                                                  &ListManager::loadDefaultSettings);
        m_newJobs->setQmlEngine(engine, modelName(NameJobs));
        m_newJobs->setupDefaultItem(jobColumns, true);
        if (jobData)
            connect(m_newJobs.get(), &QmlJobMaterialModel::signal_jobDataRemove, jobData.get(), &Table::remove);
        m_jobFolders = std::make_unique<QmlJobFolderModel>(jobFolders, m_newJobs.get());
        m_jobFolders->setQmlEngine(engine, modelName(NameJobFolders));
        connect(m_jobFolders.get(), &QmlModel::currentIndexChanged, this, &ListManager::selectJobFolder);
    }

    m_jobHistory.reset();

    m_uncat = std::make_unique<QmlJobModel>(jobsTable, jobSubfolders, jobFolders, settingsTable, jobData, true, true,
                                            nullptr, QmlJobMaterialModel::DefaultSettingsCallback());
    m_uncat->setQmlEngine(engine, modelName(NameUncat));
    m_uncat->setupDefaultItem(jobColumns, true);
    connect(m_uncat.get(), &QmlModel::signal_requestRefresh, this, &ListManager::refreshUncatJobs);

    const auto materialFolders = db.table(kMaterialFolders);
    m_materials = std::make_unique<QmlMaterialModel>(settingsTable, materialFolders);
    m_materials->setQmlEngine(engine, modelName(NameMaterials));
    for (auto signal : {&QmlModel::signal_requestRefresh, &QmlModel::sortTypeChanged, &QmlModel::searchTextChanged})
        connect(m_materials.get(), signal, this, &ListManager::refreshMaterials);

    const EntryStructure folderColumns = m_jobFolders->templateEntry();
    const struct {
        std::unique_ptr<QmlJobMaterialFolderModel> *member;
        ModelName name;
        void (ListManager::*slot)();
    } dropdowns[] = {{&m_foldersDropdown, NameFoldersDropdown, &ListManager::populateAllFolders},
                     {&m_subfoldersDropdown, NameSubfoldersDropdown, &ListManager::populateAllSubfolders},
                     {&m_foldersSaveAsDropdown, NameFoldersSaveAsDropdown, &ListManager::populateAllSaveAsFolders},
                     {&m_subfoldersSaveAsDropdown, NameSubfoldersSaveAsDropdown,
                      &ListManager::populateAllSaveAsSubfolders}};
    for (const auto &d : dropdowns) {
        *d.member = std::make_unique<QmlJobMaterialFolderModel>();
        (*d.member)->setupDefaultItem(folderColumns, true);
        (*d.member)->setQmlEngine(engine, modelName(d.name));
        connect(d.member->get(), &QmlModel::signal_requestRefresh, this, d.slot);
    }

    m_library = std::make_unique<QmlMaterialModel>(settingsTable, materialFolders);
    m_library->setQmlEngine(engine, modelName(NameLibrary));
    for (auto signal : {&QmlModel::signal_requestRefresh, &QmlModel::sortTypeChanged, &QmlModel::searchTextChanged})
        connect(m_library.get(), signal, this, &ListManager::refreshLibrary);

    const auto materialSubfolders = db.table(kMaterialSubfolders);
    m_jobSettings = std::make_unique<QmlJobSettingsModel>(settingsTable, materialFolders, materialSubfolders);
    m_jobSettings->setQmlEngine(engine, modelName(NameJobSettings));
    for (auto signal : {&QmlModel::signal_requestRefresh, &QmlModel::sortTypeChanged, &QmlModel::searchTextChanged})
        connect(m_jobSettings.get(), signal, this, &ListManager::refreshJobSettings);
    connect(m_jobSettings.get(), &QmlJobMaterialModel::signal_selectSubFolder, this,
            &ListManager::selectJobSettingsSubFolder);
    connect(m_jobSettings.get(), &QmlModel::signal_requestUpdate, this, &ListManager::refreshJobSettingsCount);

    m_jobSettingsFolders = std::make_unique<QmlMaterialFolderModel>(materialFolders, m_jobSettings.get());
    m_jobSettingsFolders->setQmlEngine(engine, modelName(NameJobSettingsFolders));
    connect(m_jobSettingsFolders.get(), &QmlModel::currentIndexChanged, this, &ListManager::selectJobSettingsFolder);

    m_jobSettingsLibrary = std::make_unique<QmlJobSettingsModel>(settingsTable, materialFolders, materialSubfolders);
    m_jobSettingsLibrary->setQmlEngine(engine, modelName(NameJobSettingsLibrary));
    connect(m_jobSettingsLibrary.get(), &QmlModel::signal_requestRefresh, this, &ListManager::refreshJobSettingsLibrary);
    // A search or another order looks within the folder the operator chose.
    for (auto signal : {&QmlModel::sortTypeChanged, &QmlModel::searchTextChanged})
        connect(m_jobSettingsLibrary.get(), signal, this, &ListManager::refreshJobSettingsLibraryInFolder);
    connect(m_jobSettingsLibrary.get(), &QmlModel::signal_requestUpdate, this,
            &ListManager::refreshJobSettingsLibraryCount);

    m_jobSettingsLibraryFolders = std::make_unique<QmlMaterialFolderModel>(materialFolders, m_jobSettingsLibrary.get());
    m_jobSettingsLibraryFolders->setQmlEngine(engine, modelName(NameJobSettingsLibraryFolders));
    connect(m_jobSettingsLibraryFolders.get(), &QmlModel::signal_requestRefresh, this,
            &ListManager::refreshJobSettingsLibrary);
    connect(m_jobSettingsLibraryFolders.get(), &QmlModel::currentIndexChanged, this,
            &ListManager::selectJobSettingsLibraryFolder);
}

// ---- the item selection query ------------------------------------------------------------

DatabaseQuery ListManager::createItemSelectionQuery(bool doCount, const QString &tableName,
                                                    const QString &folderIdColumn, int currentFolderId,
                                                    const QString &subfolderIdColumn, int currentSubfolderId,
                                                    const QString &searchText, SortTypes::Sort_Types sortType,
                                                    const QString &nameColumn, const QString &notesColumn,
                                                    const QString &creationDateColumn, const QString &printDateColumn,
                                                    bool isImporting, bool userFoldersInsteadOfSubfolders,
                                                    bool limitToFolderList, std::set<int> limitedFolderList)
{
    const DatabaseQuery folderCondition =
        folderConditionOf(folderIdColumn, currentFolderId, subfolderIdColumn, limitToFolderList, limitedFolderList);

    const QString groupColumn =
        userFoldersInsteadOfSubfolders || currentFolderId == -1 ? folderIdColumn : subfolderIdColumn;
    const int groupValue = userFoldersInsteadOfSubfolders ? currentFolderId : currentSubfolderId;
    const int g = groupValue;

    QString orderColumn = kSortId;
    if (sortType == SortTypes::Sort_Types::SortCreation)
        orderColumn = creationDateColumn;
    else if (sortType == SortTypes::Sort_Types::SortPrint)
        orderColumn = printDateColumn;
    else if (sortType == SortTypes::Sort_Types::SortAlphabetical)
        orderColumn = nameColumn;
    const bool descending = (currentFolderId == 0 || currentFolderId == -2) &&
                            (sortType == SortTypes::Sort_Types::SortDefault || isImporting) && searchText.isEmpty();

    // Sorted by a date, an item is listed by that date; one never printed
    // (no print date) by the date it was created, until it is printed.
    const bool byDate = sortType == SortTypes::Sort_Types::SortCreation || sortType == SortTypes::Sort_Types::SortPrint;
    const QStringList dateColumns = listedDateColumns(sortType, creationDateColumn, printDateColumn);
    const auto order = [&](DatabaseQuery &q) {
        if (byDate)
            q.orderByDate(dateColumns, !descending);
        else
            q.orderBy(orderColumn, !descending);
    };

    DatabaseQuery query;
    if (doCount)
        query.count(tableName);
    else
        query.select(tableName);

    // The search text is bound as a value and matched literally: "%", "_"
    // and "\" in it are no wildcards (the database layer escapes them). It
    // matches in any case, of any script.
    DatabaseQuery searchCondition;
    if (!searchText.isEmpty())
        searchCondition.orWhere(DatabaseQuery().filterContainsFolded(nameColumn, searchText),
                                DatabaseQuery().filterContainsFolded(notesColumn, searchText));

    if (!searchText.isEmpty() && !isImporting) {
        query.andWhere(folderCondition, searchCondition);
        order(query);
        return query;
    }

    DatabaseQuery groupCondition;
    if (byDate) {
        if (g >= 0 && g < m_dateGroups.size()) {
            const DateGroup &group = m_dateGroups.at(g);
            // Half-open: a time exactly at a group's upper bound (midnight)
            // belongs to the newer group only. The newest group takes every
            // later time too (a clock that was ahead) and the oldest every
            // earlier one, an item without the date too: every item is in
            // one group.
            const qint64 lower = g == m_dateGroups.size() - 1 ? std::numeric_limits<qint64>::min()
                                                             : qint64(group.from.toSecsSinceEpoch());
            const qint64 upper = g == 0 ? std::numeric_limits<qint64>::max() : qint64(group.to.toSecsSinceEpoch()) - 1;
            groupCondition.dateBetween(dateColumns, lower, upper);
        } else {
            groupCondition.filter(kId, -1, WHERE_EQUAL);
        }
    } else if (sortType == SortTypes::Sort_Types::SortAlphabetical) {
        if (g == 0)
            groupCondition.filterEmpty(nameColumn);
        else
            groupCondition.filter(nameColumn, letterGroupText(uint(g)), WHERE_STARTS_WITH);
    } else {
        groupCondition.filterNumber(groupColumn, groupValue);
    }
    QList<DatabaseQuery> conditions{folderCondition, groupCondition};
    if (!searchText.isEmpty())
        conditions.append(searchCondition);
    query.andWhere(conditions);
    order(query);
    return query;
}

// ---- folder lists -----------------------------------------------------------------------------

void ListManager::populateFolderList(QmlModel *folderModel, const QString &folderTableName,
                                     const QString &folderNameColumn, const QString &uncategorizedName,
                                     int selectFolderId, bool addAllJobsAndTemp,
                                     const QString &extraConstraintColumn, const QVariant &extraConstraintValue,
                                     _Where extraConstraintWhere)
{
    if (!folderModel)
        return;
    // Not under a row the operator carries over the folders: after the drop.
    if (folderModel->deferRead([=, this] {
            populateFolderList(folderModel, folderTableName, folderNameColumn, uncategorizedName, selectFolderId,
                               addAllJobsAndTemp, extraConstraintColumn, extraConstraintValue, extraConstraintWhere);
        }))
        return;
    const ListReadWatch watch(listOfTable(folderTableName));
    folderModel->clear(false);
    const auto table = tableOf(folderTableName);
    EntryStructure templ = table ? table->unpackStructure() : EntryStructure();
    templ.setAllNull();
    const auto addSpecial = [&](int id, const QString &name) {
        EntryStructure row = templ;
        row.set(kId, id);
        row.set(kSortId, 0);
        row.set(folderNameColumn, name);
        return folderModel->addItem(row, -1);
    };
    if (addAllJobsAndTemp) {
        addSpecial(-1, zglobal("All Job Folders"));
        addSpecial(-2, zglobal("Temporary Jobs"));
    }
    addSpecial(0, uncategorizedName);
    SelectionTracker tracker;
    if (table) {
        const bool selected = extraConstraintColumn.isEmpty()
                                  ? table->selectAllEntries()
                                  : table->selectEntries(extraConstraintColumn, extraConstraintValue,
                                                         extraConstraintWhere, false);
        while (selected && table->next(true, false)) {
            const EntryStructure row = table->unpackStructure();
            const int at = folderModel->addItem(row, -1);
            tracker.inserted(at, row.get(kId).toInt() == selectFolderId);
        }
    }
    int selection = tracker.selection;
    if (selectFolderId == -2 || selectFolderId == -1 || selectFolderId == 0)
        selection = addAllJobsAndTemp ? 2 : 0;
    folderModel->setCurrentIndex(selection, true, false);
    folderModel->resetCount(false);
}

void ListManager::populateJobFolderList(QmlJobMaterialFolderModel *folderModel, int selectFolderId,
                                        bool addAllJobsAndTemp)
{
    populateFolderList(folderModel, kJobFolders, kName, zglobal("Uncategorized Jobs"), selectFolderId,
                       addAllJobsAndTemp);
}

void ListManager::populateJobSettingsFolderList(QmlJobMaterialFolderModel *folderModel, int selectFolderId)
{
    populateFolderList(folderModel, kMaterialFolders, kName, zglobal("Uncategorized Settings"), selectFolderId,
                       false, QStringLiteral("ForJobSettings"), QStringLiteral("1"), WHERE_EQUAL);
}

namespace {

// A row read for a list: its values over the slots of the list's column
// layout, and which of them are set; a full row has a value for every
// column, shared ones included (it becomes a row of its own).
struct ListRow
{
    QVector<QVariant> values;
    QBitArray set;
    bool full = false;
    // Its settings row could not be read (the selection that holds it
    // failed): not listed, so that no edit of it stores empty settings over
    // those stored.
    bool unread = false;
};

bool isWorkingColumn(const QString &name)
{
    return name.startsWith(QLatin1String("Global_")) || name.startsWith(QLatin1String("Default_"));
}

// The per-process defaults of a settings row: the same for every row the
// settings table gives, so kept once by a list's layout.
bool isProcessDefaultColumn(const QString &name)
{
    return name.startsWith(QLatin1String("Default_"));
}

// The job-wide settings of a settings row: each the value of its key in the
// row's stored map ("GlobalSettings"), so a list's rows read them from that
// map when asked for instead of holding them.
const QLatin1String kGlobalPrefix("Global_");
const QString kStoredGlobalSettings = QStringLiteral("GlobalSettings");

// The layout shared by the rows of a list read from the item table: its
// columns, then (when joined) those of the settings table, prefixed with
// the table's name ("Settings_") but for the global and default columns,
// then the list's own columns that are not there yet.
std::shared_ptr<const RowLayout> listRowLayout(const std::shared_ptr<Table> &items,
                                               const std::shared_ptr<Table> &settings, int *settingsAt)
{
    EntryStructure columns = items->unpackStructure();
    *settingsAt = columns.size();
    QBitArray shared;
    RowLayout::MapColumns globals;
    if (settings) {
        const QString prefix = settings->name() + QLatin1Char('_');
        const EntryStructure settingsColumns = settings->unpackStructure();
        shared.resize(columns.size() + settingsColumns.size());
        for (EntryColumn c : settingsColumns) {
            if (isProcessDefaultColumn(c.name))
                shared.setBit(columns.size());
            if (c.name == kStoredGlobalSettings)
                globals.source = columns.size();
            if (c.name.startsWith(kGlobalPrefix)) {
                globals.columns.append(columns.size());
                globals.keys.append(c.name.mid(kGlobalPrefix.size()));
                // As the settings table declares it, for a key the row's
                // map lacks (not as its last read row filled it).
                c.value = c.defaultValue();
                c.valueSet = false;
            }
            if (!isWorkingColumn(c.name))
                c.name.prepend(prefix);
            columns.append(std::move(c));
        }
    }
    const int before = columns.size();
    for (const EntryColumn &c : QmlJobMaterialModel::listColumnRecords(false)) {
        bool present = false;
        for (int i = before - 1; i >= 0 && !present; --i)
            present = columns.at(i).name == c.name;
        if (!present)
            columns.append(c);
    }
    return std::make_shared<const RowLayout>(std::move(columns), shared, globals);
}

// Reads every row of the item table's selection into values over the layout.
std::vector<ListRow> readListRows(const std::shared_ptr<Table> &items, const RowLayout &layout, int itemColumns)
{
    std::vector<ListRow> rows;
    while (items->next(true, false)) {
        ListRow row;
        row.values.reserve(layout.slotCount());
        row.set.resize(layout.slotCount());
        items->takeValues(row.values, row.set);
        row.values.resize(itemColumns); // a row never shifts the columns after it
        rows.push_back(std::move(row));
    }
    return rows;
}

// Appends to each row its settings row's values: rows read in id order,
// joined as they come and never held all at once. Jobs whose settings row
// is gone get empty settings, never the settings of another job (in every
// column, shared ones included: such a row becomes full).
void joinSettingsRows(std::vector<ListRow> &rows, const std::shared_ptr<Table> &settings, const RowLayout &layout,
                      int settingsAt, int settingsIdColumn)
{
    const int count = settings->unpackStructure().size();
    // Which of the settings row's values a row of the list holds (not those
    // of the shared columns, which the layout holds, nor those read from
    // the row's stored map when asked for).
    QBitArray held(count);
    for (int i = 0; i < count; ++i)
        held.setBit(i, settingsAt + i >= layout.size() || layout.isHeld(settingsAt + i));
    // When the rows hold none of the working columns the settings table
    // appends to its stored ones, only the stored values are taken (the
    // working ones are neither made nor copied for each row).
    const int stored = settings->structure().size();
    bool storedOnly = stored <= count && std::dynamic_pointer_cast<SettingsTable>(settings) != nullptr;
    for (int i = stored; i < count && storedOnly; ++i)
        storedOnly = !held.testBit(i);
    std::vector<std::pair<int, size_t>> order;
    order.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        order.emplace_back(settingsIdColumn < 0 ? 0 : rows[i].values.at(settingsIdColumn).toInt(), i);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    const auto joinMissing = [&](size_t index) {
        ListRow &row = rows[index];
        row.full = true;
        row.unread = false;
        row.set.resize(layout.size());
        for (int i = 0; i < count; ++i) {
            row.set.setBit(settingsAt + i);
            row.values.append(QVariant());
        }
    };
    // A settings row's values go to every job that names it (moved into the
    // last one).
    const auto join = [&](size_t index, QVector<QVariant> &values, const QBitArray &set, bool last) {
        ListRow &row = rows[index];
        for (int i = 0; i < count; ++i) {
            if (!held.testBit(i))
                continue;
            row.set.setBit(row.values.size(), set.testBit(i));
            row.values.append(last ? std::move(values[i]) : values.at(i));
        }
    };
    // One buffer for the values of each settings row in turn.
    QVector<QVariant> values;
    values.reserve(count);
    QBitArray set(count);
    size_t next = 0;
    // The rows up to the last id a failed selection was to read are rows
    // whose settings could not be read.
    const auto unreadUpTo = [&](int lastId) {
        while (next < order.size() && order[next].first <= lastId) {
            joinMissing(order[next].second);
            rows[order[next++].second].unread = true;
        }
    };
    const auto consume = [&](const DatabaseQuery &query, int lastId) {
        if (!settings->selectEntries(query, false)) {
            unreadUpTo(lastId);
            return;
        }
        while (settings->next(true, false)) {
            const int id = settings->get(kId).toInt();
            while (next < order.size() && order[next].first < id)
                joinMissing(order[next++].second);
            if (next >= order.size() || order[next].first != id)
                continue;
            values.clear();
            set.fill(false);
            if (storedOnly)
                settings->Table::takeValues(values, set);
            else
                settings->takeValues(values, set);
            // (Only keys changed while the list is read could make the row
            // another length: the missing values stay empty.)
            values.resize(count);
            while (next < order.size() && order[next].first == id) {
                const size_t index = order[next++].second;
                join(index, values, set, next >= order.size() || order[next].first != id);
            }
        }
        if (settings->selectionBrokeOff())
            unreadUpTo(lastId);
    };
    if (!order.empty() && order.back().first - order.front().first < 4 * static_cast<int>(order.size())) {
        // The ids lie close together: one range query; the few rows between
        // them that no job names are passed over.
        DatabaseQuery range;
        range.select(settings->name()).keyBetween(kId, order.front().first, order.back().first)
            .orderBy(kId, true);
        consume(range, order.back().first);
    } else {
        // Short batches of ids keep every statement small.
        constexpr size_t batch = 500;
        for (size_t i = 0; i < order.size();) {
            std::set<int> part;
            while (i < order.size() && part.size() < batch)
                part.insert(order[i++].first);
            DatabaseQuery query;
            query.select(settings->name())
                .filter(kId, QVariant::fromValue(part), WHERE_IN)
                .orderBy(kId, true);
            consume(query, *part.rbegin());
        }
    }
    while (next < order.size())
        joinMissing(order[next++].second);
}

// Gives each row the defaults of the columns still to come (the list's own)
// and makes it a list row over the layout.
QmlRow listRowOf(ListRow &&row, const std::shared_ptr<const RowLayout> &layout)
{
    const int end = row.full ? layout->size() : layout->slotCount();
    for (int i = row.values.size(); i < end; ++i) {
        const EntryColumn &c = layout->columns().at(row.full ? i : layout->columnOfSlot(i));
        row.set.setBit(i, c.valueSet);
        row.values.append(c.value);
    }
    return QmlStructure::create(layout, std::move(row.values), std::move(row.set));
}

// Reads a list's rows, joined with their settings when settings is given.
std::vector<ListRow> readJoinedRows(const std::shared_ptr<Table> &items, const std::shared_ptr<Table> &settings,
                                    std::shared_ptr<const RowLayout> &layout)
{
    int settingsAt = 0;
    layout = listRowLayout(items, settings, &settingsAt);
    std::vector<ListRow> rows = readListRows(items, *layout, settingsAt);
    if (settings) {
        joinSettingsRows(rows, settings, *layout, settingsAt, layout->indexOf(QStringLiteral("SettingsID")));
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const ListRow &row) { return row.unread; }),
                   rows.end());
    }
    return rows;
}

// The item of an open editor (a job, preset or material edit dialog) with
// the operator's unsaved values in it, kept current while its list is read
// again under the dialog (at a notice of the other program). Otherwise the
// stored row, or none at all, would take its place: the dialog's save would
// write the stored values back, or add the item anew (a job without its
// drawing, a preset or material twice, or one the other program removed).
class OpenEditorHold
{
public:
    explicit OpenEditorHold(QmlJobMaterialModel *model)
        : m_model(model), m_held(model->itemOfOpenEditor()),
          m_listedName(m_held ? model->listedNameOf(m_held->get(kId).toInt()) : QVariant())
    {
    }
    ~OpenEditorHold()
    {
        if (m_held)
            m_model->keepCurrentItem(*m_held, m_model->indexOfRow(m_held->get(kId).toInt(), false), m_listedName);
    }
    OpenEditorHold(const OpenEditorHold &) = delete;
    OpenEditorHold &operator=(const OpenEditorHold &) = delete;

private:
    QmlJobMaterialModel *m_model;
    std::optional<EntryStructure> m_held;
    // The name the list gave the item before it was read again.
    QVariant m_listedName;
};

} // namespace

// ---- item lists ------------------------------------------------------------------------------

void ListManager::populateGeneralJobList(QmlJobMaterialModel *listModel, int folderId, int subfolderId,
                                         const QString &itemTableName, const QString &folderTableName,
                                         const QString &subfolderTableName, const QString &itemFolderIdColumn,
                                         const QString &itemSubfolderIdColumn, const QString &itemNameColumn,
                                         const QString &itemNotesColumn, const QString &itemCreationDateColumn,
                                         const QString &itemPrintDateColumn, const QString &folderNameColumn,
                                         const QString &subfolderNameColumn, const QString &tempFolderName,
                                         const QString &uncategorizedName, bool combineWithSettings,
                                         bool isImporting, bool userFoldersInsteadOfSubfolders,
                                         bool limitToFolderList, std::set<int> limitedFolderList)
{
    if (!listModel)
        return;
    // The rows are not built anew under a row the operator carries: after the drop.
    if (listModel->deferRead([=, this] {
            populateGeneralJobList(listModel, folderId, subfolderId, itemTableName, folderTableName,
                                   subfolderTableName, itemFolderIdColumn, itemSubfolderIdColumn, itemNameColumn,
                                   itemNotesColumn, itemCreationDateColumn, itemPrintDateColumn, folderNameColumn,
                                   subfolderNameColumn, tempFolderName, uncategorizedName, combineWithSettings,
                                   isImporting, userFoldersInsteadOfSubfolders, limitToFolderList, limitedFolderList);
        }))
        return;
    const ListReadWatch watch(listOfTable(itemTableName));
    int reselectId = -1;
    std::optional<OpenEditorHold> hold;
    if (isImporting) {
        const int heading = listModel->indexOfSubfolderRow(subfolderId);
        if (heading >= 0)
            listModel->clearItemsFromSubfolder(heading, false, false);
    } else {
        reselectId = listModel->currentItemId();
        hold.emplace(listModel);
        listModel->removeAllItems(true);
    }
    listModel->clearCurrentItem();
    if (subfolderId == -1)
        return;

    const auto itemTable = tableOf(itemTableName);
    if (!itemTable)
        return;
    const auto sortType = static_cast<SortTypes::Sort_Types>(listModel->sortType());
    const DatabaseQuery query = createItemSelectionQuery(
        false, itemTableName, itemFolderIdColumn, folderId, itemSubfolderIdColumn, subfolderId,
        listModel->searchText(), sortType, itemNameColumn, itemNotesColumn, itemCreationDateColumn,
        itemPrintDateColumn, isImporting, userFoldersInsteadOfSubfolders, limitToFolderList, limitedFolderList);
    const bool selected = itemTable->selectEntries(query, false);
    listModel->setCurrentIndex(-1, true, false);
    if (!selected)
        return;

    // Every row of the group is read first, as values over one column
    // layout for the whole list; the settings rows of all of them then come
    // in a few queries, not one query per job.
    const auto settingsTable = combineWithSettings ? tableOf(kSettings) : nullptr;
    std::shared_ptr<const RowLayout> layout;
    std::vector<ListRow> rows = readJoinedRows(itemTable, settingsTable, layout);
    const int folderColumn = layout->indexOf(itemFolderIdColumn);
    const int subfolderColumn = itemSubfolderIdColumn.isEmpty() ? -1 : layout->indexOf(itemSubfolderIdColumn);
    const int idColumn = layout->indexOf(kId);
    const auto valueAt = [](const ListRow &row, int column) {
        return column < 0 || column >= row.values.size() ? QVariant() : row.values.at(column);
    };

    const auto folderTable = tableOf(folderTableName);
    const auto subfolderTable = tableOf(subfolderTableName);
    const bool lookUpNames = folderId == -1 || sortType != SortTypes::Sort_Types::SortDefault ||
                             !listModel->searchText().isEmpty();
    // Names of folders and subfolders met before are not looked up again.
    QHash<int, QString> folderNames, subfolderNames;

    // The rows go in one after the other at the end of the group's range,
    // which is found once: no search of the list per row.
    int insertAt = listModel->subfolderRangeEnd(subfolderId);
    int first = -1, added = 0;
    SelectionTracker tracker;
    for (ListRow &row : rows) {
        QString folderName, subfolderName;
        if (lookUpNames) {
            const int rowFolder = valueAt(row, folderColumn).toInt();
            if (rowFolder == -2) {
                folderName = tempFolderName;
            } else if (rowFolder == 0) {
                folderName = uncategorizedName;
            } else if (folderNames.contains(rowFolder)) {
                folderName = folderNames.value(rowFolder);
            } else if (folderTable && folderTable->selectFirst(kId, rowFolder, WHERE_EQUAL)) {
                folderName = folderTable->get(folderNameColumn).toString();
                folderNames.insert(rowFolder, folderName);
            }
            const int rowSubfolder = valueAt(row, subfolderColumn).toInt();
            if (rowSubfolder != -2 && rowSubfolder != 0) {
                if (subfolderNames.contains(rowSubfolder)) {
                    subfolderName = subfolderNames.value(rowSubfolder);
                } else if (subfolderTable &&
                           subfolderTable->selectFirst(kId, QString::number(rowSubfolder), WHERE_EQUAL)) {
                    subfolderName = subfolderTable->get(subfolderNameColumn).toString();
                    subfolderNames.insert(rowSubfolder, subfolderName);
                }
            }
        }
        const QString shownSubfolder = subfolderName == folderName ? QString() : subfolderName;
        const QString shownFolder = folderId == -1 ? QString() : folderName;
        const int id = valueAt(row, idColumn).toInt();
        const int at = listModel->insertItemRow(subfolderId, shownFolder, shownSubfolder,
                                                listRowOf(std::move(row), layout), insertAt);
        ++insertAt;
        first = first == -1 ? at : std::min(first, at);
        ++added;
        tracker.inserted(at, reselectId != -1 && id == reselectId);
    }
    if (added > 0)
        listModel->finalizeListAdd(first, added);
    listModel->setCurrentIndex(isImporting ? -1 : tracker.selection, true, false);
}

namespace {

// The item current before a list was read again, selected again where it is
// listed (one kept current for an open editor is left as it is, with its
// edit).
void reselect(QmlJobMaterialModel *list, int chosen)
{
    const int row = chosen > 0 ? list->indexOfRow(chosen, false) : -1;
    if (row >= 0 && list->currentItemId() != chosen)
        list->selectItem(row);
}

} // namespace

void ListManager::populateJobList()
{
    QmlJobModel *jobs = jobsModel();
    if (!jobs || !m_jobFolders)
        return;
    const int folderId = m_jobFolders->at(m_jobFolders->currentIndex())
                             ? m_jobFolders->at(m_jobFolders->currentIndex())->get(kId).toInt()
                             : -1;
    populateGeneralJobList(jobs, folderId, jobs->currentSubfolderId(), jobs->tableName(), kJobFolders,
                           kJobSubfolders, QStringLiteral("FolderID"), QStringLiteral("SubFolderID"), kName,
                           QStringLiteral("Notes"), QStringLiteral("CreationDate"), QStringLiteral("Printed"), kName,
                           kName, zglobal("Temporary Jobs"), zglobal("Uncategorized Jobs"), true, false);
}

void ListManager::populateJobListIfPrintSort()
{
    QmlJobModel *jobs = jobsModel();
    if (!jobs || jobs->sortType() != static_cast<int>(SortTypes::Sort_Types::SortPrint))
        return;
    // The group opened is the chosen job's, by its print date as stored now
    // (today's for the job just printed); with no job chosen, today's, where
    // the printed job now is. A print of another job (one printed from the
    // dashboard, or the operator's choice changed meanwhile) leaves the
    // operator's choice as it is.
    int group = 0;
    const int chosen = jobs->currentItemId();
    const auto items = tableOf(jobs->tableName());
    if (chosen > 0 && items && items->selectFirst(kId, chosen, WHERE_EQUAL))
        group = dateGroupOfEntry(items->structure(), listedDateColumns(SortTypes::Sort_Types::SortPrint,
                                                                       QStringLiteral("CreationDate"),
                                                                       QStringLiteral("Printed")));
    populateJobSubFolderList(jobs, m_jobFolders.get(), group);
    reselect(jobs, chosen);
}

void ListManager::populateUncatJobList()
{
    if (!m_uncat)
        return;
    const ListReadWatch watch(ListReadWatch::List::Jobs);
    m_uncat->clear(true);
    m_uncat->setSortColumn(kSortId, false, false);
    const auto jobs = tableOf(kJobs);
    const auto settings = tableOf(kSettings);
    if (!jobs || !settings || !jobs->selectEntries(QStringLiteral("FolderID"), 0, WHERE_LIKE, false))
        return;
    std::shared_ptr<const RowLayout> layout;
    std::vector<ListRow> rows = readJoinedRows(jobs, settings, layout);
    int first = -1, added = 0;
    for (ListRow &row : rows) {
        const int at = m_uncat->insertItemRow(-1, QString(), QString(), listRowOf(std::move(row), layout), -1);
        first = first == -1 ? at : std::min(first, at);
        ++added;
    }
    if (added > 0)
        m_uncat->finalizeListAdd(first, added);
}

void ListManager::populateJobSettingsList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                          bool isImporting)
{
    if (!listModel || !folderModel)
        return;
    const auto folder = folderModel->at(folderModel->currentIndex());
    populateGeneralJobList(listModel, folder ? folder->get(kId).toInt() : -1, listModel->currentSubfolderId(),
                           kSettings, kMaterialFolders, kMaterialSubfolders, QStringLiteral("FolderID"),
                           QStringLiteral("SubFolderID"), kName, QStringLiteral("Notes"), QString(), QString(), kName,
                           kName, QString(), zglobal("Uncategorized Settings"), false, isImporting);
}

void ListManager::populateSettingsList(QmlMaterialModel *listModel, bool forJobSettings, bool isImporting)
{
    if (!listModel)
        return;
    if (listModel->deferRead([=, this] { populateSettingsList(listModel, forJobSettings, isImporting); }))
        return;
    const ListReadWatch watch(ListReadWatch::List::Library);
    const int machineId = ListModelHooks::currentMachineId();
    const int reselectId = isImporting ? -1 : listModel->currentItemId();
    const auto sortType = static_cast<SortTypes::Sort_Types>(listModel->sortType());
    const QString search = listModel->searchText();
    const int listType = static_cast<int>(listModel->materialListType());
    QList<int> groups;
    if (forJobSettings && sortType == SortTypes::Sort_Types::SortDefault)
        groups << 0;
    std::optional<OpenEditorHold> hold;
    if (!isImporting)
        hold.emplace(listModel);
    listModel->clear(false);
    listModel->clearCurrentSubfolder();
    listModel->setCurrentIndex(-1, true, false);

    const auto folders = tableOf(kMaterialFolders);
    const auto settings = tableOf(kSettings);
    if (!folders || !settings)
        return;
    const auto selectFolders = [&] {
        return folders->selectOrderedEntries_LL(
            QStringLiteral("ForJobSettings"), QStringLiteral("MachineID"), forJobSettings ? 1 : 0,
            forJobSettings ? QVariant(QString()) : QVariant(machineId), WHERE_LIKE,
            forJobSettings ? WHERE_CONTAINS : WHERE_LIKE, kSortId, true, false);
    };
    std::set<int> allowed;
    if (forJobSettings)
        allowed.insert(0);
    QHash<int, EntryStructure> folderRows;
    if (selectFolders()) {
        while (folders->next(true, false)) {
            const EntryStructure row = folders->unpackStructure();
            const int id = row.get(kId).toInt();
            allowed.insert(id);
            folderRows.insert(id, row);
            if (sortType == SortTypes::Sort_Types::SortDefault)
                groups << id;
        }
    }
    if (sortType == SortTypes::Sort_Types::SortAlphabetical &&
        settings->getFirstInAlphabetGroup(kName, QStringLiteral("FolderID"), QVariant::fromValue(allowed), WHERE_IN,
                                          false)) {
        while (settings->next(true, false)) {
            const QString name = settings->get(kName).toString();
            if (name.isEmpty()) {
                qWarning() << "Found settings with empty name:" << settings->get(kId);
                continue;
            }
            groups << static_cast<int>(letterGroupOf(name));
        }
    }

    EntryStructure templ = folders->unpackStructure();
    templ.setAllNull();
    templ.set(kId, 0);
    templ.set(kSortId, 0);
    templ.set(kName, zglobal("Uncategorized Settings"));
    const QString uncategorized = zglobal("Uncategorized Settings");

    const bool searchesAllGroups = !search.isEmpty() && !isImporting;
    const auto inGroup = [&](const EntryStructure &row, int g) {
        if (sortType == SortTypes::Sort_Types::SortAlphabetical)
            return static_cast<int>(letterGroupOf(row.get(kName).toString())) == g;
        return row.get(QStringLiteral("FolderID")).toInt() == g;
    };
    for (int g : groups) {
        EntryStructure groupRow = templ;
        if (sortType == SortTypes::Sort_Types::SortDefault && g != 0) {
            groupRow = folderRows.value(g, templ);
        } else if (sortType == SortTypes::Sort_Types::SortAlphabetical) {
            groupRow.set(kId, g);
            groupRow.set(kSortId, g);
            groupRow.set(kName, letterGroupName(uint(g)));
        }
        const QString groupName = groupRow.get(kName).toString();
        const bool nameMatches = sortType == SortTypes::Sort_Types::SortDefault && !search.isEmpty() &&
                                 groupName.toLower().contains(search.toLower());
        const int heading = listModel->insertSubfolderRow(groupRow, -1);

        const DatabaseQuery query = createItemSelectionQuery(
            false, kSettings, QStringLiteral("FolderID"), g, QString(), -1, search, sortType, kName,
            QStringLiteral("Notes"), QString(), QString(), isImporting, true, true, allowed);
        int count = 0;
        int insertAt = heading + 1;
        if (settings->selectEntries(query, false)) {
            while (settings->next(true, false)) {
                EntryStructure row = forJobSettings ? settings->unpackStructure() : settings->structure();
                if (!forJobSettings) {
                    if (row.get(QStringLiteral("MachineID")).toInt() != machineId)
                        continue;
                    if (materialProcessType(row.get(QStringLiteral("ProcessSettings")).toString()) != listType)
                        continue;
                }
                // A search selects the matches of all the list's folders:
                // each is listed under its own group only, not under every
                // group once more.
                if (searchesAllGroups && !inGroup(row, g))
                    continue;
                QString subfolderName;
                if (sortType != SortTypes::Sort_Types::SortDefault || (!search.isEmpty() && !nameMatches)) {
                    const int folderId = row.get(QStringLiteral("FolderID")).toInt();
                    subfolderName = folderId == 0 ? uncategorized
                                                  : folderRows.value(folderId).get(kName).toString();
                }
                listModel->insertItemRow(g, QString(), subfolderName, row, insertAt++);
                ++count;
            }
        }
        if (count > 0)
            listModel->finalizeListAdd(heading + 1, count);
        if ((!search.isEmpty() || isImporting) && count == 0) {
            listModel->removeItem(heading);
        } else {
            listModel->setDataAtIndex(heading, QStringLiteral("ItemCount"), count);
            listModel->update(heading);
        }
    }
    if (reselectId != -1) {
        const int index = listModel->indexOfRow(reselectId, false);
        listModel->setCurrentIndex(index, true, false);
        emit listModel->setViewToIndex(index);
    }
}

void ListManager::populateMaterialList(QmlMaterialModel *listModel, bool isImporting)
{
    populateSettingsList(listModel, false, isImporting);
}

void ListManager::refreshJobs()
{
    populateJobSubFolderList(jobsModel(), m_jobFolders.get(), -1);
}

void ListManager::refreshJobCount()
{
    countJobSubFolderList(m_jobFolders.get(), jobsModel());
}

void ListManager::refreshUncatJobs()
{
    populateUncatJobList();
}

void ListManager::refreshMaterials()
{
    populateMaterialList(m_materials.get(), false);
}

void ListManager::refreshLibrary()
{
    populateMaterialList(m_library.get(), true);
}

void ListManager::refreshJobSettings()
{
    populateJobSettingsSubFolderList(m_jobSettings.get(), m_jobSettingsFolders.get(), false, -1);
}

void ListManager::refreshJobSettingsCount()
{
    countJobSettingsSubFolderList(m_jobSettingsFolders.get(), m_jobSettings.get(), false);
}

void ListManager::refreshJobSettingsLibrary()
{
    populateJobSettingsFolderList(m_jobSettingsLibraryFolders.get(), -1);
}

void ListManager::refreshJobSettingsLibraryInFolder()
{
    if (!m_jobSettingsLibraryFolders)
        return;
    const auto folder = m_jobSettingsLibraryFolders->at(m_jobSettingsLibraryFolders->currentIndex());
    populateJobSettingsFolderList(m_jobSettingsLibraryFolders.get(), folder ? folder->get(kId).toInt() : -1);
}

void ListManager::refreshJobSettingsLibraryCount()
{
    countJobSettingsSubFolderList(m_jobSettingsLibraryFolders.get(), m_jobSettingsLibrary.get(), true);
}

void ListManager::readJobSettingsAgain()
{
    // The tab's list: its open group stays open (the folder's own group
    // when that one is gone).
    if (m_jobSettings && m_jobSettingsFolders) {
        const int group = m_jobSettings->currentSubfolderId();
        const int chosen = m_jobSettings->currentItemId();
        populateJobSettingsSubFolderList(m_jobSettings.get(), m_jobSettingsFolders.get(), false, group);
        if (group != -1 && m_jobSettings->currentSubfolderId() == -1)
            populateJobSettingsSubFolderList(m_jobSettings.get(), m_jobSettingsFolders.get(), false, -1);
        reselect(m_jobSettings.get(), chosen);
    }
    // The import dialog's list: its folder stays chosen.
    if (m_jobSettingsLibrary && m_jobSettingsLibraryFolders) {
        const int chosen = m_jobSettingsLibrary->currentItemId();
        refreshJobSettingsLibraryInFolder();
        reselect(m_jobSettingsLibrary.get(), chosen);
    }
}

void ListManager::readLibraryAgain()
{
    if (!m_library)
        return;
    // The kind and the search are the model's own and stay; the material
    // chosen is taken again by its id. One removed meanwhile (or moved to
    // another kind) is no longer listed and leaves nothing chosen, so
    // nothing is imported from the list's old copy of it.
    const int chosen = m_library->currentItemId();
    refreshLibrary();
    reselect(m_library.get(), chosen);
}

// ---- machines, print history, default settings ----------------------------------------------------

void ListManager::populateMachineList()
{
    QmlDatabaseModel *machines = ListModelHooks::machineList();
    const auto table = tableOf(QStringLiteral("Machines"));
    if (!machines || !table)
        return;
    ListReadWatch watch(ListReadWatch::List::Machines);
    // A read the database refuses (held by the other program past the busy
    // time-out, or failing) leaves the list as it was: emptied, it told the
    // operator that no machine was configured, took the job tabs away and
    // offered to add the machines again.
    if (!table->selectAllEntries()) {
        qCritical() << "The machine list could not be read; the machines listed before stay listed.";
        return;
    }
    // The rows are all read before the list changes: a read that breaks off
    // part way (a read error, a damaged page) is refused like one that
    // cannot start, rather than listing some of the machines, with the
    // configured one perhaps not among them.
    std::vector<EntryStructure> rows;
    while (table->next(true, false))
        rows.push_back(table->unpackStructure());
    if (table->selectionBrokeOff()) {
        watch.fail();
        qCritical() << "The machine list could not be read past" << rows.size()
                    << "machines; the machines listed before stay listed.";
        return;
    }
    const int configured = Config::inst().machineId();
    machines->clear(true);
    SelectionTracker tracker;
    for (const EntryStructure &row : rows) {
        const int at = ListModelHooks::appendMachine(row);
        if (at >= 0)
            tracker.inserted(at, row.get(kId).toInt() == configured);
    }
    machines->setCurrentIndex(tracker.selection, true, false);
    ListModelHooks::setMachinesLoaded(true);
}

void ListManager::populateMachineHistoryList()
{
    const QmlDatabaseModel *machines = ListModelHooks::machineList();
    const auto machine = machines ? machines->at(machines->currentIndex()) : nullptr;
    const int machineId = machine ? machine->get(kId).toInt() : -1;
    // Only a list the operator paged through keeps more than the 50 newest:
    // one read again after each print kept every print recorded since (a
    // settings row each) for as long as the program ran.
    const bool keepPaged = m_printHistory && machineId == m_historyMachineId && m_historyPaged;
    m_historyPaged = keepPaged;
    const int shown = keepPaged ? m_printHistory->count() : 0;
    const int lengthBefore = m_historyLength;
    populateMachineHistoryModel(true, 50);
    // The prints recorded since are listed above those the operator paged
    // to: both are listed.
    const int more = shown + std::max(0, m_historyLength - lengthBefore) - m_printHistory->count();
    if (keepPaged && more > 0 && m_printHistory->canLoadMore())
        populateMachineHistoryModel(false, more);
}

void ListManager::populateMoreMachineHistoryList()
{
    m_historyPaged = true;
    populateMachineHistoryModel(false, 20);
}

void ListManager::populateMachineHistoryModel(bool clearList, int maxNewItems)
{
    QmlDatabaseModel *machines = ListModelHooks::machineList();
    if (!machines || machines->currentIndex() < 0 || !m_printHistory)
        return;
    const auto machinesTable = tableOf(QStringLiteral("Machines"));
    const auto settings = tableOf(kSettings);
    const auto jobs = tableOf(kJobs);
    if (!machinesTable || !settings)
        return;
    ListReadWatch watch(ListReadWatch::List::PrintHistory);
    const int machineId = machines->at(machines->currentIndex())
                              ? machines->at(machines->currentIndex())->get(kId).toInt()
                              : -1;
    if (!machinesTable->selectFirst(kId, machineId, WHERE_LIKE))
        return;
    m_historyMachineId = machineId;
    // A history damaged part way lists the prints read before the damage,
    // and the operator is told that prints may be missing.
    bool whole = true;
    const auto history =
        MachineTable::jobHistory(machinesTable->get(QStringLiteral("JobHistory")).toString(), &whole);
    if (!whole)
        watch.fail();
    m_historyLength = history.size();
    if (clearList)
        m_printHistory->clear(true);
    const int existing = m_printHistory->count();
    // More prints follow the last one listed in the history as stored now:
    // the dashboard records prints and removes those of the jobs it drops
    // while the list is shown, so counting off the prints listed from the
    // newest would list some twice or skip others. (Each print has a
    // settings row of its own.) One no longer stored is counted off.
    int start = history.size() - 1;
    int skipped = 0;
    if (existing > 0) {
        const QString last = m_printHistory->dataAtIndex(existing - 1, kId).toString();
        for (int i = start; i >= 0; --i) {
            if (std::get<1>(history.at(i)) == last) {
                start = i - 1;
                skipped = existing;
                break;
            }
        }
    }
    int added = 0;
    bool full = false;
    for (int i = start; i >= 0; --i) {
        const auto &[jobId, settingsId, jobName] = history.at(i);
        if (!settings->selectFirst(kId, settingsId, WHERE_EQUAL))
            continue;
        if (skipped < existing) {
            ++skipped;
            continue;
        }
        EntryStructure row = settings->unpackStructure();
        QString name = jobName;
        if (name.isEmpty()) {
            if (jobs && jobs->selectFirst(kId, jobId, WHERE_EQUAL))
                name = jobs->get(kName).toString();
            else
                name = tr("Deleted Job");
        }
        row.set(kName, name);
        m_printHistory->prepareAddItem(QmlStructure::create(row), existing + added);
        ++added;
        if (added >= maxNewItems) {
            full = true;
            break;
        }
    }
    if (added > 0)
        m_printHistory->finalizeListAdd(existing, added);
    m_printHistory->setCanLoadMore(full);
}

void ListManager::loadDefaultSettings(QmlJobMaterialModel *jobMaterialModel, std::shared_ptr<SvgDoc> doc,
                                      SettingsSources::Settings_Sources defaultPrintSettingsType,
                                      QString previousGlobalSettings, QString previousProcessSettings,
                                      EntryStructure defaultJobSettingsEntry, bool separateWhiteNodes)
{
    if (!jobMaterialModel || !jobMaterialModel->processModel())
        return;
    const auto processes = jobMaterialModel->processModel();
    processes->resetProcessList(doc, separateWhiteNodes);
    if (!defaultJobSettingsEntry.isEmpty()) {
        jobMaterialModel->importSettingsFromEntry(defaultJobSettingsEntry, doc, separateWhiteNodes);
        return;
    }
    const auto splitAll = [&](bool byColor) {
        for (int i = processes->count() - 1; i >= 0; --i) {
            if (byColor)
                jobMaterialModel->splitProcessByColors(i, doc, separateWhiteNodes, false);
            else
                jobMaterialModel->splitProcessByEngraveAndVector(i, doc, separateWhiteNodes, false);
        }
    };
    switch (defaultPrintSettingsType) {
    case SettingsSources::Settings_Sources::SourceTalvexDefault_Obsolete:
    case SettingsSources::Settings_Sources::SourceSplitByHairlines:
        splitAll(false);
        break;
    case SettingsSources::Settings_Sources::SourceSplitByColor:
        splitAll(true);
        break;
    case SettingsSources::Settings_Sources::SourceSplitByColorAndHairlines:
        splitAll(true);
        splitAll(false);
        break;
    case SettingsSources::Settings_Sources::SourcePreviousSettings:
        if (!previousGlobalSettings.isEmpty() && !previousProcessSettings.isEmpty()) {
            QMap<QString, QString> globals = Table::xmlStringToStringMap(previousGlobalSettings, QString());
            globals.remove(QStringLiteral("width"));
            globals.remove(QStringLiteral("height"));
            EntryStructure entry;
            entry.append(EntryColumn(QStringLiteral("GlobalSettings"), QStringLiteral("TEXT"), QString()));
            entry.append(EntryColumn(QStringLiteral("ProcessSettings"), QStringLiteral("TEXT"), QString()));
            entry.set(QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(globals));
            entry.set(QStringLiteral("ProcessSettings"), previousProcessSettings);
            jobMaterialModel->importSettingsFromEntry(entry, doc, separateWhiteNodes);
        }
        break;
    }
}

void ListManager::populateAllModels()
{
    populateMachineList();
    populateMachineHistoryList();
    populateJobFolderList(m_jobFolders.get(), -1, true);
    populateJobSettingsFolderList(m_jobSettingsFolders.get(), -1);
    populateJobSettingsFolderList(m_jobSettingsLibraryFolders.get(), -1);
    refreshMaterials();
    refreshLibrary();
}

void ListManager::populateJobHistory()
{
    // Nothing creates the job-history model: the job views use each job
    // model's own history list.
    if (!m_jobs || !m_jobHistory)
        return;
}

void ListManager::destroyJobHistory()
{
    m_jobHistory.reset();
}

// ---- group lists and counts ----------------------------------------------------------------

void ListManager::populateGeneralSubFolderList(
    QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel, const QString &itemTableName,
    const QString &folderTableName, const QString &subfolderTableName, const QString &itemFolderIdColumn,
    const QString &itemSubfolderIdColumn, const QString &itemNameColumn, const QString &itemNotesColumn,
    const QString &itemCreationDateColumn, const QString &itemPrintDateColumn, const QString &folderNameColumn,
    const QString &subfolderListColumn, const QString &subfolderNameColumn, const QString &tempFolderName,
    const QString &uncategorizedName, const CountOperation &count, bool isImporting, int currentSubfolderId)
{
    if (!listModel || !folderModel)
        return;
    if (listModel->deferRead([=, this] {
            populateGeneralSubFolderList(listModel, folderModel, itemTableName, folderTableName, subfolderTableName,
                                         itemFolderIdColumn, itemSubfolderIdColumn, itemNameColumn, itemNotesColumn,
                                         itemCreationDateColumn, itemPrintDateColumn, folderNameColumn,
                                         subfolderListColumn, subfolderNameColumn, tempFolderName, uncategorizedName,
                                         count, isImporting, currentSubfolderId);
        }))
        return;
    const ListReadWatch watch(listOfTable(itemTableName));
    // The item the operator has chosen stays chosen where the groups read
    // again list it (the group closed on the way reads no items and let go
    // of it): a save, a move or a refresh of the list is no new choice.
    const int chosen = isImporting ? -1 : listModel->currentItemId();
    const auto keepChoice = qScopeGuard([&] {
        if (chosen > 0)
            reselect(listModel, chosen);
    });
    std::optional<OpenEditorHold> hold;
    if (!isImporting)
        hold.emplace(listModel);
    const auto folder = folderModel->at(folderModel->currentIndex());
    const int folderId = folder ? folder->get(kId).toInt() : -1;
    const QString folderName = folder ? folder->get(kName).toString() : QString();
    listModel->clear(false);
    listModel->clearCurrentSubfolder();
    const auto sortType = static_cast<SortTypes::Sort_Types>(listModel->sortType());
    if (!isImporting) {
        QString column = kSortId;
        if (sortType == SortTypes::Sort_Types::SortCreation)
            column = itemCreationDateColumn;
        else if (sortType == SortTypes::Sort_Types::SortPrint)
            column = itemPrintDateColumn;
        else if (sortType == SortTypes::Sort_Types::SortAlphabetical)
            column = itemNameColumn;
        listModel->setSubfolderSortColumn(column, true, false);
    }
    const auto subfolders = tableOf(subfolderTableName);
    const auto folders = tableOf(folderTableName);
    EntryStructure templ = subfolders ? subfolders->unpackStructure() : EntryStructure();
    templ.setAllNull();
    const auto addGroup = [&](EntryStructure row) {
        listModel->insertSubfolderRow(row, -1);
        if (isImporting)
            populateGeneralJobList(listModel, folderId, row.get(kId).toInt(), itemTableName, folderTableName,
                                   subfolderTableName, itemFolderIdColumn, itemSubfolderIdColumn, itemNameColumn,
                                   itemNotesColumn, itemCreationDateColumn, itemPrintDateColumn, folderNameColumn,
                                   subfolderNameColumn, tempFolderName, uncategorizedName, false, true);
    };
    const auto group = [&](int id, const QString &name) {
        EntryStructure row = templ;
        row.set(kId, id);
        row.set(kSortId, id);
        row.set(kName, name);
        addGroup(row);
    };

    if (!listModel->searchText().isEmpty() && !isImporting) {
        group(-2, tr("Search Results For %1").arg(QLatin1Char('"') + listModel->searchText() + QLatin1Char('"')));
        listModel->setCurrentIndex(0, true, false);
        count(folderModel, listModel);
        return;
    }
    const auto items = tableOf(itemTableName);
    switch (sortType) {
    case SortTypes::Sort_Types::SortAlphabetical:
        if (items && items->getFirstInAlphabetGroup(itemNameColumn, itemFolderIdColumn,
                                                    folderId == -1 ? QVariant(QString()) : QVariant(QString::number(folderId)),
                                                    folderId == -1 ? WHERE_CONTAINS : WHERE_LIKE, false)) {
            QList<QString> names;
            while (items->next(true, false))
                names << items->get(itemNameColumn).toString();
            // Items without a name (a print whose file named none) have a
            // group of their own (0), as one for items without a name
            // stored and one for those with an empty one.
            QSet<uint> letters;
            for (const QString &name : names) {
                const uint letter = letterGroupOf(name);
                if (!letters.contains(letter))
                    group(static_cast<int>(letter), letterGroupName(letter));
                letters.insert(letter);
            }
        }
        break;
    case SortTypes::Sort_Types::SortCreation:
    case SortTypes::Sort_Types::SortPrint:
        for (DateGroup &dateGroup : m_dateGroups) {
            dateGroup.refresh();
            group(dateGroup.index, dateGroup.name);
        }
        break;
    case SortTypes::Sort_Types::SortDefault:
        if ((folderId == -1 || folderId == -2) && !tempFolderName.isEmpty())
            group(-2, tempFolderName);
        if ((folderId == -1 || folderId == 0) && !uncategorizedName.isEmpty())
            group(0, uncategorizedName);
        if (folderId == -1 && folders && folders->selectAllEntries()) {
            QList<QPair<int, QString>> all;
            while (folders->next(true, false))
                all << qMakePair(folders->get(kId).toInt(), folders->get(folderNameColumn).toString());
            for (const auto &f : all)
                group(f.first, f.second);
        }
        if (folderId == -2)
            currentSubfolderId = -2;
        if (folderId == 0)
            currentSubfolderId = 0;
        if (folderId > 0 && folders && folders->selectFirst(kId, folderId, WHERE_LIKE)) {
            const QList<int> ids = Table::xmlStringToIntList(folders->get(subfolderListColumn).toString());
            group(0, folderName);
            for (int id : ids) {
                if (subfolders && subfolders->selectFirst(kId, id, WHERE_LIKE))
                    addGroup(subfolders->unpackStructure());
            }
        }
        break;
    }

    if (!isImporting) {
        for (int i = 0; i < listModel->count(); ++i) {
            if (!listModel->isFolderRow(i))
                continue;
            const auto row = listModel->at(i);
            if ((currentSubfolderId == -1 && row->get(kName).toString() == folderName) ||
                (currentSubfolderId != -1 && row->get(kId).toInt() == currentSubfolderId)) {
                listModel->setCurrentIndex(i, true, false);
                break;
            }
        }
    }
    count(folderModel, listModel);
}

void ListManager::populateJobSubFolderList(QmlJobMaterialModel *listModel, QmlJobMaterialFolderModel *folderModel,
                                           int currentSubfolderId)
{
    populateGeneralSubFolderList(
        listModel, folderModel, listModel ? listModel->tableName() : kJobs,
        kJobFolders, kJobSubfolders, QStringLiteral("FolderID"), QStringLiteral("SubFolderID"), kName,
        QStringLiteral("Notes"), QStringLiteral("CreationDate"), QStringLiteral("Printed"), kName,
        QStringLiteral("Subfolders"), kName, zglobal("Temporary Jobs"), zglobal("Uncategorized Jobs"),
        [this](QmlJobMaterialFolderModel *f, QmlJobMaterialModel *l) { countJobSubFolderList(f, l); }, false,
        currentSubfolderId);
}

void ListManager::populateJobSettingsSubFolderList(QmlJobMaterialModel *listModel,
                                                   QmlJobMaterialFolderModel *folderModel, bool isImporting,
                                                   int currentSubfolderId)
{
    populateGeneralSubFolderList(
        listModel, folderModel, kSettings, kMaterialFolders, kMaterialSubfolders, QStringLiteral("FolderID"),
        QStringLiteral("SubFolderID"), kName, QStringLiteral("Notes"), QStringLiteral("CreationDate"),
        QStringLiteral("PrintDate"), kName, QStringLiteral("Subfolders"), kName, QString(),
        zglobal("Uncategorized Settings"),
        [this, isImporting](QmlJobMaterialFolderModel *f, QmlJobMaterialModel *l) {
            countJobSettingsSubFolderList(f, l, isImporting);
        },
        isImporting, currentSubfolderId);
}

void ListManager::countSubFolderList(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialModel *listModel,
                                     const QString &itemTableName, const QString &itemFolderIdColumn,
                                     const QString &itemSubfolderIdColumn, const QString &itemNameColumn,
                                     const QString &itemNotesColumn, const QString &itemCreationDateColumn,
                                     const QString &itemPrintDateColumn, bool isImporting)
{
    if (!folderModel || !listModel)
        return;
    const auto items = tableOf(itemTableName);
    if (!items)
        return;
    const ListReadWatch watch(listOfTable(itemTableName));
    const auto sortType = static_cast<SortTypes::Sort_Types>(listModel->sortType());
    const bool removeEmpty = sortType != SortTypes::Sort_Types::SortDefault || isImporting;
    const auto folder = folderModel->at(folderModel->currentIndex());
    const int folderId = folder ? folder->get(kId).toInt() : -1;
    // Sorted by folder without a search, the groups are the folder's
    // subfolders (for all folders, the folders): one statement counts the
    // items of every group.
    const bool byGroup = sortType == SortTypes::Sort_Types::SortDefault && listModel->searchText().isEmpty();
    QHash<QString, int> groupCounts;
    bool counted = false, grouped = false;
    for (int i = 0; i < listModel->count();) {
        if (!listModel->isFolderRow(i)) {
            ++i;
            continue;
        }
        if (byGroup && !counted) {
            // (Grouped by the folder first, whose index then gives the
            // groups in order.)
            const QString groupColumn = folderId == -1 ? itemFolderIdColumn : itemSubfolderIdColumn;
            const QStringList groupColumns = folderId == -1 ? QStringList{itemFolderIdColumn}
                                                            : QStringList{itemFolderIdColumn, itemSubfolderIdColumn};
            DatabaseQuery query;
            query.countBy(itemTableName, groupColumn)
                .andWhere({folderConditionOf(itemFolderIdColumn, folderId, itemSubfolderIdColumn, false, {})})
                .groupBy(groupColumns);
            grouped = items->countEntriesBy(query, groupCounts);
            counted = true;
        }
        const int groupId = listModel->at(i)->get(kId).toInt();
        const int count = grouped ? groupCounts.value(QString::number(groupId))
                                  : items->countEntries(createItemSelectionQuery(
                                        true, itemTableName, itemFolderIdColumn, folderId, itemSubfolderIdColumn,
                                        groupId, listModel->searchText(), sortType, itemNameColumn, itemNotesColumn,
                                        itemCreationDateColumn, itemPrintDateColumn, isImporting));
        if (removeEmpty && count == 0) {
            // The items of the open group may be listed below it already
            // (the groups are counted after they are filled): the chosen
            // item and the open group follow their rows.
            listModel->removeGroupRow(i);
            continue;
        }
        listModel->setDataAtIndex(i, QStringLiteral("ItemCount"), count);
        listModel->update(i);
        ++i;
    }
    listModel->resetCount(false);
}

void ListManager::countJobSubFolderList(QmlJobMaterialFolderModel *folderModel, QmlJobMaterialModel *listModel)
{
    countSubFolderList(folderModel, listModel, listModel ? listModel->tableName() : kJobs, QStringLiteral("FolderID"),
                       QStringLiteral("SubFolderID"), kName, QStringLiteral("Notes"), QStringLiteral("CreationDate"),
                       QStringLiteral("Printed"), false);
}

void ListManager::countJobSettingsSubFolderList(QmlJobMaterialFolderModel *folderModel,
                                                QmlJobMaterialModel *listModel, bool isImporting)
{
    countSubFolderList(folderModel, listModel, kSettings, QStringLiteral("FolderID"), QStringLiteral("SubFolderID"),
                       kName, QStringLiteral("Notes"), QString(), QString(), isImporting);
}

// ---- dropdowns --------------------------------------------------------------------------------

QmlJobMaterialModel *ListManager::itemModelOfPurpose(int purpose) const
{
    switch (static_cast<ModelTypes::Model_Types>(purpose)) {
    case ModelTypes::Model_Types::ForJobs: return jobsModel();
    case ModelTypes::Model_Types::ForMaterials: return m_materials.get();
    case ModelTypes::Model_Types::ForJobSettings: return m_jobSettings.get();
    }
    return nullptr;
}

static int folderOfCurrentItem(QmlJobMaterialModel *items, int otherwise)
{
    if (items && items->isValidIndex(items->currentItemIndex()) &&
        items->currentListItem()->has(QStringLiteral("FolderID")))
        return items->currentListItem()->get(QStringLiteral("FolderID")).toInt();
    return otherwise;
}

void ListManager::populateFolderDropdown(QmlJobMaterialFolderModel *folderModel)
{
    if (!folderModel)
        return;
    const auto purpose = static_cast<ModelTypes::Model_Types>(folderModel->purpose());
    const auto currentId = [](QmlModel *folders) {
        const auto row = folders ? folders->at(folders->currentIndex()) : nullptr;
        return row ? row->get(kId).toInt() : -1;
    };
    if (purpose == ModelTypes::Model_Types::ForJobs) {
        populateJobFolderList(folderModel, folderOfCurrentItem(jobsModel(), currentId(m_jobFolders.get())), false);
    } else if (purpose == ModelTypes::Model_Types::ForJobSettings) {
        populateJobSettingsFolderList(folderModel,
                                      folderOfCurrentItem(m_jobSettings.get(), currentId(m_jobSettingsFolders.get())));
    } else if (purpose == ModelTypes::Model_Types::ForMaterials) {
        const int select = folderOfCurrentItem(m_materials.get(),
                                               m_materials ? m_materials->currentSubfolderId() : -1);
        const ListReadWatch watch(ListReadWatch::List::Library);
        folderModel->clear(true);
        const auto folders = tableOf(kMaterialFolders);
        SelectionTracker tracker;
        int added = 0;
        if (folders && folders->selectEntries_LL(QStringLiteral("MachineID"), QStringLiteral("ForJobSettings"),
                                                 folderModel->machineId(), 0, WHERE_LIKE, WHERE_LIKE, false)) {
            while (folders->next(true, false)) {
                const EntryStructure row = folders->unpackStructure();
                const int at = folderModel->prepareAddItem(QmlStructure::create(row), -1);
                ++added;
                tracker.inserted(at, select != -1 && row.get(kId).toInt() == select);
            }
        }
        folderModel->finalizeListAdd(0, added);
        folderModel->setCurrentIndex(-1, true, false);
        folderModel->setCurrentIndex(folderModel->isValidIndex(tracker.selection) ? tracker.selection : 0, true,
                                     false);
    }
}

void ListManager::populateSubfolderDropdown(QmlJobMaterialFolderModel *folderModel,
                                            QmlJobMaterialFolderModel *subfolderModel,
                                            QmlJobMaterialModel *itemModel)
{
    if (!folderModel || !subfolderModel || !itemModel) {
        qCritical() << "Unable to populate subfolder dropdown:" << "null model";
        return;
    }
    if (folderModel->purpose() == static_cast<int>(ModelTypes::Model_Types::ForMaterials) ||
        !folderModel->isValidIndex(folderModel->currentIndex()))
        return;
    int select = itemModel->currentSubfolderId();
    if (itemModel->isValidIndex(itemModel->currentItemIndex()) && itemModel->currentItem()->has(QStringLiteral("SubFolderID")))
        select = itemModel->currentItem()->get(QStringLiteral("SubFolderID")).toInt();
    const auto folder = folderModel->at(folderModel->currentIndex());
    const int folderId = folder->get(kId).toInt();
    const bool forJobs = folderModel->purpose() == static_cast<int>(ModelTypes::Model_Types::ForJobs);
    const auto folders = tableOf(forJobs ? kJobFolders : kMaterialFolders);
    const auto subfolders = tableOf(forJobs ? kJobSubfolders : kMaterialSubfolders);
    const ListReadWatch watch(forJobs ? ListReadWatch::List::JobFolders : ListReadWatch::List::Library);
    subfolderModel->clear(true);
    EntryStructure first = subfolders ? subfolders->unpackStructure() : EntryStructure();
    first.setAllNull();
    first.set(kId, 0);
    first.set(kSortId, 0);
    first.set(kName, folder->get(kName));
    subfolderModel->addItem(first, -1);
    int smallest = -1, added = 0;
    SelectionTracker tracker;
    if (folderId == 0) {
        tracker.selection = 0;
    } else if (folders && subfolders && folders->selectFirst(kId, folderId, WHERE_LIKE)) {
        for (int id : Table::xmlStringToIntList(folders->get(QStringLiteral("Subfolders")).toString())) {
            // A subfolder the table no longer has is left out.
            if (!subfolders->selectFirst(kId, id, WHERE_LIKE))
                continue;
            const int at = subfolderModel->prepareAddItem(QmlStructure::create(subfolders->unpackStructure()), -1);
            smallest = smallest == -1 ? at : std::min(smallest, at);
            ++added;
            tracker.inserted(at, select != -1 && id == select);
        }
    }
    subfolderModel->finalizeListAdd(smallest, added);
    subfolderModel->setCurrentIndex(tracker.selection == -1 ? 0 : tracker.selection, true, false);
}

void ListManager::populateAllFolders()
{
    populateFolderDropdown(m_foldersDropdown.get());
}

void ListManager::readJobFolderDropdownsAgain()
{
    QmlJobMaterialFolderModel *folders = m_foldersDropdown.get();
    QmlJobMaterialFolderModel *subfolders = m_subfoldersDropdown.get();
    if (!folders || !subfolders)
        return;
    const auto pickedIn = [](QmlModel *list) { return list->isValidIndex(list->currentIndex()) ? list->currentId() : -1; };
    const int folder = pickedIn(folders);
    const bool subfoldersOfFolder = folder >= 0 && subfolders->count() > 0;
    const int subfolder = subfoldersOfFolder ? pickedIn(subfolders) : -1;
    populateAllFolders();
    const int listed = folder >= 0 ? folders->indexOfItemWithId(folder) : -1;
    if (listed >= 0 && listed != folders->currentIndex())
        folders->setCurrentIndex(listed, true, false);
    populateAllSubfolders();
    if (listed < 0 || subfolder < 0)
        return;
    const int subfolderListed = subfolders->indexOfItemWithId(subfolder);
    subfolders->setCurrentIndex(subfolderListed >= 0 ? subfolderListed : 0, true, false);
}

void ListManager::populateAllSaveAsFolders()
{
    populateFolderDropdown(m_foldersSaveAsDropdown.get());
}

void ListManager::populateAllSubfolders()
{
    if (!m_foldersDropdown)
        return;
    QmlJobMaterialModel *items = itemModelOfPurpose(m_foldersDropdown->purpose());
    if (!items)
        qCritical() << "Invalid purpose, populateAllSubfolders will not work:" << m_foldersDropdown->purpose();
    populateSubfolderDropdown(m_foldersDropdown.get(), m_subfoldersDropdown.get(), items);
}

void ListManager::populateAllSaveAsSubfolders()
{
    if (!m_foldersSaveAsDropdown)
        return;
    QmlJobMaterialModel *items = itemModelOfPurpose(m_foldersSaveAsDropdown->purpose());
    if (!items)
        qCritical() << "Invalid purpose, populateAllSaveAsSubfolders will not work:"
                    << m_foldersSaveAsDropdown->purpose();
    populateSubfolderDropdown(m_foldersSaveAsDropdown.get(), m_subfoldersSaveAsDropdown.get(), items);
}

// ---- folder and group selection ----------------------------------------------------------------

void ListManager::selectJobFolder()
{
    if (jobsModel() && m_jobFolders)
        populateJobSubFolderList(jobsModel(), m_jobFolders.get(), -1);
}

void ListManager::selectJobSubFolder()
{
    populateJobList();
}

void ListManager::selectJobSettingsFolder()
{
    if (m_jobSettings && m_jobSettingsFolders)
        populateJobSettingsSubFolderList(m_jobSettings.get(), m_jobSettingsFolders.get(), false, -1);
}

void ListManager::selectJobSettingsSubFolder()
{
    populateJobSettingsList(m_jobSettings.get(), m_jobSettingsFolders.get(), false);
}

void ListManager::selectJobSettingsLibraryFolder()
{
    if (m_jobSettingsLibrary && m_jobSettingsLibraryFolders)
        populateJobSettingsSubFolderList(m_jobSettingsLibrary.get(), m_jobSettingsLibraryFolders.get(), true, -1);
}
