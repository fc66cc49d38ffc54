// A print cancelled from its print-queue row while one of its long steps
// runs (the travel order of a hatch of many passes, of a cut of many paths),
// printed the way the dashboard prints (generated on the job queue thread,
// sent over raw TCP to a listener of the test): the step gives up at once
// instead of running on for minutes, the print is not sent and its row says
// it was aborted, and the print queued behind it arrives whole.
#include "dashboard/print-generation/datatransmitter.h"
#include "dashboard/print-generation/printingmanager.h"

#include "common/database/database_table.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/qmlmodels/qmlmodel.h"

#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"
#include "tests/support/listedmachine.h"
#include "tests/support/logcapture.h"
#include "tests/support/rawlistener.h"
#include "tests/support/tablerows.h"
#include "tests/support/transmittertiming.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr Machine::MachineType kGalvo = Machine::SORVEK_GALVO_K700;

int galvo()
{
    static const int id = addListedMachine({QStringLiteral("Galvo"), kGalvo, QStringLiteral("127.0.0.1"),
                                            QStringLiteral("Fiber"), QStringLiteral("30*JPT")});
    return id;
}

int storeJob(const QString &name, const QString &svg, const QString &processes)
{
    const std::shared_ptr<Machine> machine = Machines::inst().machineFromId(galvo());
    if (!machine)
        return -1;
    const int data = addRow(QStringLiteral("JobData"),
                            {{QStringLiteral("JobData"), svg.toUtf8()}, {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"), {{QStringLiteral("Name"), QString("")},
                                                             {QStringLiteral("ProcessSettings"), processes},
                                                             {QStringLiteral("GlobalSettings"), QString("")}});
    return addRow(QStringLiteral("Jobs"),
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(kGalvo)},
                   {QStringLiteral("TableSizeAtLastSave"),
                    Machines::getTableSizeStringForDatabase(machine->currentTableSize())},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), 0}});
}

QString svgOf(const QString &shapes)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"384\" height=\"384\" viewBox=\"0 0 384 384\">"
                          "<pageSet><page x=\"0\" y=\"0\">%1</page></pageSet></svg>")
        .arg(shapes);
}

QString processesOf(const QString &attributes, int shapes)
{
    QString objects;
    for (int i = 0; i < shapes; ++i)
        objects += QStringLiteral("<object id=\"r%1\"/>").arg(i);
    return QStringLiteral("<list><process %1><objects><processPage page=\"0\">%2</processPage></objects></process></list>")
        .arg(attributes, objects);
}

// A print whose one step takes minutes, and what is logged as it begins.
struct LongStep {
    const char *name;
    QString svg, processes;
    QString begins;
    QString givenUp;
};

// 400 filled squares hatched in 2000 passes: 800,000 hatch line paths in
// travel order, each pass of a shape as near as every other.
LongStep longHatchOrder()
{
    QString rects;
    for (int i = 0; i < 400; ++i)
        rects += QStringLiteral("<rect id=\"r%1\" x=\"%2\" y=\"%3\" width=\"6\" height=\"6\" fill=\"#000000\"/>")
                     .arg(i)
                     .arg(10 + (i % 20) * 12)
                     .arg(10 + (i / 20) * 12);
    const QString hatch = QStringLiteral("<list><hatch name=\"s\" style=\"2\" spacing=\"0.02\" angle=\"0\" passes=\"2000\"/></list>");
    return {"HatchOrderOfManyPasses", svgOf(rects),
            processesOf(QStringLiteral("processName=\"H\" processType=\"4\" laserType=\"1\" optimizeHatching=\"1\" isolateHatchShapes=\"1\" hatches=\"")
                            + hatch.toHtmlEscaped() + QStringLiteral("\""),
                        400),
            QStringLiteral("Ordering hatch lines"), QStringLiteral("Hatch ordering given up")};
}

// 2000 squares cut 100 times, their travel sorted: 200,000 paths ordered
// nearest end first (`sort` 2; the squares on one spot, every end as near
// as every other), or inside out (1: each path's containers found among all
// the others first).
LongStep longSort(int sort)
{
    QString rects;
    for (int i = 0; i < 2000; ++i)
        rects += QStringLiteral("<rect id=\"r%1\" x=\"%2\" y=\"%3\" width=\"4\" height=\"4\" fill=\"none\" "
                                "stroke=\"#000000\" stroke-width=\"1\"/>")
                     .arg(i)
                     .arg(sort == 2 ? 40 : 8 + (i % 50) * 7)
                     .arg(sort == 2 ? 40 : 8 + (i / 50) * 7);
    return {sort == 2 ? "NearestEndSortOfACut" : "InsideOutSortOfACut", svgOf(rects),
            processesOf(QStringLiteral("processName=\"V\" processType=\"2\" passes=\"100\" optimizeVectorPasses=\"1\" "
                                       "vectorSort=\"%1\" vectorSpeed=\"50\"")
                            .arg(sort),
                        2000),
            sort == 2 ? QStringLiteral("Sort Optimize") : QStringLiteral("Sort Inside Out"),
            QStringLiteral("Vector sorting given up")};
}

