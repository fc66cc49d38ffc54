/*
 * Asks one vector process for its time estimate, waits while the work runs on a thread pool and
 * reads back the stored seconds. The waiting thread keeps handling events, so results queued to it
 * can arrive.
 */
#include "common/database/processes/qmlstructureprocess.h"
#include "common/database/processes/registrationcenters.h"
#include "common/printing/pipelinehooks.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "printingtestutil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QThread>

#include <gtest/gtest.h>

using namespace PrintingTest;

namespace {
// Polls done for up to 30 seconds. The short sleep keeps the loop from spinning when there are no
// events to handle.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
} // namespace

// The job database's background estimate of a process runs the pipeline and
// stores real seconds, for the drawing as it was when the estimate was asked.
TEST(PipelineHooks, ProcessEstimatesAreRealNumbers)
{
    PipelineHooks::install();
    auto pool = std::make_shared<QThreadPool>();
    auto doc = document(2);
    QPainterPath square;
    square.addRect(10, 10, 60, 60);
    auto *node = new PathNode(square, false, doc->page(0));
    Nodes::setPen(node, QPen(Qt::black, 1));
    QList<EntryColumn> columns{EntryColumn("processType", "TEXT", "2"), EntryColumn("passes", "TEXT", "1"),
                               EntryColumn("vectorSpeed", "TEXT", "20"), EntryColumn("timeEstimation", "TEXT", "")};
    // deleteLater() leaves the deletion to the event loop, so letting go of the last pointer never
    // destroys the process in the middle of one of its own calls.
    auto process = std::shared_ptr<QmlStructureProcess>(new QmlStructureProcess(pool, EntryStructure(columns)),
                                                        [](QmlStructureProcess *p) { p->deleteLater(); });
    process->addSvgNode(0, node);
    const QList<std::shared_ptr<QmlStructure>> rows{process};
    const auto type = Machine::SORVEK_VANTA_32;
    // Nothing is stored yet, so the call returns -1 at once. The 3 passed here is what the result
    // is looked up under later.
    EXPECT_EQ(process->getTimeEstimation(doc, {}, rows, 3, type, QSizeF(32, 20), {}, {}, false, false, 0), -1);
    // The editor goes on changing the drawing meanwhile.
    node->setPath(QPainterPath());
    ASSERT_TRUE(waitFor([&] { return process->hasValidTimeEstimation(0, 3); }));
    const double seconds = process->getStoredTimeEstimation(0, 3);
    // The path has been emptied by now; more than a second can only come from the square.
    EXPECT_GT(seconds, 1.0);
    pool->waitForDone(10000);

    const auto centres = RegistrationCenters::compute(doc, 0, {});
    EXPECT_TRUE(centres.empty());
}
