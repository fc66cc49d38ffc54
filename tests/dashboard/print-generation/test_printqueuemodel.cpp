// The print-queue rows of the printing manager: their columns and order, the
// updates by print id, finishing (dimmed at once, gone 3 s later) and what
// QML sees of them.
#include "dashboard/print-generation/printingmanager.h"

#include "common/qmlmodels/qmlmodel.h"
#include "common/qmlmodels/qmlstructure.h"

#include "tests/support/eventually.h"
#include "tests/support/logcapture.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The value is read through the model by column name, not from the row object, so the tests check
// what the model itself gives for that role.
QVariant cell(const PrintingManager &manager, int row, const char *column)
{
    return manager.printQueueModel()->dataAtIndex(row, QString::fromLatin1(column));
}

// The ids are collected in row order, so one comparison covers which rows are present and how they
// are ordered. An empty queue gives an empty list.
QStringList ids(const PrintingManager &manager)
{
    QStringList list;
    for (int i = 0; i < manager.printQueueModelCount(); ++i)
        list << cell(manager, i, "ID").toString();
    return list;
}

} // namespace

TEST(PrintQueueModel, RolesFollowTheColumnsAfterTheObjectRole)
{
    PrintingManager manager;
    const QHash<int, QByteArray> roles = manager.printQueueModel()->roleNames();
    // The order counts: entry i must be the name of role ObjectRole + i, so "Obj" sits at
    // ObjectRole itself, "ID" at ObjectRole + 1 and "Finished" at ObjectRole + 8. A column
    // inserted in the middle shifts every role after it.
    const QList<QByteArray> expected{"Obj", "ID", "JobID", "Name", "MachineName", "Progress",
                                     "Message", "ShowCancelButton", "Finished"};
    // The loop below looks up the expected roles only, so an extra role would show up just in this
    // size check.
    ASSERT_EQ(roles.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(roles.value(QmlModel::ObjectRole + i), expected[i]) << i;
}

TEST(PrintQueueModel, NewRowsAreAppendedWaitingAndWithoutCancelButton)
{
    PrintingManager manager;
    // Both spies must exist before the first row is added, because a spy records only what is
    // emitted after it is connected.
    QSignalSpy created(&manager, &PrintingManager::printJobCreated);
    QSignalSpy counted(&manager, &PrintingManager::signal_printQueueModelCountChanged);
    manager.addQueueEntry("Coaster_1_5", 12, "Coaster", "Bench laser");
    // A row may have -1 as its job id; it is listed like the others and the signal carries the -1
    // unchanged.
    manager.addQueueEntry("FirmwareUpload_1_9", -1, "FirmwareUpload", "Galvo");
    manager.addQueueEntry("Lid_2_0", 7, "Lid", "Bench laser");
    EXPECT_EQ(ids(manager), (QStringList{"Coaster_1_5", "FirmwareUpload_1_9", "Lid_2_0"}));
    ASSERT_EQ(created.size(), 3);
    EXPECT_EQ(created[0][0].toInt(), 12);
    EXPECT_EQ(created[1][0].toInt(), -1);
    EXPECT_EQ(counted.size(), 3);

    EXPECT_EQ(cell(manager, 0, "JobID").toInt(), 12);
    EXPECT_EQ(cell(manager, 0, "Name").toString(), "Coaster");
    EXPECT_EQ(cell(manager, 0, "MachineName").toString(), "Bench laser");
    EXPECT_EQ(cell(manager, 0, "Progress").toDouble(), 0.0);
    EXPECT_EQ(cell(manager, 0, "Message").toString(), "Waiting for other queued items.");
    EXPECT_FALSE(cell(manager, 0, "ShowCancelButton").toBool());
    EXPECT_EQ(cell(manager, 0, "Finished").toInt(), 0);

    // A second request under a listed id changes nothing.
    manager.updatePrintQueueProgress("Lid_2_0", 0.5);
    // The progress was set to 0.5 first so that a replaced or reset row would be noticed: it would
    // show 0 again, or the name "Other".
    manager.addPrintQueueItem("Lid_2_0", 99, "Other", "Other");
    EXPECT_EQ(manager.printQueueModelCount(), 3);
    // The refused duplicate is not announced either, so the count stays at the three rows added
    // above.
    EXPECT_EQ(created.size(), 3);
    EXPECT_EQ(cell(manager, 2, "Name").toString(), "Lid");
    EXPECT_EQ(cell(manager, 2, "Progress").toDouble(), 0.5);

    // The lookup gives the row's position together with the row itself, and the pointer is
    // asserted before it is used.
    const auto [index, row] = manager.getQueueListItem("FirmwareUpload_1_9");
    EXPECT_EQ(index, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->get("MachineName").toString(), "Galvo");
    // This id is only the beginning of a listed one, so the lookup has to compare whole ids. No
    // match gives -1 and a null row.
    const auto missing = manager.getQueueListItem("FirmwareUpload_1");
    EXPECT_EQ(missing.first, -1);
    EXPECT_FALSE(missing.second);
}

TEST(PrintQueueModel, UpdatesReachTheirRowAndAnnounceIt)
{
    PrintingManager manager;
    manager.addQueueEntry("A_1_1", 1, "A", "M");
    manager.addQueueEntry("B_1_2", 2, "B", "M");
    QSignalSpy changed(manager.printQueueModel(), &QAbstractItemModel::dataChanged);
    manager.showCancelButton("B_1_2");
    EXPECT_TRUE(cell(manager, 1, "ShowCancelButton").toBool());
    manager.updatePrintQueueMessage("B_1_2", "Processing page 1 of 2");
    manager.updatePrintQueueProgress("B_1_2", 0.25);
    manager.hideCancelButton("B_1_2");
    EXPECT_EQ(cell(manager, 1, "Message").toString(), "Processing page 1 of 2");
    EXPECT_DOUBLE_EQ(cell(manager, 1, "Progress").toDouble(), 0.25);
    EXPECT_FALSE(cell(manager, 1, "ShowCancelButton").toBool());
    // One change is announced for each of the four calls: show, message, progress and hide.
    ASSERT_EQ(changed.size(), 4);
    for (const auto &change : changed)
        EXPECT_EQ(change[0].toModelIndex().row(), 1);
    // The other row is untouched.
    EXPECT_EQ(cell(manager, 0, "Message").toString(), "Waiting for other queued items.");
    EXPECT_FALSE(cell(manager, 0, "ShowCancelButton").toBool());
}

TEST(PrintQueueModel, UpdatesForUnknownIdsAreLoggedAndChangeNothing)
{
    PrintingManager manager;
    manager.addQueueEntry("Tag_5_5", 3, "Tag", "M");
    QSignalSpy changed(manager.printQueueModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    LogCapture log;
    // The ids used here are near misses of "Tag_5_5": cut short, one digit longer, in other letter
    // case, and the bare name. Matching by prefix or without regard to case would hit the row.
    manager.updatePrintQueueMessage("Tag_5", "x");
    manager.updatePrintQueueProgress("Tag_5_55", 1.0);
    manager.showCancelButton("tag_5_5");
    manager.removePrintQueueItem("Tag");
    EXPECT_EQ(log.count("Unable to update print queue item:"), 3);
    EXPECT_EQ(log.count("Unable to remove print queue item:"), 1);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(cell(manager, 0, "Message").toString(), "Waiting for other queued items.");
    EXPECT_EQ(manager.printQueueModelCount(), 1);
}

TEST(PrintQueueModel, AFinishedRowIsDimmedAtOnceAndRemovedThreeSecondsLater)
{
    PrintingManager manager;
    manager.addQueueEntry("First_1_1", 41, "First", "M");
    manager.addQueueEntry("Second_1_2", 42, "Second", "M");
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    QSignalSpy counted(&manager, &PrintingManager::signal_printQueueModelCountChanged);
    QElapsedTimer clock;
    // The clock starts before the removal is requested, so the time measured includes the whole
    // delay. With a linger of 3000 ms the lower bound checked below is 2000 ms.
    clock.start();
    manager.removePrintQueueItem("First_1_1");
    ASSERT_EQ(finished.size(), 1);
    // The signal carries the job id given when the row was added, not the print id used to finish
    // it.
    EXPECT_EQ(finished[0][0].toInt(), 41);
    EXPECT_EQ(cell(manager, 0, "Finished").toInt(), 1);
    EXPECT_EQ(manager.printQueueModelCount(), 2);

    // Updates still reach the dimmed row until it goes.
    manager.updatePrintQueueMessage("First_1_1", "Finished sending print file.");
    EXPECT_EQ(cell(manager, 0, "Message").toString(), "Finished sending print file.");

    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 1, 10000);
    // (A timer this long may fire up to 5% early.)
    EXPECT_GE(clock.elapsed(), PrintingManager::kFinishedRowLingerMs * 2 / 3);
    EXPECT_EQ(ids(manager), QStringList{"Second_1_2"});
    // The spy was connected after both rows were added, so the single change is the removal;
    // dimming the row does not change the count.
    EXPECT_EQ(counted.size(), 1);

    LogCapture log;
    manager.updatePrintQueueProgress("First_1_1", 1.0);
    // Once the row has gone, its id is treated like one that was never listed.
    EXPECT_EQ(log.count("Unable to update print queue item:"), 1);
}

TEST(PrintQueueModel, ASecondFinishWithinTheDelayRemovesTheRowOnce)
{
    PrintingManager manager;
    manager.addQueueEntry("Twice_1_1", 5, "Twice", "M");
    manager.addQueueEntry("Kept_1_2", 6, "Kept", "M");
    QSignalSpy finished(&manager, &PrintingManager::printJobFinished);
    LogCapture log;
    manager.removePrintQueueItem("Twice_1_1");
    manager.removePrintQueueItem("Twice_1_1");
    // Finishing is announced on each call, even for a row already dimmed, so a receiver of this
    // signal can get the same job twice.
    EXPECT_EQ(finished.size(), 2);
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 1, 10000);
    // The second timer finds no row and leaves the other one alone.
    ASSERT_EVENTUALLY(log.contains("No item with id found"), 10000);
    EXPECT_EQ(ids(manager), QStringList{"Kept_1_2"});
}

