// The job list of the job manager's real main window over a shop's job
// database of many thousand jobs in folders and subfolders: every folder,
// every sort both ways the list offers, every group opened, and searches.
// What the list shows is compared with what Debian's sqlite3 selects and
// orders from the same file.
#include "common/qmlmodels/dategroup.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobfoldermodel.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/sorttypes.h"
#include "tests/job-manager/joblistsqlite.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/listedjob.h"

#include <QDateTime>
#include <QProcess>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// The lines of the sqlite3 tool's answer.
QStringList storedLines(const QString &sql)
{
    const QString all = stored(sql);
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
}

struct Shop
{
    int folderA = -1, folderB = -1;
    QList<int> subfoldersA, subfoldersB;
    int jobs = 0;
};

// The shop's jobs, written by another connection (the sqlite3 tool) as the
// dashboard writes the same file: names of every kind (lower and upper case,
// digits, punctuation, wildcards, quotes, other scripts), created over two
// years, some never printed; in two folders with subfolders, uncategorized
// and temporary, their folder ids stored as numbers or as text.
const Shop &shop()
{
    static Shop s;
    if (s.jobs)
        return s;
    program();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int count = 12000;
    QString script;
    script += QStringLiteral("BEGIN;\n");
    script += QStringLiteral("INSERT INTO JobSubfolders (Name) VALUES ('Signs'), ('Boards'), ('Tags'), ('Gifts'), ('Shop B');\n");
    script += QStringLiteral("UPDATE JobSubfolders SET SortID = ID WHERE SortID IS NULL;\n");
    script += QStringLiteral("COMMIT;\n");
    EXPECT_TRUE(sqliteScript(script));
    const QStringList subs = storedLines(QStringLiteral("SELECT ID FROM JobSubfolders ORDER BY ID DESC LIMIT 5"));
    EXPECT_EQ(subs.size(), 5);
    if (subs.size() != 5)
        return s;
    s.subfoldersA = {subs[4].toInt(), subs[3].toInt(), subs[2].toInt()};
    s.subfoldersB = {subs[1].toInt(), subs[0].toInt()};
    const auto xmlList = [](const QList<int> &ids) { return Table::intListToXmlString(ids).replace("'", "''"); };
    script = QStringLiteral("BEGIN;\n");
    script += QStringLiteral("INSERT INTO JobFolders (Name, Subfolders) VALUES ('Shop A', '%1'), ('Shop B', '%2');\n")
                  .arg(xmlList(s.subfoldersA), xmlList(s.subfoldersB));
    script += QStringLiteral("UPDATE JobFolders SET SortID = ID WHERE SortID IS NULL;\n");
    script += QStringLiteral("COMMIT;\n");
    EXPECT_TRUE(sqliteScript(script));
    const QStringList folders = storedLines(QStringLiteral("SELECT ID FROM JobFolders ORDER BY ID DESC LIMIT 2"));
    EXPECT_EQ(folders.size(), 2);
    if (folders.size() != 2)
        return s;
    s.folderA = folders[1].toInt();
    s.folderB = folders[0].toInt();

    // Job n: its place by n % 10, its name by n % 17, its dates by hashes of
    // n (created up to 800 days back, printed after it or never).
    const QString names = QStringLiteral(
        "CASE WHEN n % 997 = 0 THEN '' ELSE CASE n % 17 WHEN 0 THEN 'Coaster ' || n WHEN 1 THEN 'coaster ' || n WHEN 2 THEN 'Oak sign ' || n "
        "WHEN 3 THEN 'oak tag ' || n WHEN 4 THEN n || ' Tags' WHEN 5 THEN '_under ' || n WHEN 6 THEN '%pct ' || n "
        "WHEN 7 THEN 'O''Brien ' || n WHEN 8 THEN 'Ölfass ' || n WHEN 9 THEN 'ölfass ' || n "
        "WHEN 10 THEN 'Заказ ' || n WHEN 11 THEN 'заказ ' || n WHEN 12 THEN '#' || n WHEN 13 THEN 'Zebra ' || n "
        "WHEN 14 THEN 'zebra' WHEN 15 THEN 'Mug ' || (n % 50) ELSE 'Board ' || n END END");
    const QString created = QStringLiteral("(%1 - ((n * 2654435761) % (800 * 86400)))").arg(now);
    const QString printed = QStringLiteral(
        "CASE WHEN n % 7 = 0 THEN NULL WHEN n % 31 = 0 THEN 0 "
        "ELSE min(%1, %2 + ((n * 40503) % (400 * 86400))) END").arg(now).arg(created);
    const QString folder = QStringLiteral(
        "CASE WHEN n % 10 < 3 THEN %1 WHEN n % 10 < 5 THEN '%1' WHEN n % 10 < 7 THEN %2 WHEN n % 10 = 7 THEN 0 "
        "WHEN n % 10 = 8 THEN '0' ELSE -2 END").arg(s.folderA).arg(s.folderB);
    const QString subfolder = QStringLiteral(
        "CASE WHEN n % 10 < 5 THEN (CASE n % 4 WHEN 0 THEN 0 WHEN 1 THEN %1 WHEN 2 THEN %2 ELSE %3 END) "
        "WHEN n % 10 < 7 THEN (CASE n % 3 WHEN 0 THEN 0 WHEN 1 THEN %4 ELSE %5 END) "
        "WHEN n % 10 < 9 THEN 0 ELSE -2 END")
                                  .arg(s.subfoldersA[0]).arg(s.subfoldersA[1]).arg(s.subfoldersA[2])
                                  .arg(s.subfoldersB[0]).arg(s.subfoldersB[1]);
    script = QStringLiteral("BEGIN;\n");
    script += QStringLiteral("CREATE TEMP TABLE seq AS WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c "
                             "WHERE n < %1) SELECT n FROM c;\n").arg(count);
    script += QStringLiteral("CREATE TEMP TABLE base AS SELECT (SELECT coalesce(max(ID), 0) FROM Settings) AS s, "
                             "(SELECT coalesce(max(ID), 0) FROM JobData) AS d;\n");
    script += QStringLiteral("INSERT INTO Settings (ID, Name, ProcessSettings, GlobalSettings) SELECT (SELECT s FROM base) + n, "
                             "'Job ' || n, '<list/>', '' FROM seq;\n");
    script += QStringLiteral("INSERT INTO JobData (ID, JobData, OriginalJobData) SELECT (SELECT d FROM base) + n, '<svg/>', '' FROM seq;\n");
    script += QStringLiteral("INSERT INTO Jobs (Name, Notes, CreationDate, Printed, FolderID, SubFolderID, SettingsID, "
                             "JobDataID) SELECT %1, CASE WHEN n % 23 = 0 THEN 'rush order' ELSE '' END, %2, %3, %4, %5, "
                             "(SELECT s FROM base) + n, (SELECT d FROM base) + n FROM seq;\n")
                  .arg(names, created, printed, folder, subfolder);
    // Reordered by the operator over the years: SortIDs a permutation of the ids.
    script += QStringLiteral("UPDATE Settings SET SortID = ID WHERE SortID IS NULL;\n");
    script += QStringLiteral("UPDATE JobData SET SortID = ID WHERE SortID IS NULL;\n");
    script += QStringLiteral("UPDATE Jobs SET SortID = ID WHERE SortID IS NULL;\n");
    script += QStringLiteral("COMMIT;\n");
    EXPECT_TRUE(sqliteScript(script));
    s.jobs = count;
    return s;
}

