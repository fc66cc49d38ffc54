// A machine's print history paged through in the machine tab of the real
// main window while the dashboard writes it: prints recorded, and prints of
// temporary jobs removed with them (as the dashboard keeps the temporary
// jobs short), before the job manager has been told. "Show More" lists the
// prints that follow the last one listed, each once; once told, the history
// read again lists what is stored, each print once.
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace EditSceneTest;

namespace {

constexpr int kPrints = 300;
constexpr qint64 kFirstPrint = 1700000000;

using History = QList<std::tuple<QString, QString, QString>>;

// The other program's statements, run on a connection of its own as the
// dashboard writes the file.
QSqlDatabase otherProgram()
{
    const QString name = QStringLiteral("the other program");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(DBMain::inst().path());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    return db;
}

// A print recorded: a settings row of its own, named as the print.
QString recordPrint(QSqlQuery &query, const QString &name, qint64 when)
{
    query.prepare(QStringLiteral("INSERT INTO Settings(Name, ProcessSettings, PrintDate) VALUES (?, '<list/>', ?)"));
    query.addBindValue(name);
    query.addBindValue(when);
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    return query.lastInsertId().toString();
}

History storedHistory(int machineId)
{
    QSqlQuery query(otherProgram());
    EXPECT_TRUE(query.exec(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId))
                && query.next());
    return MachineTable::jobHistory(query.value(0).toString());
}

// The other program rewrites the machine's history in one transaction.
void rewriteHistory(int machineId, const std::function<void(QSqlQuery &, History &)> &change)
{
    QSqlDatabase db = otherProgram();
    ASSERT_TRUE(db.transaction());
    QSqlQuery query(db);
    History history = storedHistory(machineId);
    change(query, history);
    query.prepare(QStringLiteral("UPDATE Machines SET JobHistory = ? WHERE ID = ?"));
    query.addBindValue(Table::stringTripletListToXmlString(history));
    query.addBindValue(machineId);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(db.commit());
}

// A machine of its own with `kPrints` prints ("Print 0" the oldest), chosen
// as the current machine; its id.
int machineWithAHistory()
{
    QSqlDatabase db = otherProgram();
    EXPECT_TRUE(db.transaction());
    QSqlQuery query(db);
    History history;
    for (int i = 0; i < kPrints; ++i) {
        const QString name = QStringLiteral("Print %1").arg(i);
        history.append({QString::number(program().jobId), recordPrint(query, name, kFirstPrint + i * 60), name});
    }
    query.prepare(QStringLiteral("INSERT INTO Machines(Name, Type, IPAddress, JobHistory) VALUES "
                                 "('Shared laser', 4, '127.0.0.1', ?)"));
    query.addBindValue(Table::stringTripletListToXmlString(history));
    EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    const int id = query.lastInsertId().toInt();
    EXPECT_TRUE(db.commit());
    window().updateMachineList();
    Machines &list = Machines::inst();
    const auto all = list.allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->databaseId() == id)
            list.setCurrentIndex(i, true, false);
    EXPECT_TRUE(list.currentMachine() && list.currentMachine()->databaseId() == id);
    // What the application does when the current machine changes.
    ListManager::inst()->populateMachineHistoryList();
    return id;
}

QStringList shownNames(QmlModel *model)
{
    QStringList names;
    for (int i = 0; i < model->count(); ++i)
        names << model->dataAtIndex(i, QStringLiteral("Name")).toString();
    return names;
}

// The names of the stored history, newest first.
QStringList storedNames(int machineId)
{
    QStringList names;
    const History history = storedHistory(machineId);
    for (int i = history.size() - 1; i >= 0; --i)
        names << std::get<2>(history.at(i));
    return names;
}

QStringList names(int newest, int oldest)
{
    QStringList list;
    for (int i = newest; i >= oldest; --i)
        list << QStringLiteral("Print %1").arg(i);
    return list;
}

struct Meanwhile {
    const char *name;
    std::function<void(QSqlQuery &, History &)> change;
};

} // namespace

// The machine tab shows the 50 newest prints; the dashboard records five
// prints, or removes five of those shown with their settings rows, without
// telling the job manager yet; the operator scrolls to the end and clicks
// "Show More". The 20 prints after the last one listed follow it (five were
// listed twice, or five were skipped). Told (command 20), the job manager
// lists the stored history's newest 70, each once.
TEST(TwoWritersHistory, ShowMoreWhileTheDashboardWritesTheHistoryListsEachPrintOnce)
{
    program();
    showTheBareWindow();
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_EVENTUALLY(primaryQueueEmpty(), 5000);
    if (primaryDialog()) {
        QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
        ASSERT_EVENTUALLY(primaryQueueEmpty() && primaryDialog() == nullptr, 5000);
    }
    int next = kPrints;
    const Meanwhile cases[] = {
        {"five prints recorded",
         [&](QSqlQuery &query, History &history) {
             for (int i = 0; i < 5; ++i, ++next) {
                 const QString name = QStringLiteral("Print %1").arg(next);
                 history.append({QString::number(program().jobId), recordPrint(query, name, kFirstPrint + next * 60),
                                 name});
             }
         }},
        {"five prints listed removed",
         [](QSqlQuery &query, History &history) {
             // Rows 10 to 14 of those listed.
             const int from = history.size() - 15;
             for (int i = 0; i < 5; ++i) {
                 EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM Settings WHERE ID = %1")
                                            .arg(std::get<1>(history.at(from)))));
                 history.removeAt(from);
             }
         }},
    };
    for (const Meanwhile &meanwhile : cases) {
        SCOPED_TRACE(meanwhile.name);
        const int machineId = machineWithAHistory();
        QObject *tabs = tabView();
        ASSERT_TRUE(tabs);
        tabs->setProperty("currentTab", 0);
        QmlModel *history = ListManager::inst()->printHistoryModel();
        ASSERT_TRUE(history);
        ASSERT_EVENTUALLY(history->count() == 50, 10000) << history->count();
        QQuickItem *list = nullptr;
        ASSERT_EVENTUALLY((list = named("printHistoryList")) != nullptr && list->isVisible(), 10000);
        ASSERT_EQ(shownNames(history), names(kPrints - 1, kPrints - 50));
        const QStringList listed = shownNames(history);

        ASSERT_NO_FATAL_FAILURE(rewriteHistory(machineId, meanwhile.change));
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *more = nullptr;
        ASSERT_EVENTUALLY((more = named("showMoreButton", list)) != nullptr && more->isVisible(), 10000);
        click(settledOnScreen(more));
        ASSERT_EVENTUALLY(history->count() == 70, 10000) << history->count();
        EXPECT_EQ(shownNames(history).join(", ").toStdString(),
                  (listed + names(kPrints - 51, kPrints - 70)).join(", ").toStdString());

        program().dashboard->write(QStringLiteral("20"), QVariantList{});
        const QStringList stored = storedNames(machineId).mid(0, 70);
        ASSERT_EVENTUALLY(shownNames(history) == stored, 10000)
            << shownNames(history).join(", ").toStdString() << "\nstored: " << stored.join(", ").toStdString();
    }
}
