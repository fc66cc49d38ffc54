#include "common/database/processes/qmlstructureprocess.h"
#include "common/printing/pipelinehooks.h"
#include "common/svg/graphics/pathnode.h"
#include "common/svg/nodes/nodebasics.h"
#include "common/svg/svgdoc.h"
#include "printingtestutil.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QThreadPool>

#include <atomic>

#include <gtest/gtest.h>

using namespace PrintingTest;

namespace {
std::atomic<bool> s_sortBegun{false};
QtMessageHandler s_previous = nullptr;

void noteSort(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QLatin1String("Sort Inside Out")))
        s_sortBegun = true;
    if (s_previous)
        s_previous(type, context, text);
}
} // namespace

// A cut of a great many parts sorted inside out takes one long step of the
// pipeline. Its estimate given up (the process goes: the job closes) while
// that sort runs ends inside the step: the pool thread is free again well
// before the sort would have ended.
TEST(ProcessEstimateStop, AnEstimateGivenUpInsideALongSortEndsThere)
{
    PipelineHooks::install();
    s_sortBegun = false;
    s_previous = qInstallMessageHandler(noteSort);
    auto pool = std::make_shared<QThreadPool>();
    pool->setMaxThreadCount(1);
    auto doc = document(20);
    QPainterPath parts;
    for (int row = 0; row < 400; ++row)
        for (int column = 0; column < 400; ++column)
            parts.addRect(2 + column * 3.5, 2 + row * 3.5, 2, 2);
    auto *node = new PathNode(parts, false, doc->page(0));
    Nodes::setPen(node, QPen(Qt::black, 1));
    QList<EntryColumn> columns{EntryColumn("processType", "TEXT", "2"), EntryColumn("passes", "TEXT", "1"),
                               EntryColumn("vectorSpeed", "TEXT", "20"), EntryColumn("vectorSort", "TEXT", "1"),
                               EntryColumn("timeEstimation", "TEXT", "")};
    auto process = std::make_shared<QmlStructureProcess>(pool, EntryStructure(columns));
    process->addSvgNode(0, node);
    QList<std::shared_ptr<QmlStructure>> rows{process};
    EXPECT_EQ(process->getTimeEstimation(doc, {}, rows, 3, Machine::SORVEK_VANTA_32, QSizeF(32, 20), {}, {}, false,
                                         false, 0),
              -1);
    // The copy of the drawing is taken; the sort begins on the pool thread.
    const auto begun = [] {
        for (int i = 0; i < 6000 && !s_sortBegun; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(20);
        }
        return bool(s_sortBegun);
    };
    ASSERT_TRUE(begun()) << "the sort never began";
    rows.clear();
    process.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pool->waitForDone(30000)) << "the sort ran on after the estimate was given up";
    qInstallMessageHandler(s_previous);
    pool->waitForDone();
    QCoreApplication::processEvents();
}