// The window shown at the job list, the start-up notice closed; the driver
// of its scene.
DialogFrameDriver &driver()
{
    static std::unique_ptr<DialogFrameDriver> instance;
    if (instance)
        return *instance;
    instance = libraryTabsShown();
    // The tab of the jobs.
    QQuickItem *tab = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> tabs;
            visibleNamed(root(), QStringLiteral("tabArea_1"), tabs);
            tab = tabs.isEmpty() ? nullptr : tabs.first();
            return tab != nullptr;
        },
        10000));
    if (tab)
        instance->click(settledOnScreen(tab));
    // The folder column as it stands after the shop's folders were made.
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), 0, true);
    return *instance;
}

// The visible control of that name on the job list's search and sort bar.
QQuickItem *onTheJobListsBar(const char *name)
{
    QList<QQuickItem *> all;
    visibleNamed(root(), QLatin1String(name), all);
    for (QQuickItem *item : all)
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            if (up->property("sortEntries").isValid()) {
                if (up->property("model").value<QObject *>() == ListManager::inst()->jobsModel())
                    return settledOnScreen(item);
                break;
            }
    return nullptr;
}

// The entry of the job list's sort selector chosen with the pointer.
::testing::AssertionResult sortBy(const QString &entry, SortTypes::Sort_Types sort)
{
    QQuickItem *selector = onTheJobListsBar("sortSelector");
    if (!selector)
        return ::testing::AssertionFailure() << "the job list shows no sort selector";
    if (ListManager::inst()->jobsModel()->sortType() == int(sort))
        return ::testing::AssertionSuccess();
    driver().click(selector);
    QObject *popup = selector->property("popup").value<QObject *>();
    QQuickItem *choice = nullptr;
    if (!popup || !QTest::qWaitFor([&] { return (choice = popupEntry(popup, entry)) != nullptr; }, 5000))
        return ::testing::AssertionFailure() << "the sort selector offers no " << entry.toStdString();
    driver().click(settledOnScreen(choice));
    if (!QTest::qWaitFor([&] { return ListManager::inst()->jobsModel()->sortType() == int(sort); }, 10000))
        return ::testing::AssertionFailure() << "the list is not sorted by " << entry.toStdString();
    return ::testing::AssertionSuccess();
}

// The text typed into the job list's search field and Enter pressed; an
// empty text clears the search.
::testing::AssertionResult searchFor(const QString &text)
{
    QQuickItem *field = onTheJobListsBar("searchField");
    if (!field)
        return ::testing::AssertionFailure() << "the job list shows no search field";
    driver().click(field);
    if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "the search field takes no focus";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window().view(), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window().view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(window().view(), Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return ListManager::inst()->jobsModel()->searchText() == text; }, 10000))
        return ::testing::AssertionFailure() << "the list searches for \""
                                             << ListManager::inst()->jobsModel()->searchText().toStdString() << '"';
    return ::testing::AssertionSuccess();
}

// A print the dashboard took in, written into the file by the sqlite3 tool
// (never printed, created now) and told over the dashboard's link; its id.
int arrive(const QString &name, int folderId, int subfolderId)
{
    const bool written = sqliteScript(QStringLiteral(
        "BEGIN;\n"
        "INSERT INTO Settings (Name, ProcessSettings, GlobalSettings) VALUES ('', '<list/>', '');\n"
        "UPDATE Settings SET SortID = ID WHERE SortID IS NULL;\n"
        "INSERT INTO JobData (JobData, OriginalJobData) VALUES ('<svg/>', '');\n"
        "UPDATE JobData SET SortID = ID WHERE SortID IS NULL;\n"
        "INSERT INTO Jobs (Name, Notes, CreationDate, FolderID, SubFolderID, SettingsID, JobDataID, SettingsHistory) "
        "VALUES ('%1', '', strftime('%s', 'now'), %2, %3, (SELECT max(ID) FROM Settings), (SELECT max(ID) FROM JobData), "
        "'<pairlist></pairlist>');\n"
        "UPDATE Jobs SET SortID = ID WHERE SortID IS NULL;\n"
        "COMMIT;\n").arg(name).arg(folderId).arg(subfolderId));
    const int id = written ? stored(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt() : -1;
    if (id > 0)
        program().dashboard->write(QStringLiteral("2"), QVariantList{id});
    return id;
}

// The names of the job rows the list draws chosen.
QStringList highlightedRows()
{
    QList<QQuickItem *> rows;
    visibleNamed(root(), QStringLiteral("itemRow"), rows);
    QStringList names;
    for (QQuickItem *row : rows)
        if (row->property("isSelected").toBool())
            names << row->property("name").toString();
    return names;
}

// The list's groups: id, name and the count shown on each heading.
struct Group
{
    int id;
    QString name;
    int count;
};

QList<Group> groupsOf(QmlJobModel *jobs)
{
    QList<Group> groups;
    for (int i = 0; i < jobs->count(); ++i)
        if (jobs->isFolderRow(i))
            groups.append({jobs->dataAtIndex(i, "ID").toInt(), jobs->dataAtIndex(i, "Name").toString(),
                           jobs->dataAtIndex(i, "ItemCount").toInt()});
    return groups;
}

// The folder of that name clicked in the folder column.
bool chooseFolder(const QString &name, int folderId)
{
    QmlJobFolderModel *folders = ListManager::inst()->jobFolderModel();
    if (folders->currentId() == folderId)
        return true;
    QQuickItem *row = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> all;
            visibleNamed(root(), QStringLiteral("folderName"), all);
            for (QQuickItem *item : all)
                if (item->property("text").toString() == name)
                    row = item;
            return row != nullptr;
        },
        10000);
    if (!row)
        return false;
    driver().click(settledOnScreen(row));
    return QTest::qWaitFor([&] { return folders->currentId() == folderId; }, 10000);
}

