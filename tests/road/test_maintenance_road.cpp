// The dashboard's database maintenance while work is in flight in the job
// manager: before it backs up, compresses or restores the job database the
// dashboard ends the job manager with SIGTERM. This process is the job
// manager; the end request reaches it as the dashboard sends it, with a job
// open in its job edit dialog through the dialog frame and moved there.
#include "roadshared.h"
#include "roadsteps.h"

#include "common/messages/messagedialog.h"
#include "common/utilities/common/terminationsignals.h"
#include "job-manager/jobmanagerapplication.h"
#include "job-manager/mainwindowjm.h"

#include "tests/support/childprocess.h"
#include "tests/support/dialogframedriver.h"
#include "tests/support/logcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using namespace RoadSteps;

namespace {

#define ASSERT_MAINTENANCE_ROAD_READY()                                                                             \
    ASSERT_TRUE(RoadShared::setupError().isEmpty()) << RoadShared::setupError().toStdString();                     \
    ASSERT_EQ(RoadShared::dashboard().state(), QProcess::Running)                                                  \
        << "the dashboard ended: " << RoadShared::dashboardOutput().right(3000).toStdString()

struct EndCase {
    const char *name;
    bool moved;                              // the drawing moved in the editor, unsaved
    QDialogButtonBox::StandardButton answer; // to "Unsaved Changes"
    bool ends;                               // the job manager's event loop ends
    bool stored;                             // the move is stored
};

class JobManagerEndRequest : public ::testing::TestWithParam<EndCase>
{
};

} // namespace

// An end request with an unsaved edit in the job edit dialog asks the
// "Unsaved Changes" question as the dialog's own close does: Save stores the
// edit and then ends, Discard ends without it, Cancel keeps the job manager
// running with the edit open. Without unsaved changes it ends at once and
// asks nothing. (The end request left the event loop at once: the edit was
// dropped without a word.)
TEST_P(JobManagerEndRequest, AnUnsavedEditIsAskedAboutBeforeTheJobManagerEnds)
{
    ASSERT_MAINTENANCE_ROAD_READY();
    const EndCase &c = GetParam();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(libraryJobOfTheDrawing(QStringLiteral("endrequest-%1.ps").arg(QLatin1String(c.name)),
                                                   QStringLiteral("endrequest"), job, &jobId));

    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    if (c.moved) {
        QRectF before;
        ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));
    }
    ASSERT_TRUE(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame, 1.0));

    // SIGTERM to this process, answered as the job manager's main answers it.
    auto *app = qobject_cast<JobManagerApplication *>(QCoreApplication::instance());
    ASSERT_TRUE(app);
    TerminationSignals termination;
    ASSERT_TRUE(termination.installed());
    app->watchEndRequests(termination);
    LogCapture log;
    MessageDialog::setAutoAnswer(true, c.answer);
    QTimer::singleShot(0, [] { ::kill(::getpid(), SIGTERM); });
    // A job manager that stays is left once it has said so; one that neither
    // ends nor stays, after a long while.
    QTimer watch;
    QElapsedTimer running;
    running.start();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (log.contains(QStringLiteral("The job manager keeps running")))
            QCoreApplication::exit(7);
        else if (running.elapsed() > 120000)
            QCoreApplication::exit(9);
    });
    watch.start(20);
    const int code = app->exec();
    MessageDialog::setAutoAnswer(true);

    const QStringList questions =
        log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved"));
    EXPECT_EQ(questions.size(), c.moved ? 1 : 0) << log.lines().join('\n').toStdString();
    EXPECT_EQ(code, c.ends ? 0 : 7);
    EXPECT_EQ(!sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame, 1.0), c.stored)
        << "stored frame " << inches(drawingBounds(savedDrawing(jobId), job.stroked));
    if (!c.ends) {
        // Still open with the edit, which is still unsaved.
        EXPECT_NE(op.d.shownType(false), 0);
        QVariant unsaved;
        ASSERT_TRUE(QMetaObject::invokeMethod(editor.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)));
        EXPECT_TRUE(unsaved.toBool());
    }
    // Left without asking again.
    editor.dialog->setProperty("closingDecided", true);
    op.d.closeAll();
}

INSTANTIATE_TEST_SUITE_P(
    MaintenanceRoad, JobManagerEndRequest,
    ::testing::Values(EndCase{"NothingUnsaved", false, QDialogButtonBox::NoButton, true, false},
                      EndCase{"KeptEditing", true, QDialogButtonBox::Cancel, false, false},
                      EndCase{"Discarded", true, QDialogButtonBox::Discard, true, false},
                      EndCase{"Saved", true, QDialogButtonBox::Save, true, true}),
    [](const ::testing::TestParamInfo<EndCase> &info) { return std::string(info.param.name); });

// The window's own close asks the same question: Cancel keeps the window
// open with the edit. (The close was taken at once and the edit dropped.)
TEST(MaintenanceRoad, ClosingTheWindowWithAnUnsavedEditAsksAndCancelKeepsItOpen)
{
    ASSERT_MAINTENANCE_ROAD_READY();
    DrawnJob job;
    int jobId = 0;
    ASSERT_NO_FATAL_FAILURE(
        libraryJobOfTheDrawing(QStringLiteral("windowclose.ps"), QStringLiteral("windowclose"), job, &jobId));
    JobManagerOperator op;
    OpenedEditor editor;
    ASSERT_TRUE(openTheEditor(op, jobId, editor));
    QRectF before;
    ASSERT_TRUE(moveAllAcross(op, editor, 5.5, &before));

    LogCapture log;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Cancel);
    const bool closed = op.window->close();
    MessageDialog::setAutoAnswer(true);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(op.window->isVisible());
    EXPECT_EQ(log.lines().filter(QStringLiteral("Message answered automatically:")).filter(QStringLiteral("not been saved")).size(),
              1);
    QVariant unsaved;
    ASSERT_TRUE(QMetaObject::invokeMethod(editor.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved)));
    EXPECT_TRUE(unsaved.toBool());
    EXPECT_TRUE(sameRect(drawingBounds(savedDrawing(jobId), job.stroked), job.frame, 1.0));
    editor.dialog->setProperty("closingDecided", true);
    op.d.closeAll();
}