TEST(PrintQueueModel, TheOpenMessageStaysWithItsRowWhenAnotherGoes)
{
    PrintingManager manager;
    QmlModel *model = manager.printQueueModel();
    for (const char *id : {"A_1_1", "B_1_2", "C_1_3"})
        manager.addQueueEntry(id, 1, id, "M");
    // The selection is made by row number, so it has to be adjusted when a row above it goes.
    model->selectItem(2); // C's message is open
    manager.removePrintQueueItem("A_1_1");
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 2, 10000);
    // With row 0 removed, C moves from row 2 to row 1 and the current index follows it. Left at 2,
    // it would point past the end of the two remaining rows.
    EXPECT_EQ(model->currentIndex(), 1);
    EXPECT_EQ(cell(manager, model->currentIndex(), "ID").toString(), "C_1_3");
    // The row whose message is open goes: no message is open.
    manager.removePrintQueueItem("C_1_3");
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 1, 10000);
    // The selection is cleared and does not pass to B, which is still listed at row 0.
    EXPECT_EQ(model->currentIndex(), -1);
}

TEST(PrintQueueModel, AManagerGoneBeforeItsRemovalTimerLeavesNothingBehind)
{
    {
        // The inner scope destroys the manager while the removal it has just scheduled is still
        // pending.
        PrintingManager manager;
        manager.addQueueEntry("Short_1_1", 1, "Short", "M");
        manager.removePrintQueueItem("Short_1_1");
    }
    // The event loop runs until 200 ms past the delay, so a timer that had outlived the manager
    // would fire during this wait.
    QTest::qWait(PrintingManager::kFinishedRowLingerMs + 200);
    SUCCEED();
}

TEST(PrintQueueModel, QmlSeesTheRowsAndTheManager)
{
    PrintingManager manager;
    // Declared after the manager, the engine is destroyed before it, so the objects its context
    // refers to outlive the context.
    QQmlEngine engine;
    manager.setQmlEngine(&engine);
    QQmlContext *context = engine.rootContext();
    EXPECT_EQ(context->contextProperty("printqueue").value<QObject *>(), manager.printQueueModel());
    EXPECT_EQ(context->contextProperty("printmanager").value<QObject *>(), &manager);
    manager.addQueueEntry("Q_1_1", 9, "Q", "M");
    // The property is read after the row was added, so it has to reflect rows that arrive once the
    // engine is set.
    const QVariantList rows = context->contextProperty("printqueue_data").toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value<QmlStructure *>()->get("Name").toString(), "Q");
}