// The group of this id opened, as a click on its heading does.
bool openGroup(QmlJobModel *jobs, int groupId)
{
    for (int i = 0; i < jobs->count(); ++i)
        if (jobs->isFolderRow(i) && jobs->dataAtIndex(i, "ID").toInt() == groupId) {
            if (jobs->currentSubfolderId() != groupId)
                jobs->selectItem(i);
            return jobs->currentSubfolderId() == groupId;
        }
    return false;
}

// The condition of the jobs of a folder, as sqlite3 is asked for them.
QString folderCondition(int folderId)
{
    return folderId == -1 ? QStringLiteral("SubFolderID IS NOT NULL")
                          : QStringLiteral("CAST(FolderID AS INTEGER) = %1").arg(folderId);
}

// The jobs listed (ids, top to bottom) are those sqlite3 selects with
// `where`, in sqlite3's order by `order` (jobs of equal keys in any order
// among themselves); the number of them.
int expectListedAsStored(const QList<int> &ids, const QString &where, const QString &order)
{
    const QStringList keys =
        storedLines(QStringLiteral("SELECT ID || '|' || quote(%1) FROM Jobs WHERE %2 ORDER BY %1, ID").arg(order, where));
    QHash<int, QString> keyOf;
    QStringList wantedKeys, listedKeys;
    std::set<int> wantedSet, listedSet(ids.begin(), ids.end());
    for (const QString &line : keys) {
        const int id = line.section('|', 0, 0).toInt();
        keyOf.insert(id, line.section('|', 1));
        wantedKeys << line.section('|', 1);
        wantedSet.insert(id);
    }
    for (int id : ids)
        listedKeys << keyOf.value(id, QStringLiteral("(not selected)"));
    EXPECT_EQ(listedKeys.size(), wantedKeys.size());
    EXPECT_TRUE(listedKeys == wantedKeys) << "listed in another order, or other jobs";
    EXPECT_TRUE(listedSet == wantedSet) << listedSet.size() << " listed, " << wantedSet.size() << " selected";
    return int(keys.size());
}

// The date a list sorted by a date lists a job by, as sqlite3 reads it: its
// print date, for a job never printed the day it was created.
QString listedDate(SortTypes::Sort_Types sort)
{
    const QString created = QStringLiteral("coalesce(nullif(CreationDate, ''), 0)");
    return sort == SortTypes::Sort_Types::SortCreation
               ? created
               : QStringLiteral("CASE WHEN coalesce(Printed, '') IN ('', 0) THEN %1 ELSE Printed END").arg(created);
}

} // namespace

// Every folder of the shop in every sort: each group the list shows, opened,
// lists the jobs sqlite3 selects for it in sqlite3's order, its heading
// counts them, and the groups together list every job of the folder once.
TEST(JobListScale, EveryGroupOfEveryFolderAndSortListsWhatTheDatabaseHolds)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    ASSERT_TRUE(jobs);
    const auto restore = qScopeGuard([&] { EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault)); });
    const std::map<int, QString> folderNames = {{s.folderA, "Shop A"}, {s.folderB, "Shop B"}, {0, "Uncategorized Jobs"},
                                                {-2, "Temporary Jobs"}, {-1, "All Job Folders"}};

    struct SortCase
    {
        SortTypes::Sort_Types sort;
        const char *name;
    };
    const SortCase sorts[] = {{SortTypes::Sort_Types::SortDefault, "Standard"},
                              {SortTypes::Sort_Types::SortCreation, "Created"},
                              {SortTypes::Sort_Types::SortPrint, "Last Printed"},
                              {SortTypes::Sort_Types::SortAlphabetical, "Alphabetical"}};
    for (const int folderId : {s.folderA, s.folderB, 0, -2, -1}) {
        for (const SortCase &sc : sorts) {
            SCOPED_TRACE(QStringLiteral("folder %1 sorted %2").arg(folderId).arg(sc.name).toStdString());
            ASSERT_TRUE(chooseFolder(folderNames.at(folderId), folderId));
            ASSERT_TRUE(sortBy(QLatin1String(sc.name), sc.sort));
            const QList<Group> groups = groupsOf(jobs);
            ASSERT_FALSE(groups.isEmpty());
            std::map<int, int> seen; // job id -> times listed
            for (const Group &g : groups) {
                SCOPED_TRACE(g.name.toStdString());
                ASSERT_TRUE(openGroup(jobs, g.id));
                const QList<int> ids = listedJobIds(jobs);
                for (int id : ids)
                    ++seen[id];
                // What the group stands for, asked of sqlite3.
                QString where = folderCondition(folderId), order;
                const bool special = folderId == 0 || folderId == -2;
                switch (sc.sort) {
                case SortTypes::Sort_Types::SortDefault:
                    where += folderId == -1 ? QStringLiteral(" AND CAST(FolderID AS INTEGER) = %1").arg(g.id)
                                            : QStringLiteral(" AND SubFolderID = %1").arg(g.id);
                    order = special ? QStringLiteral("-SortID") : QStringLiteral("SortID");
                    break;
                case SortTypes::Sort_Types::SortCreation:
                case SortTypes::Sort_Types::SortPrint: {
                    // The newest span open to later days, the oldest to
                    // earlier ones and to jobs without a date.
                    const DateGroup &span = lists->dateGroups().at(g.id);
                    order = listedDate(sc.sort);
                    if (g.id < lists->dateGroups().size() - 1)
                        where += QStringLiteral(" AND %1 >= %2").arg(order).arg(span.from.toSecsSinceEpoch());
                    if (g.id > 0)
                        where += QStringLiteral(" AND %1 < %2").arg(order).arg(span.to.toSecsSinceEpoch());
                    break;
                }
                case SortTypes::Sort_Types::SortAlphabetical:
                    // A to z under their capitals; jobs without a name
                    // under a group of their own.
                    where += g.id == 0 ? QStringLiteral(" AND coalesce(Name, '') = ''")
                                       : QStringLiteral(" AND unicode(upper(substr(Name, 1, 1))) = %1").arg(g.id);
                    order = QStringLiteral("Name");
                    break;
                }
                EXPECT_EQ(g.count, expectListedAsStored(ids, where, order)) << "the heading's count";
            }
            const QStringList all = storedLines(QStringLiteral("SELECT ID FROM Jobs WHERE %1").arg(folderCondition(folderId)));
            int missing = 0, twice = 0;
            QStringList missingExamples;
            for (const QString &id : all) {
                const int times = seen.count(id.toInt()) ? seen.at(id.toInt()) : 0;
                if (times == 0) {
                    ++missing;
                    if (missingExamples.size() < 5)
                        missingExamples << stored(QStringLiteral("SELECT ID || ' ' || quote(Name) || ' created ' || "
                                                                 "quote(CreationDate) || ' printed ' || quote(Printed) "
                                                                 "FROM Jobs WHERE ID = %1").arg(id));
                }
                twice += times > 1;
            }
            EXPECT_EQ(missing, 0) << "jobs of the folder in no group, e.g. "
                                  << missingExamples.join("; ").toStdString();
            EXPECT_EQ(twice, 0) << "jobs listed in two groups";
        }
    }
}