void PrintTo(const LongStep &step, std::ostream *os)
{
    *os << step.name;
}

class CancelWhileGenerating : public ::testing::TestWithParam<LongStep>
{
};

} // namespace

TEST_P(CancelWhileGenerating, TheStepGivesUpThePrintIsNotSentAndTheNextOneArrivesWhole)
{
    const LongStep &step = GetParam();
    RawListener listener;
    ASSERT_NE(listener.port, 0);
    sendPrintsToPort(listener.port);
    const int longJob = storeJob(QStringLiteral("Long step"), step.svg, step.processes);
    const QString next =
        QStringLiteral("<rect id=\"r0\" x=\"20\" y=\"20\" width=\"48\" height=\"24\" fill=\"none\" stroke=\"#000000\" "
                       "stroke-width=\"1\"/>");
    const int nextJob = storeJob(QStringLiteral("Next"), svgOf(next),
                                 processesOf(QStringLiteral("processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\""), 1));
    ASSERT_GT(longJob, 0);
    ASSERT_GT(nextJob, 0);

    LogCapture log;
    PrintingManager manager;
    QSignalSpy errors(&manager, &PrintingManager::signal_error);
    QmlModel *rows = manager.printQueueModel();
    manager.printJob(longJob, galvo());
    manager.printJob(nextJob, galvo());
    ASSERT_EVENTUALLY(log.contains(step.begins), 180000) << log.lines().join('\n').right(3000).toStdString();
    QString longRow;
    for (int r = 0; r < rows->rowCount() && longRow.isEmpty(); ++r)
        if (rows->dataAtIndex(r, "Name").toString() == QLatin1String("Long step"))
            longRow = rows->dataAtIndex(r, "ID").toString();
    ASSERT_FALSE(longRow.isEmpty());
    QStringList longMessages;
    QObject::connect(rows, &QAbstractItemModel::dataChanged, rows, [&](const QModelIndex &from, const QModelIndex &) {
        if (rows->dataAtIndex(from.row(), "ID").toString() == longRow)
            longMessages << rows->dataAtIndex(from.row(), "Message").toString();
    });
    manager.cancelPrintJob(longRow);

    // The step would run for many minutes more: the next print comes once
    // it has given up.
    ASSERT_EVENTUALLY(listener.received().size() >= 1u, 90000)
        << "the cancelled step ran on: " << log.lines().join('\n').right(3000).toStdString();
    ASSERT_EVENTUALLY(manager.printQueueModelCount() == 0, 30000);
    EXPECT_TRUE(log.contains(step.givenUp)) << log.lines().join('\n').right(3000).toStdString();
    QTest::qWait(1000); // a print arriving late would come now
    const auto received = listener.received();
    ASSERT_EQ(received.size(), 1u) << "the cancelled print was sent";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(received[0]));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL JOB NAME=Next$"))).size(), 1)
        << d.pjl.join('\n').toStdString();
    EXPECT_EQ(d.pjl.filter(QRegularExpression(QStringLiteral("^@PJL EOJ"))).size(), 1);
    ASSERT_FALSE(d.strokes.empty());
    // The rectangle, 0.5 x 0.25 inches, whole.
    QRectF cut;
    for (const QPolygonF &stroke : d.strokes)
        cut |= stroke.boundingRect();
    EXPECT_NEAR(cut.width() / cut.height(), 2.0, 0.05);
    EXPECT_EQ(longMessages.value(longMessages.size() - 1).toStdString(), "Job was aborted.")
        << longMessages.join(" | ").toStdString();
    // A cancel is no error of the print, and not the program's end.
    EXPECT_EQ(errors.count(), 0);
    EXPECT_FALSE(log.contains(QStringLiteral("Not sent, the program is ending")));
    DataTransmitter::setDefaultTiming(DataTransmitter::Timing());
}

INSTANTIATE_TEST_SUITE_P(Steps, CancelWhileGenerating,
                         ::testing::Values(longHatchOrder(), longSort(2), longSort(1)),
                         [](const ::testing::TestParamInfo<LongStep> &info) { return std::string(info.param.name); });
