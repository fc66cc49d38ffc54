// The print history of a machine in the machine tab of the real main window,
// as the operator pages through it: a machine with thousands of prints, the
// list opened, scrolled to its end and "Show More" clicked; the history
// cleared by the dashboard, which tells the job manager so.
#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/machinetable.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmlmodel.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/machinehistorytestsupport.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace EditSceneTest;

namespace {

constexpr int kPrints = 3000;
constexpr qint64 kFirstPrint = 1700000000;

// A machine of its own with `kPrints` prints of one job, one settings row
// each ("Print 0" the oldest), chosen as the current machine; its id.
int machineWithALongHistory()
{
    return machineWithHistory(DBMain::inst().database(), QStringLiteral("Busy laser"), kPrints, kFirstPrint);
}

// The names the history should show, newest first, for its first `n` rows.
QStringList newest(int n)
{
    return printNames(kPrints - 1, kPrints - n);
}

// The bare window's machine tab showing the print history of a machine of
// its own with a long history, its 50 newest prints listed.
void historyOnShow(int &machineId, QmlModel *&history, QQuickItem *&list)
{
    showTheWindowWithoutItsNotice();
    machineId = machineWithALongHistory();
    QObject *tabs = tabView();
    ASSERT_TRUE(tabs);
    tabs->setProperty("currentTab", 0);
    history = ListManager::inst()->printHistoryModel();
    ASSERT_TRUE(history);
    ASSERT_EVENTUALLY(history->count() == 50, 10000) << history->count();
    ASSERT_EVENTUALLY((list = named("printHistoryList")) != nullptr && list->isVisible(), 10000);
}

// The dashboard records a print of the machine (a settings row of its own,
// named as the print) and tells the job manager (command 20).
void dashboardRecordsAPrint(int machineId, const QString &name, qint64 when)
{
    QSqlQuery query(DBMain::inst().database());
    const QString printedSettings = recordPrint(query, name, when);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = %1").arg(machineId)) && query.next());
    auto recorded = MachineTable::jobHistory(query.value(0).toString());
    recorded.append({QString::number(program().jobId), printedSettings, name});
    query.prepare(QStringLiteral("UPDATE Machines SET JobHistory = ? WHERE ID = ?"));
    query.addBindValue(Table::stringTripletListToXmlString(recorded));
    query.addBindValue(machineId);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    program().dashboard->write(QStringLiteral("20"), QVariantList{});
}

} // namespace

TEST(MachineHistory, AThousandsLongHistoryPagesOnShowMoreAndEmptiesWhenCleared)
{
    int machineId = -1;
    QmlModel *history = nullptr;
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(historyOnShow(machineId, history, list));
    EXPECT_EQ(shownNames(history), newest(50));
    QQuickItem *first = nullptr;
    ASSERT_EVENTUALLY((first = named("machineHistoryRow0", list)) != nullptr && first->isVisible(), 10000)
        << "the list is " << list->height() << " high";
    EXPECT_EQ(first->property("pName").toString(), "Print 2999");
    EXPECT_EQ(first->property("pLastPrint").toString(), jobs()->dateFromInt(int(kFirstPrint + (kPrints - 1) * 60)));

    // Scrolled to the end, "Show More" three times: 20 more each, in order,
    // none twice.
    for (int page = 1; page <= 3; ++page) {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QQuickItem *more = nullptr;
        ASSERT_EVENTUALLY((more = named("showMoreButton", list)) != nullptr && more->isVisible(), 10000);
        click(settledOnScreen(more));
        ASSERT_EVENTUALLY(history->count() == 50 + 20 * page, 10000) << history->count();
        EXPECT_TRUE(history->canLoadMore());
    }
    EXPECT_EQ(shownNames(history), newest(110));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem *last = nullptr;
    ASSERT_EVENTUALLY((last = named("machineHistoryRow109", list)) != nullptr && last->isVisible(), 10000);
    EXPECT_EQ(last->property("pName").toString(), "Print 2890");

    // The dashboard clears the history and tells the job manager: no row is
    // left and nothing more to show.
    QSqlQuery clear(DBMain::inst().database());
    ASSERT_TRUE(clear.exec(QStringLiteral("UPDATE Machines SET JobHistory = '' WHERE ID = %1").arg(machineId)));
    program().dashboard->write(QStringLiteral("20"), QVariantList{});
    ASSERT_EVENTUALLY(history->count() == 0, 10000) << history->count();
    EXPECT_FALSE(history->canLoadMore());
    ASSERT_EVENTUALLY(list->property("count").toInt() == 0, 10000);
    QQuickItem *more = named("showMoreButton", list);
    EXPECT_TRUE(!more || !more->isVisible());
}