// Searches typed into the job list's search field, in all folders and in one
// folder, sorted as stored and by print date: the one group of results
// lists the jobs whose name or note holds the text in any case, literally
// (wildcards, quotes), of any script, of the whole folder (never-printed
// jobs too), in sqlite3's order.
TEST(JobListScale, ASearchListsEveryJobOfTheFolderThatHoldsTheText)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const auto restore = qScopeGuard([&] {
        EXPECT_TRUE(searchFor(QString()));
        EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
    });
    struct SearchCase
    {
        const char *text;
        const char *matches; // sqlite3's condition for the jobs that hold it
    };
    const SearchCase searches[] = {
        {"OAK", "instr(lower(Name), 'oak') OR instr(lower(Notes), 'oak')"},
        {"%pct", "instr(Name, '%pct')"},
        {"_under 1", "instr(Name, '_under 1')"},
        {"o'brien 12", "instr(lower(Name), 'o''brien 12')"},
        {"Rush", "instr(lower(Notes), 'rush')"},
        {"ölfass 4", "instr(Name, 'ölfass 4') OR instr(Name, 'Ölfass 4')"},
        {"ЗАКАЗ 3", "instr(Name, 'заказ 3') OR instr(Name, 'Заказ 3')"},
    };
    const struct
    {
        int folderId;
        QString name;
    } folders[] = {{-1, "All Job Folders"}, {s.folderA, "Shop A"}};
    for (const auto &folder : folders) {
        ASSERT_TRUE(chooseFolder(folder.name, folder.folderId));
        for (const auto sort : {SortTypes::Sort_Types::SortDefault, SortTypes::Sort_Types::SortPrint}) {
            ASSERT_TRUE(sortBy(sort == SortTypes::Sort_Types::SortDefault ? "Standard" : "Last Printed", sort));
            for (const SearchCase &c : searches) {
                SCOPED_TRACE(QStringLiteral("%1, sorted %2, search %3").arg(folder.name).arg(int(sort))
                                 .arg(QString::fromUtf8(c.text)).toStdString());
                ASSERT_TRUE(searchFor(QString::fromUtf8(c.text)));
                const QList<Group> groups = groupsOf(jobs);
                ASSERT_EQ(groups.size(), 1);
                const QString where = QStringLiteral("%1 AND (%2)").arg(folderCondition(folder.folderId),
                                                                        QString::fromUtf8(c.matches));
                const QString order = sort == SortTypes::Sort_Types::SortDefault ? QStringLiteral("SortID")
                                                                                 : listedDate(sort);
                const int selected = expectListedAsStored(listedJobIds(jobs), where, order);
                EXPECT_GT(selected, 0);
                EXPECT_EQ(groups.first().count, selected) << "the heading's count";
            }
            ASSERT_TRUE(searchFor(QString()));
        }
    }
}

// The temporary jobs sorted by print date or by creation date: a print the
// dashboard takes in (never printed, written into the file by its own
// connection) is told over the link, and the list turns to it: its group
// ("Today", the day it came) opened, the job listed there once. (Sorted by
// print date it was in no group: the list closed every group and the job
// was not to be seen.)
TEST(JobListScale, AJobThatArrivesWhileTheListIsSortedByADateIsShownInTodaysGroup)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    const auto restore = qScopeGuard([&] { EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault)); });
    const struct
    {
        const char *entry;
        SortTypes::Sort_Types sort;
    } sorts[] = {{"Last Printed", SortTypes::Sort_Types::SortPrint}, {"Created", SortTypes::Sort_Types::SortCreation}};
    for (const auto &sort : sorts) {
        SCOPED_TRACE(sort.entry);
        ASSERT_TRUE(chooseFolder(QStringLiteral("Temporary Jobs"), -2));
        ASSERT_TRUE(sortBy(QLatin1String(sort.entry), sort.sort));
        // An older group opened, one of its jobs chosen, as the operator
        // may have it when the print comes in.
        ASSERT_TRUE(openGroup(jobs, 4));
        const QList<int> older = listedJobIds(jobs);
        ASSERT_FALSE(older.isEmpty());
        ASSERT_TRUE(chooseListedJob(jobs, older.first()));

        const int arrived = arrive(QStringLiteral("Arrived %1").arg(QLatin1String(sort.entry)), -2, -2);
        ASSERT_GT(arrived, 0);

        const auto listedOnce = [&] { return listedJobIds(jobs).count(arrived) == 1; };
        EXPECT_TRUE(QTest::qWaitFor(listedOnce, 15000))
            << "the job that arrived is not listed; the open group is " << jobs->currentSubfolderId();
        EXPECT_EQ(jobs->currentSubfolderId(), 0) << "the list opened another group than Today";
        const QList<Group> groups = groupsOf(jobs);
        EXPECT_TRUE(!groups.isEmpty() && groups.first().id == 0 && groups.first().count >= 1);
    }
}

