// Both programs at one job on the operator's road: the job manager of this
// process has a job open in its job edit dialog while the dashboard writes
// the job database and tells the job manager, which reads its job list again
// under the open dialog. What the operator then saves or prints is the open
// job's, or the operator is told why it is not. These steps run after the
// edit steps and before the print bursts.
#include "roadshared.h"
#include "roadsteps.h"

#include "common/database/config.h"
#include "common/dialogtypes.h"
#include "common/qmlmodels/listmanager.h"
#include "common/qmlmodels/qmljobmodel.h"
#include "common/sorttypes.h"
#include "common/gui/ui_overrides/zquickview.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/eventually.h"
#include "tests/support/keysinwindow.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace RoadSteps;
using RoadShared::sql;

namespace {

#define ASSERT_TWO_PROGRAMS_ROAD_READY()                                                                            \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

// The job's name typed into the dialog's Name field.
bool typeTheName(JobManagerOperator &op, const OpenedEditor &e, const QString &name)
{
    QQuickItem *row = findItem(e.dialog, QStringLiteral("nameField"));
    QQuickItem *field = row ? row->property("field").value<QQuickItem *>() : nullptr;
    if (!field)
        return false;
    op.d.click(field);
    if (!QTest::qWaitFor([&] { return field->hasActiveFocus(); }, 5000))
        return false;
    KeysInWindow::keyClick(op.window->view(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : name)
        KeysInWindow::keyClick(op.window->view(), c.toLatin1());
    return row->property("text").toString() == name;
}

} // namespace

// The job list sorted by print date, the job edit dialog kept open after a
// save and a print: the dashboard records the print once the machine has the
// job and tells the job manager, whose list is read again under the dialog.
// The name the operator then types and saves is stored in the job, with its
// drawing as saved, and no job is added. (The list read again put a blank
// row in place of the dialog's job: the save stored nothing, or added a job
// without its drawing.)
TEST(TwoProgramsRoad, AnEditSavedAfterTheListWasReadAgainUnderTheDialogIsStoredInItsJob)
{
    ASSERT_TWO_PROGRAMS_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("relisted.ps"), QStringLiteral("relisted"), job, &jobId));

    Config &config = Config::inst();
    QmlJobModel *list = ListManager::inst()->jobsModel();
    ASSERT_TRUE(list);
    const bool closeAfterSave = config.autoCloseAfterSaveJM(), closeAfterPrint = config.autoCloseAfterPrintJM();
    const int sort = list->sortType();
    const auto restore = qScopeGuard([&] {
        config.setAutoCloseAfterSaveJM(closeAfterSave);
        config.setAutoCloseAfterPrintJM(closeAfterPrint);
        list->setSortTypeInt(sort);
    });
    ASSERT_TRUE(config.setAutoCloseAfterSaveJM(false) && config.setAutoCloseAfterPrintJM(false));
    // Printed an hour ago: listed among the jobs printed today.
    sql(QStringLiteral("UPDATE Jobs SET Printed = strftime('%s', 'now') - 3600 WHERE ID = %1").arg(jobId));
    list->setSortTypeInt(int(SortTypes::Sort_Types::SortPrint));
    const QString jobs = sql(QStringLiteral("SELECT group_concat(ID) FROM Jobs"));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    QQuickItem *save = op.d.areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(save);
    op.d.click(save);
    ASSERT_EVENTUALLY(!sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame, 1.0), 10000)
        << "the move was not saved";
    const QByteArray moved = savedDrawing(jobId);

    QSignalSpy readAgain(list, &QAbstractItemModel::rowsRemoved);
    const size_t sent = RoadShared::received().size();
    const int logged = RoadShared::dashboardOutput().size();
    ASSERT_TRUE(clickQuickPrint(op, editor));
    ASSERT_EQ(printOf(job.stored.name, sent, logged).size(), 1u) << "the print did not arrive";
    ASSERT_EVENTUALLY(readAgain.count() > 0, 30000) << "the job list was not read again";
    ASSERT_NE(op.d.shownType(false), DialogTypes::DialogNone) << "the dialog closed on Quick Print";

    // Renamed in the dialog and saved.
    const QString name = QStringLiteral("Relisted lid");
    ASSERT_TRUE(typeTheName(op, editor, name));
    op.d.click(save);
    ASSERT_EVENTUALLY(sql(QStringLiteral("SELECT Name FROM Jobs WHERE ID = %1").arg(jobId)) == name, 10000)
        << "the new name was not stored in the job; jobs now: "
        << sql(QStringLiteral("SELECT ID || ' ' || quote(Name) || ' ' || quote(JobDataID) FROM Jobs")).toStdString();
    EXPECT_EQ(sql(QStringLiteral("SELECT group_concat(ID) FROM Jobs")), jobs) << "a job was added";
    EXPECT_EQ(savedDrawing(jobId), moved) << "the job's drawing changed";
    op.d.closeAll();
}