// A print the operator opened in the history, paged down to it, while the
// dashboard records another print and tells the job manager (command 20):
// the history read again keeps the prints paged to, the print opened stays
// open (its processes shown) and in view; a click closes it. (The list went
// back to the 50 newest and every print was closed.)
TEST(MachineHistory, APrintOpenedStaysOpenWhenTheHistoryIsReadAgain)
{
    int machineId = -1;
    QmlModel *history = nullptr;
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(historyOnShow(machineId, history, list));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem *more = nullptr;
    ASSERT_EVENTUALLY((more = named("showMoreButton", list)) != nullptr && more->isVisible(), 10000);
    click(settledOnScreen(more));
    ASSERT_EVENTUALLY(history->count() == 70, 10000) << history->count();

    // Print 2939 (row 60) opened with a click.
    const int row = 60;
    const QString openedName = QStringLiteral("Print %1").arg(kPrints - 1 - row);
    const int openedId = history->dataAtIndex(row, QStringLiteral("ID")).toInt();
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 1 /* ListView.Center */));
    const auto rowOfThePrint = [&]() -> QQuickItem * {
        for (int i = 0; i < history->count(); ++i)
            if (history->dataAtIndex(i, QStringLiteral("ID")).toInt() == openedId)
                return named(QStringLiteral("machineHistoryRow%1").arg(i).toLatin1().constData(), list);
        return nullptr;
    };
    QQuickItem *opened = nullptr;
    ASSERT_EVENTUALLY((opened = rowOfThePrint()) != nullptr && opened->isVisible(), 10000);
    ASSERT_EQ(opened->property("pName").toString(), openedName);
    click(settledOnScreen(named("historyRowArea", opened)));
    ASSERT_EVENTUALLY(named("historyDetails", opened)->isVisible(), 5000) << "the click opened nothing";

    // The dashboard records a print of the machine and tells the job manager.
    ASSERT_NO_FATAL_FAILURE(dashboardRecordsAPrint(machineId, QStringLiteral("Print new"), kFirstPrint + kPrints * 60));
    ASSERT_EVENTUALLY(history->count() > 0 && history->dataAtIndex(0, QStringLiteral("Name")) == "Print new", 10000)
        << "the history was not read again";

    EXPECT_EQ(history->count(), 71) << "the prints paged to are no longer listed";
    ASSERT_EVENTUALLY((opened = rowOfThePrint()) != nullptr, 10000) << "the print opened is no longer listed";
    EXPECT_EQ(opened->property("pName").toString(), openedName);
    ASSERT_EVENTUALLY(named("historyDetails", opened)->isVisible(), 5000) << "the print opened was closed";
    // Still where the operator had it: in view.
    const QRectF shown = opened->mapRectToItem(list, QRectF(0, 0, opened->width(), opened->height()));
    EXPECT_TRUE(shown.bottom() > 0 && shown.top() < list->height())
        << "the print opened is out of view at " << shown.top() << " of " << list->height();
    int openRows = 0;
    for (int i = 0; i < history->count(); ++i)
        if (QQuickItem *r = named(QStringLiteral("machineHistoryRow%1").arg(i).toLatin1().constData(), list))
            openRows += r->property("expanded").toBool();
    EXPECT_EQ(openRows, 1) << "other prints opened as well";

    click(settledOnScreen(named("historyRowArea", opened)));
    ASSERT_EVENTUALLY(!named("historyDetails", opened)->isVisible(), 5000) << "a click does not close it";
}


// The history on show, not paged through, while the dashboard records
// thirty prints one after another: the list shows the 50 newest, the last
// print on top, and "Show More" pages on from there. (Each print read again
// kept one more row, a settings row each, for as long as the program ran.)
TEST(MachineHistory, AListNotPagedThroughKeepsTheNewestFiftyAsPrintsAreRecorded)
{
    int machineId = -1;
    QmlModel *history = nullptr;
    QQuickItem *list = nullptr;
    ASSERT_NO_FATAL_FAILURE(historyOnShow(machineId, history, list));
    QStringList names;
    for (int i = 0; i < 30; ++i) {
        const QString name = QStringLiteral("Print %1").arg(kPrints + i);
        ASSERT_NO_FATAL_FAILURE(dashboardRecordsAPrint(machineId, name, kFirstPrint + (kPrints + i) * 60));
        ASSERT_EVENTUALLY(history->count() > 0 && history->dataAtIndex(0, QStringLiteral("Name")) == name, 10000)
            << "the history was not read again after " << name.toStdString();
        names.prepend(name);
    }
    EXPECT_EQ(shownNames(history), names + newest(20));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    QQuickItem *more = nullptr;
    ASSERT_EVENTUALLY((more = named("showMoreButton", list)) != nullptr && more->isVisible(), 10000);
    click(settledOnScreen(more));
    ASSERT_EVENTUALLY(history->count() == 70, 10000) << history->count();
    EXPECT_EQ(shownNames(history), names + newest(40));
}