// A folder sorted by print date, a job of an older group chosen: a print of
// another job is recorded (its print date stored, the list read again as
// the print's record tells it). The chosen job stays chosen in its group,
// and the printed job is counted among today's. (The list turned to today's
// jobs and the operator's choice was dropped without a word.)
TEST(JobListScale, AJobChosenWhileAnotherJobsPrintIsRecordedStaysChosen)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    ListManager *lists = ListManager::inst();
    QmlJobModel *jobs = lists->jobsModel();
    const auto restore = qScopeGuard([&] { EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault)); });
    ASSERT_TRUE(chooseFolder(QStringLiteral("Shop B"), s.folderB));
    ASSERT_TRUE(sortBy(QStringLiteral("Last Printed"), SortTypes::Sort_Types::SortPrint));
    const int withinSixMonths = 4;
    ASSERT_TRUE(openGroup(jobs, withinSixMonths));
    const QList<int> listed = listedJobIds(jobs);
    ASSERT_GE(listed.size(), 2);
    const int chosen = listed.at(listed.size() / 2), printed = listed.first();
    ASSERT_TRUE(chooseListedJob(jobs, chosen));
    const auto todays = [&] {
        for (const Group &g : groupsOf(jobs))
            if (g.id == 0)
                return g.count;
        return 0;
    };
    const int before = todays();

    ASSERT_TRUE(sqliteScript(QStringLiteral("UPDATE Jobs SET Printed = strftime('%s', 'now') WHERE ID = %1;\n").arg(printed)));
    lists->populateJobListIfPrintSort();

    EXPECT_EQ(jobs->currentItemId(), chosen) << "the chosen job is no longer chosen";
    EXPECT_EQ(jobs->currentSubfolderId(), withinSixMonths) << "the list opened another group";
    EXPECT_TRUE(jobs->isValidIndex(jobs->currentItemIndex()) && jobs->idAtIndex(jobs->currentItemIndex()) == chosen)
        << "the chosen job's row is not the list's chosen row";
    EXPECT_EQ(listedJobIds(jobs).count(printed), 0) << "the printed job is still listed among the older jobs";
    EXPECT_EQ(todays(), before + 1) << "the printed job is not counted among today's";

    // The chosen job printed: the list follows it to today's jobs, chosen.
    ASSERT_TRUE(sqliteScript(QStringLiteral("UPDATE Jobs SET Printed = strftime('%s', 'now') WHERE ID = %1;\n").arg(chosen)));
    lists->populateJobListIfPrintSort();
    EXPECT_EQ(jobs->currentSubfolderId(), 0) << "the list did not open today's jobs";
    EXPECT_EQ(jobs->currentItemId(), chosen) << "the printed job is no longer chosen";
    EXPECT_TRUE(jobs->isValidIndex(jobs->currentItemIndex()) && jobs->idAtIndex(jobs->currentItemIndex()) == chosen)
        << "the printed job's row is not the list's chosen row";
    EXPECT_EQ(listedJobIds(jobs).count(printed), 1) << "the job printed first is not listed among today's";
}

// A job chosen by the operator in the temporary jobs and in a folder's own
// group, sorted as stored: a print the dashboard takes into the same group
// is told and listed. The chosen job stays chosen, and the list draws its
// row chosen. (The list read again dropped the choice, though the job was
// still listed in the open group.)
TEST(JobListScale, AJobChosenWhileAPrintArrivesInItsGroupStaysChosen)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const struct
    {
        QString folder;
        int folderId;
        int subfolderId;
    } places[] = {{QStringLiteral("Temporary Jobs"), -2, -2}, {QStringLiteral("Shop A"), s.folderA, 0}};
    for (const auto &place : places) {
        SCOPED_TRACE(place.folder.toStdString());
        ASSERT_TRUE(chooseFolder(place.folder, place.folderId));
        ASSERT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 3);
        const int chosen = ids.at(2);
        const QString chosenName = stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(chosen));
        ASSERT_TRUE(chooseListedJob(jobs, chosen));

        const int arrived = arrive(QStringLiteral("Arrival in %1").arg(place.folder), place.folderId, place.subfolderId);
        ASSERT_GT(arrived, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedJobIds(jobs).count(arrived) == 1; }, 15000))
            << "the job that arrived is not listed";
        EXPECT_EQ(jobs->currentItemId(), chosen) << "the chosen job is no longer chosen";
        EXPECT_TRUE(jobs->isValidIndex(jobs->currentItemIndex()) && jobs->idAtIndex(jobs->currentItemIndex()) == chosen)
            << "the chosen job's row is not the list's chosen row";
        EXPECT_TRUE(QTest::qWaitFor([&] { return highlightedRows() == QStringList{chosenName}; }, 10000))
            << "the list draws chosen: " << highlightedRows().join(", ").toStdString();
    }
}

// The chosen job as the list draws it: the list's chosen row, and the only
// row drawn chosen.
::testing::AssertionResult listedChosen(QmlJobModel *jobs, int id)
{
    const QString name = stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(id));
    if (jobs->currentItemId() != id)
        return ::testing::AssertionFailure() << "the list has job " << jobs->currentItemId() << " chosen, not " << id;
    if (!jobs->isValidIndex(jobs->currentItemIndex()) || jobs->idAtIndex(jobs->currentItemIndex()) != id)
        return ::testing::AssertionFailure() << "the chosen job's row is not the list's chosen row";
    if (!QTest::qWaitFor([&] { return highlightedRows() == QStringList{name}; }, 10000))
        return ::testing::AssertionFailure() << "the list draws chosen: " << highlightedRows().join(", ").toStdString();
    return ::testing::AssertionSuccess();
}

// A job chosen by the operator while the list is read again for what the
// operator did meanwhile: a search typed that finds it and cleared again;
// listed for all folders, a print the dashboard files into the open
// folder's subfolder; the chosen job dropped on another folder. The job
// stays chosen wherever the list shows it. (Each dropped the choice: the
// groups read again first closed the open group. For all folders the
// arrival opened a group by its subfolder's number, closing the folder's.)
TEST(JobListScale, AChosenJobStaysChosenWhenTheListIsReadAgain)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    QmlJobFolderModel *folders = ListManager::inst()->jobFolderModel();
    const auto restore = qScopeGuard([&] { EXPECT_TRUE(searchFor(QString())); });
    ASSERT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
    {
        SCOPED_TRACE("a search typed and cleared");
        ASSERT_TRUE(chooseFolder(QStringLiteral("Shop A"), s.folderA));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 3);
        const int chosen = ids.at(1);
        ASSERT_TRUE(chooseListedJob(jobs, chosen));
        ASSERT_TRUE(searchFor(stored(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(chosen))));
        EXPECT_TRUE(listedChosen(jobs, chosen));
        ASSERT_TRUE(searchFor(QString()));
        EXPECT_TRUE(listedChosen(jobs, chosen));
    }
    {
        SCOPED_TRACE("listed for all folders, a print filed into the open folder");
        ASSERT_TRUE(chooseFolder(QStringLiteral("All Job Folders"), -1));
        ASSERT_TRUE(openGroup(jobs, s.folderB));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 3);
        const int chosen = ids.at(1);
        ASSERT_TRUE(chooseListedJob(jobs, chosen));
        const int arrived = arrive(QStringLiteral("Arrival for Shop B"), s.folderB, s.subfoldersB[0]);
        ASSERT_GT(arrived, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return listedJobIds(jobs).count(arrived) == 1; }, 15000))
            << "the job that arrived is not listed; the open group is " << jobs->currentSubfolderId();
        EXPECT_EQ(jobs->currentSubfolderId(), s.folderB) << "the list opened another group";
        EXPECT_TRUE(listedChosen(jobs, chosen));
    }
    {
        SCOPED_TRACE("the chosen job dropped on another folder");
        ASSERT_TRUE(chooseFolder(QStringLiteral("Shop A"), s.folderA));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 3);
        const int moved = ids.at(1);
        ASSERT_TRUE(chooseListedJob(jobs, moved));
        // What a drop of the job's row on the folder's row asks of the list.
        jobs->moveItemAtIndexToFolderAtId(jobs->currentItemIndex(), s.folderB);
        EXPECT_EQ(stored(QStringLiteral("SELECT FolderID || ' ' || SubFolderID FROM Jobs WHERE ID = %1").arg(moved)),
                  QStringLiteral("%1 0").arg(s.folderB));
        EXPECT_EQ(folders->currentId(), s.folderB) << "the folder column shows another folder";
        EXPECT_EQ(listedJobIds(jobs).count(moved), 1) << "the moved job is not listed";
        EXPECT_TRUE(listedChosen(jobs, moved));
    }
}

// The temporary jobs, a job chosen that the dashboard's limit on temporary
// jobs removes (its rows deleted by the dashboard's own connection) before
// the list is told, or after: the operator's delete, drop on a folder, move
// up or down, drop among the jobs; or the job above the chosen one removed
// and the chosen one moved up. Nothing stored changes (the neighbours keep
// their places and folders, as sqlite3 reads the file), the removed job is
// no longer listed, and no other job is chosen in its place. (A refused
// move left the removed job listed, to be moved and refused again, and
// chose its neighbour.)
TEST(JobListScale, AnActionOnAJobTheTemporaryLimitRemovedChangesNothingStored)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const bool asked = Config::inst().noDelConfirmItems();
    const auto restore = qScopeGuard([&] { Config::inst().setNoDelConfirmItems(asked); });
    Config::inst().setNoDelConfirmItems(true);
    const auto removeAsTheLimitDoes = [](int id) {
        return sqliteScript(QStringLiteral("BEGIN;\n"
                                        "DELETE FROM Settings WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %1);\n"
                                        "DELETE FROM JobData WHERE ID = (SELECT JobDataID FROM Jobs WHERE ID = %1);\n"
                                        "DELETE FROM Jobs WHERE ID = %1;\n"
                                        "COMMIT;\n").arg(id));
    };
    const QString everyJob = QStringLiteral(
        "SELECT group_concat(ID || ':' || SortID || ':' || FolderID || ':' || SubFolderID || ':' || Name, ',') "
        "FROM (SELECT * FROM Jobs ORDER BY ID)");
    struct Case
    {
        const char *action;
        bool toldFirst; // the arrival that set the limit off told before the action
        int removedAt = 0; // the removed job's place from the chosen one
    };
    const Case cases[] = {{"delete", false},           {"drop on a folder", false}, {"move up", false},
                          {"move down", false},        {"drop among the jobs", false}, {"delete", true},
                          {"drop on a folder", true}, {"move up", false, -1}};
    int arrivals = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1%2%3").arg(QLatin1String(c.action), c.toldFirst ? " (told first)" : "",
                                                  c.removedAt ? " (the job above removed)" : "").toStdString());
        const QString action = QLatin1String(c.action);
        ASSERT_TRUE(chooseFolder(QStringLiteral("Temporary Jobs"), -2));
        ASSERT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 40);
        const int chosen = ids.at(30), removed = ids.at(30 + c.removedAt);
        ASSERT_TRUE(chooseListedJob(jobs, chosen));
        ASSERT_TRUE(removeAsTheLimitDoes(removed));
        if (c.toldFirst) {
            const int arrived = arrive(QStringLiteral("Arrival over the limit %1").arg(++arrivals), -2, -2);
            ASSERT_GT(arrived, 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return listedJobIds(jobs).count(arrived) == 1; }, 15000));
        }
        const QString before = stored(everyJob);
        if (action == "delete")
            jobs->requestRemoveItem();
        else if (action == "drop on a folder")
            jobs->moveItemAtIndexToFolderAtId(jobs->currentItemIndex(), s.folderA);
        else if (action == "move up")
            jobs->requestMoveItemUp();
        else if (action == "move down")
            jobs->requestMoveItemDown();
        else
            jobs->moveItemToItemAtIndex(jobs->currentItemIndex(), jobs->currentItemIndex() + 3, false,
                                        int(ModelTypes::Model_Types::ForJobs));
        EXPECT_EQ(stored(everyJob), before) << "the jobs stored changed";
        EXPECT_EQ(listedJobIds(jobs).count(removed), 0) << "the removed job is still listed";
        if (removed == chosen)
            EXPECT_LE(jobs->currentItemId(), 0) << "another job is chosen in its place";
        else
            EXPECT_TRUE(listedChosen(jobs, chosen));
    }
}

// The ids of the jobs whose rows the list draws chosen.
QList<int> drawnChosenIds(QmlJobModel *jobs)
{
    QList<QQuickItem *> rows;
    visibleNamed(root(), QStringLiteral("itemRow"), rows);
    QList<int> ids;
    for (QQuickItem *row : rows)
        if (row->property("isSelected").toBool())
            ids << jobs->idAtIndex(row->property("listIndex").toInt());
    return ids;
}

// The job list's Delete button clicked (the list asks nothing first).
bool clickDelete()
{
    QList<QQuickItem *> all;
    visibleNamed(root(), QStringLiteral("deleteItem"), all);
    for (QQuickItem *button : all)
        for (QQuickItem *up = button->parentItem(); up; up = up->parentItem())
            if (up->property("listModel").isValid()) {
                if (up->property("listModel").value<QObject *>() != ListManager::inst()->jobsModel())
                    break;
                driver().click(settledOnScreen(button));
                return true;
            }
    return false;
}

// The temporary jobs sorted by a date or by name: the dashboard's limit on
// temporary jobs removes every job of the group above the open one (its rows
// deleted by the dashboard's own connection), and the operator deletes the
// chosen job with the list's Delete. The heading of the emptied group goes,
// and the job chosen next is the one drawn chosen, so that a second Delete
// deletes the job the operator sees chosen. (The list drew chosen the job
// below the one chosen, and the second Delete deleted a job not drawn
// chosen.)
TEST(JobListScale, TheJobChosenAfterADeleteUnderAnEmptiedGroupIsTheOneDrawnChosen)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    const bool asked = Config::inst().noDelConfirmItems();
    const auto restore = qScopeGuard([&] {
        Config::inst().setNoDelConfirmItems(asked);
        EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
    });
    Config::inst().setNoDelConfirmItems(true);
    const auto removeAsTheLimitDoes = [](const QList<int> &ids) {
        QStringList list;
        for (int id : ids)
            list << QString::number(id);
        return sqliteScript(QStringLiteral("BEGIN;\n"
                                        "DELETE FROM Settings WHERE ID IN (SELECT SettingsID FROM Jobs WHERE ID IN (%1));\n"
                                        "DELETE FROM JobData WHERE ID IN (SELECT JobDataID FROM Jobs WHERE ID IN (%1));\n"
                                        "DELETE FROM Jobs WHERE ID IN (%1);\n"
                                        "COMMIT;\n").arg(list.join(',')));
    };
    const auto isStored = [](int id) { return stored(QStringLiteral("SELECT count(*) FROM Jobs WHERE ID = %1").arg(id)) == "1"; };
    const struct
    {
        const char *entry;
        SortTypes::Sort_Types sort;
    } sorts[] = {{"Created", SortTypes::Sort_Types::SortCreation},
                 {"Last Printed", SortTypes::Sort_Types::SortPrint},
                 {"Alphabetical", SortTypes::Sort_Types::SortAlphabetical}};
    for (const auto &sc : sorts) {
        SCOPED_TRACE(sc.entry);
        ASSERT_TRUE(chooseFolder(QStringLiteral("Temporary Jobs"), -2));
        ASSERT_TRUE(sortBy(QLatin1String(sc.entry), sc.sort));
        // A group of four jobs or more below another group.
        const QList<Group> groups = groupsOf(jobs);
        int open = -1;
        for (int g = 1; g < groups.size() && open < 0; ++g)
            if (groups.at(g).count >= 4)
                open = g;
        ASSERT_GE(open, 1);
        ASSERT_TRUE(openGroup(jobs, groups.at(open - 1).id));
        const QList<int> above = listedJobIds(jobs);
        ASSERT_FALSE(above.isEmpty());
        ASSERT_TRUE(openGroup(jobs, groups.at(open).id));
        const QList<int> ids = listedJobIds(jobs);
        ASSERT_GE(ids.size(), 4);
        ASSERT_TRUE(chooseListedJob(jobs, ids.at(1)));
        ASSERT_TRUE(listedChosen(jobs, ids.at(1)));

        ASSERT_TRUE(removeAsTheLimitDoes(above));
        ASSERT_TRUE(clickDelete());
        ASSERT_EVENTUALLY(!isStored(ids.at(1)), 10000) << "the chosen job is not deleted";
        EXPECT_TRUE(QTest::qWaitFor([&] { return groupsOf(jobs).size() == groups.size() - 1; }, 10000))
            << "the emptied group is still listed";
        const int next = jobs->currentItemId();
        ASSERT_GT(next, 0) << "no job is chosen after the delete";
        EXPECT_TRUE(listedChosen(jobs, next));
        const QList<int> drawn = drawnChosenIds(jobs);
        ASSERT_EQ(drawn.size(), 1);

        // A second Delete takes the job drawn chosen, and only that one.
        ASSERT_TRUE(clickDelete());
        ASSERT_EVENTUALLY(!isStored(drawn.first()) || !isStored(next), 10000) << "nothing is deleted";
        EXPECT_FALSE(isStored(drawn.first())) << "the job drawn chosen is not the one deleted";
        EXPECT_TRUE(next == drawn.first() || isStored(next)) << "a job not drawn chosen is deleted";
    }
}

// The visible control of that name in the job tab's folder column.
QQuickItem *inTheJobFolderColumn(const char *name)
{
    QList<QQuickItem *> all;
    visibleNamed(root(), QLatin1String(name), all);
    for (QQuickItem *item : all)
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
            if (up->property("editingNew").isValid()) {
                if (up->property("model").value<QObject *>() == ListManager::inst()->jobFolderModel())
                    return settledOnScreen(item);
                break;
            }
    return nullptr;
}

// The folder chosen renamed in the folder column, as the operator does:
// its "Edit Folder Name" clicked, the new name typed, Enter.
::testing::AssertionResult renameTheChosenFolder(const QString &name)
{
    QQuickItem *rename = inTheJobFolderColumn("renameFolder");
    if (!rename)
        return ::testing::AssertionFailure() << "the folder column shows no rename button";
    driver().click(rename);
    QQuickItem *input = nullptr;
    if (!QTest::qWaitFor([&] { return (input = inTheJobFolderColumn("folderNameInput")) != nullptr; }, 5000))
        return ::testing::AssertionFailure() << "no name editor opened";
    driver().click(input);
    if (!QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000))
        return ::testing::AssertionFailure() << "the name editor takes no focus";
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window().view(), Qt::Key_Backspace);
    for (const QChar c : name)
        QTest::sendKeyEvent(QTest::Click, window().view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(window().view(), Qt::Key_Return);
    return ::testing::AssertionSuccess();
}

// The locations the job rows on show draw ("Folder > Subfolder").
QStringList drawnLocations()
{
    QList<QQuickItem *> rows;
    visibleNamed(root(), QStringLiteral("itemLocation"), rows);
    QStringList texts;
    for (QQuickItem *row : rows)
        texts << row->property("text").toString().trimmed();
    return texts;
}

// A folder renamed in the folder column while its jobs are listed with the
// folder's name on each row (a search, a sort by date or by name): every
// row listed names the folder by its new name, as stored, and the crumb
// trail names the open group by it too. (The rows kept the old name until
// the list was read again; the trail showed the folder's old name as a
// group of its own.)
TEST(JobListScale, AFolderRenamedIsNamedByItsNewNameOnTheRowsListed)
{
    const Shop &s = shop();
    ASSERT_EQ(s.jobs, 12000);
    driver();
    QmlJobModel *jobs = ListManager::inst()->jobsModel();
    QString name = QStringLiteral("Shop B");
    const auto restore = qScopeGuard([&] {
        EXPECT_TRUE(searchFor(QString()));
        EXPECT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
        EXPECT_TRUE(sqliteScript(QStringLiteral("UPDATE JobFolders SET Name = 'Shop B' WHERE ID = %1;\n").arg(s.folderB)));
        ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), 0, true);
    });
    const auto rowsName = [&](const QString &folder) {
        int named = 0, other = 0;
        for (int i = 0; i < jobs->count(); ++i)
            if (!jobs->isFolderRow(i))
                (jobs->dataAtIndex(i, "FolderName").toString() == folder ? named : other) += 1;
        return ::testing::AssertionResult(named > 0 && other == 0)
               << named << " rows name " << folder.toStdString() << ", " << other << " another folder";
    };
    const auto drawnName = [&](const QString &folder) {
        const QStringList drawn = drawnLocations();
        int other = 0;
        for (const QString &text : drawn)
            other += !text.startsWith(folder + QLatin1Char(' ')) && text != folder;
        return !drawn.isEmpty() && other == 0;
    };
    const struct
    {
        const char *how;
        SortTypes::Sort_Types sort;
        const char *sortEntry;
        const char *search;
    } cases[] = {{"a search", SortTypes::Sort_Types::SortDefault, "Standard", "oak"},
                 {"sorted by creation date", SortTypes::Sort_Types::SortCreation, "Created", ""},
                 {"sorted by name", SortTypes::Sort_Types::SortAlphabetical, "Alphabetical", ""}};
    int renames = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_TRUE(chooseFolder(name, s.folderB));
        ASSERT_TRUE(sortBy(QLatin1String(c.sortEntry), c.sort));
        ASSERT_TRUE(searchFor(QLatin1String(c.search)));
        if (!*c.search) {
            // A group with jobs opened.
            for (const Group &g : groupsOf(jobs))
                if (g.count > 0) {
                    ASSERT_TRUE(openGroup(jobs, g.id));
                    break;
                }
        }
        ASSERT_TRUE(rowsName(name));
        const int listed = listedJobIds(jobs).size();

        name = QStringLiteral("Shop Bee %1").arg(++renames);
        ASSERT_TRUE(renameTheChosenFolder(name));
        ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT Name FROM JobFolders WHERE ID = %1").arg(s.folderB)) == name,
                          10000) << "the new name is not stored";
        EXPECT_EQ(ListManager::inst()->jobFolderModel()->currentId(), s.folderB);
        EXPECT_EQ(listedJobIds(jobs).size(), listed) << "other jobs listed";
        EXPECT_TRUE(rowsName(name));
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawnName(name); }, 10000))
            << "the rows draw: " << drawnLocations().join(" | ").toStdString();
    }
    // Sorted by folder, the folder's own group open: the trail names the
    // folder once, by its new name.
    ASSERT_TRUE(searchFor(QString()));
    ASSERT_TRUE(sortBy(QStringLiteral("Standard"), SortTypes::Sort_Types::SortDefault));
    ASSERT_TRUE(openGroup(jobs, 0));
    ASSERT_EQ(jobs->currentSubfolderName(), name);
    name = QStringLiteral("Shop Bee %1").arg(++renames);
    ASSERT_TRUE(renameTheChosenFolder(name));
    ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT Name FROM JobFolders WHERE ID = %1").arg(s.folderB)) == name, 10000);
    EXPECT_EQ(jobs->currentSubfolderName(), name) << "the open group keeps the folder's old name";
    QList<QQuickItem *> trails;
    visibleNamed(root(), QStringLiteral("crumbTrail"), trails);
    QStringList texts;
    for (QQuickItem *t : trails)
        texts << t->property("text").toString();
    EXPECT_TRUE(texts.filter(name).size() == 1 && texts.filter(QStringLiteral("Shop Bee %1").arg(renames - 1)).isEmpty())
        << texts.join(" | ").toStdString();

    // A subfolder of it renamed with its group's own button: the open
    // group, as the trail names it, is called by the new name.
    const int subfolder = s.subfoldersB[0];
    const QString oldSubfolderName = stored(QStringLiteral("SELECT Name FROM JobSubfolders WHERE ID = %1").arg(subfolder));
    const auto subfolderBack = qScopeGuard([&] {
        EXPECT_TRUE(sqliteScript(QStringLiteral("UPDATE JobSubfolders SET Name = '%1' WHERE ID = %2;\n")
                                  .arg(oldSubfolderName).arg(subfolder)));
    });
    ASSERT_TRUE(openGroup(jobs, subfolder));
    QQuickItem *heading = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> rows;
            visibleNamed(root(), QStringLiteral("groupRow"), rows);
            for (QQuickItem *row : rows)
                if (row->property("name").toString() == oldSubfolderName)
                    heading = row;
            return heading != nullptr;
        },
        10000));
    QQuickItem *renameGroup = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> buttons;
            visibleNamed(heading, QStringLiteral("renameSubfolder"), buttons);
            renameGroup = buttons.isEmpty() ? nullptr : buttons.first();
            return renameGroup && renameGroup->isEnabled() && renameGroup->opacity() >= 1;
        },
        10000)) << "the open group offers no rename";
    driver().click(settledOnScreen(renameGroup));
    QQuickItem *input = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> inputs;
            visibleNamed(heading, QStringLiteral("renameInput"), inputs);
            input = inputs.isEmpty() ? nullptr : inputs.first();
            return input != nullptr;
        },
        5000));
    driver().click(settledOnScreen(input));
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 5000));
    QTest::keyClick(window().view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window().view(), Qt::Key_Backspace);
    for (const QChar c : QStringLiteral("Plaques"))
        QTest::sendKeyEvent(QTest::Click, window().view(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(window().view(), Qt::Key_Return);
    ASSERT_EVENTUALLY(stored(QStringLiteral("SELECT Name FROM JobSubfolders WHERE ID = %1").arg(subfolder)) == "Plaques",
                      10000) << "the new name is not stored";
    EXPECT_EQ(jobs->currentSubfolderId(), subfolder);
    EXPECT_EQ(jobs->currentSubfolderName(), QStringLiteral("Plaques")) << "the open group keeps its old name";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QList<QQuickItem *> shownTrails;
            visibleNamed(root(), QStringLiteral("crumbTrail"), shownTrails);
            for (QQuickItem *t : shownTrails)
                if (t->property("text").toString().contains(QStringLiteral("> Plaques")))
                    return true;
            return false;
        },
        10000)) << "the trail does not name the group by its new name";
}
