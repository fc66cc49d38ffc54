// The run time that the job edit dialog of the real scene shows, as the
// operator changes what is on show: the page, the copies, the machine. What
// it shows is always what the job's stored estimates give for the state on
// show, the same the dialog gives when asked again.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/processes/processtimeestimate.h"
#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/ui_overrides/graphicsdisplay.h"
#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/printing/pagetimeestimate.h"
#include "common/printing/pipelinehooks.h"

#include <QSqlQuery>

#include <sys/resource.h>

#include <atomic>
#include <iostream>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;

// A small engraving on the first page and one of many more rows on the
// second: the pages take clearly different times.
QByteArray twoPages()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">"
           "<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect({1.0, 1.0, 0.5, 0.25}, "small") + "</page><page ignore=\"0\" x=\"0\" y=\"0\">"
           + rect({1.0, 1.0, 3.0, 3.0}, "large") + "</page></pageSet></svg>";
}

QString twoPagesProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"small\"/></processPage>"
        "<processPage page=\"1\"><object id=\"large\"/></processPage></objects></process></list>");
}

QObject *processModel(EditAndPrint &m)
{
    return m.dialog ? m.dialog->property("processModel").value<QObject *>() : nullptr;
}

int machineId(EditAndPrint &m)
{
    return m.dialog ? m.dialog->property("machineId").toInt() : -1;
}

// The job's stored estimate of that page on the dialog's machine, -1 while
// some process has none.
double stored(EditAndPrint &m, int page)
{
    double seconds = -1;
    QObject *model = processModel(m);
    if (model)
        QMetaObject::invokeMethod(model, "getTotalTimeEstimation", Q_RETURN_ARG(double, seconds), Q_ARG(int, page),
                                  Q_ARG(int, machineId(m)), Q_ARG(int, 1));
    return seconds;
}

QString shown(EditAndPrint &m)
{
    return m.dialog ? m.dialog->property("runTimeText").toString() : QString();
}

// The run time shown has settled on a value other than `before`, and is
// the one the dialog shows when it is asked again for the state on show.
void expectShownAsStateOnShow(EditAndPrint &m, const QString &before)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(m) != before && shown(m) != QLatin1String("..."); }, 20000))
        << "the run time shown stays " << shown(m).toStdString();
    const QString text = shown(m);
    QMetaObject::invokeMethod(m.dialog, "refreshRunTime");
    EXPECT_EQ(shown(m).toStdString(), text.toStdString()) << "what is shown is not the state on show";
}

// The processes of the job as stored in SQLite, with the job-wide settings
// the dialog prints it with, estimated afresh through the print pipeline for
// that page on the current machine: the sum of its processes, -1 when one
// cannot be estimated.
double estimatedAfresh(EditAndPrint &m, int page, const QString &processesXml)
{
    auto *display = qobject_cast<GraphicsDisplay *>(m.display);
    const std::shared_ptr<SvgDoc> doc = display && display->infoPointer() ? display->infoPointer()->svgDoc() : nullptr;
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    if (!doc || !machine)
        return -1;
    ProcessTimeEstimate::Request request;
    request.document = doc;
    // The job-wide settings as the print takes them: those stored, over the
    // defaults of the ones the job has none of.
    auto *job = qobject_cast<QmlJobModel *>(m.dialog ? m.dialog->property("model").value<QObject *>() : nullptr);
    if (!job)
        return -1;
    request.globalSettings = job->getGlobalSettings();
    // Settings the job leaves blank take the machine's defaults, as in the
    // dialog that prints it.
    request.processes = QmlStructureProcess::parseProcessXmlDataSharedPtrs(processesXml, doc, nullptr, false);
    for (const auto &process : request.processes)
        process->loadDefaultSettings(false);
    request.machineId = machine->id();
    request.machineType = static_cast<Machine::MachineType>(machine->type());
    request.tableSize = machine->currentTableSize();
    request.capabilities = machine->rpcCapabilities();
    request.forcedLaserType = machine->forcedLaserType();
    request.stitchVectors = !Config::inst().lineStitchDisabled();
    request.pageNumber = page;
    request.stop = std::make_shared<std::atomic<bool>>(false);
    double total = 0;
    for (int i = 0; i < int(request.processes.size()); ++i) {
        request.processIndex = i;
        std::unique_ptr<ProcessTimeEstimate> estimate = ProcessTimeEstimate::create(request);
        if (!estimate)
            return -1;
        while (!estimate->step()) {
        }
        total += estimate->seconds();
    }
    return total;
}

double estimatedAfresh(EditAndPrint &m, int page)
{
    QSqlQuery query(DBMain::inst().database());
    query.prepare(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name = ?"));
    query.addBindValue(m.name);
    if (!query.exec() || !query.next())
        return -1;
    return estimatedAfresh(m, page, query.value(0).toString());
}

// The same for the processes as the dialog holds them now, saved or not.
double estimatedAfreshAsShown(EditAndPrint &m, int page)
{
    auto *model = qobject_cast<QmlProcessModel *>(processModel(m));
    if (!model)
        return -1;
    std::vector<std::shared_ptr<QmlStructureProcess>> processes;
    for (const auto &row : model->items())
        if (auto process = std::dynamic_pointer_cast<QmlStructureProcess>(row))
            processes.push_back(process);
    return estimatedAfresh(m, page, QmlStructureProcess::exportProcessListXml(processes));
}

// The speed of the first process on the dialog's "Processes" tab, moved by
// the slider's arrow keys.
struct SpeedSlider
{
    QObject *control = nullptr;
    QQuickItem *slider = nullptr;

    void find(EditAndPrint &m)
    {
        m.dialog->setProperty("currentEditTab", 1);
        QQuickItem *processesPage = named("processesPage", m.dialog);
        ASSERT_TRUE(processesPage);
        QQuickItem *row = named("processListRow0", named("processList", processesPage));
        ASSERT_TRUE(row);
        ASSERT_EVENTUALLY(row->isVisible() && row->height() > 0, 5000);
        click(row);
        QQuickItem *speed = titled(named("currentProcessValues", processesPage), QStringLiteral("Speed"));
        ASSERT_TRUE(speed);
        control = speed->property("control").value<QObject *>();
        slider = named("slider", speed);
        ASSERT_TRUE(control && slider);
        ASSERT_EVENTUALLY(control->property("hasSetValue").toBool(), 5000);
    }
    double value() const { return control->property("value").toDouble(); }
    // Slid down or up to `to`, at most 100 presses; the value reached.
    double slide(Qt::Key arrow, double to)
    {
        slider->forceActiveFocus();
        for (int i = 0; i < 100 && (arrow == Qt::Key_Left ? value() > to : value() < to); ++i)
            QTest::keyClick(window().view(), arrow);
        return value();
    }
};

// The card of the job of that name in the main window's job list.
QQuickItem *cardOf(const QString &name)
{
    QQuickItem *found = nullptr;
    std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (!found && child->property("totalTime").isValid() && child->property("name").toString() == name)
                found = child;
            search(child);
        }
    };
    search(view()->contentItem());
    return found;
}

// Many small parts that no process prints: the save takes a while to write
// them out, while the estimate of the engraving alone comes in meanwhile.
QByteArray partsNoProcessPrints()
{
    QByteArray out;
    for (int i = 0; i < 2000; ++i)
        out += rect({5.0 + (i % 100) * 0.04, 5.0 + (i / 100) * 0.01, 0.02, 0.005}, "", "fill=\"#ff0000\"");
    return out;
}

// Two small engravings, "right" below and to the right of "left", and a cut
// away from them; a process for each kind.
QByteArray engravingAndCut()
{
    return page(rect({1.0, 1.0, 0.5, 0.5}, "left") + rect({3.0, 2.0, 0.5, 0.5}, "right")
                + rect({5.0, 5.0, 1.0, 1.0}, "cut", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\""));
}

QString engravingAndCutProcesses()
{
    return QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"40\">"
        "<objects><processPage page=\"0\"><object id=\"left\"/><object id=\"right\"/></processPage></objects>"
        "</process><process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\"><objects>"
        "<processPage page=\"0\"><object id=\"cut\"/></processPage></objects></process></list>");
}

// Every time estimate the program makes counted as it is made, each made
// by the print pipeline as usual; the pipeline's own again at the end.
struct CountedEstimates
{
    std::shared_ptr<std::atomic<int>> made = std::make_shared<std::atomic<int>>(0);
    CountedEstimates()
    {
        ProcessTimeEstimate::setFactory([made = made](const ProcessTimeEstimate::Request &request) {
            ++*made;
            return std::unique_ptr<ProcessTimeEstimate>(std::make_unique<PageTimeEstimate>(request));
        });
    }
    ~CountedEstimates() { PipelineHooks::install(); }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

// Bursts of arrow key presses in the dialog of a job of an engraving and a
// cut: a part nudged in the preview, and the engraving's speed slid on the
// "Processes" tab. Each burst is estimated once the keys stop, a handful of
// estimates in all (before, every press started an estimate of every
// process, each given up at the next press, and the window and a print
// waited behind them). The run time then kept and shown is that of the job
// as the keys left it, estimated afresh.
TEST_F(EditThenPrint, KeyBurstsAreEstimatedOnceTheKeysStop)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Bursts of keys"), engravingAndCut(), engravingAndCutProcesses()));
    ASSERT_TRUE(m.dialog->property("showRunTime").toBool()) << "the scene's machine shows no run time";
    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && shown(m) != QLatin1String("..."), 60000);
    double before = stored(m, 0);

    // The presses made; then what is estimated once they stop.
    const auto burst = [&](const char *what, const std::function<void()> &presses) {
        SCOPED_TRACE(what);
        CountedEstimates counted;
        const double cpu = cpuSeconds();
        presses();
        const int duringThePresses = *counted.made;
        ASSERT_EVENTUALLY(stored(m, 0) >= 0 && shown(m) != QLatin1String("..."), 60000);
        std::cout << "[ estimates ] " << what << ": " << *counted.made << " made (" << duringThePresses
                  << " during the presses), " << cpuSeconds() - cpu << " s of CPU" << std::endl;
        // One of each of the two processes once the keys stopped; a slow
        // machine may see a pause in the burst.
        EXPECT_LE(*counted.made, 6) << "estimates made for the burst";
        const double fresh = estimatedAfreshAsShown(m, 0);
        ASSERT_GT(fresh, 0);
        EXPECT_GT(std::abs(fresh - before), 0.5) << "the burst did not change the run time";
        EXPECT_NEAR(stored(m, 0), fresh, 1e-5 * fresh) << "the run time kept is not that of the job on show";
        const QString text = shown(m);
        QMetaObject::invokeMethod(m.dialog, "refreshRunTime");
        EXPECT_EQ(shown(m).toStdString(), text.toStdString()) << "what is shown is not the state on show";
        before = fresh;
    };
    burst("a part nudged by 80 presses", [&] {
        ASSERT_NO_FATAL_FAILURE(m.choose({3.25, 2.25}));
        const QRectF framed = m.info->property("selectionRectInInches").toRectF();
        const QPointF by = m.nudge(Qt::Key_Up, 80);
        ASSERT_EVENTUALLY(
            QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), framed.topLeft() + by).length()
                < 0.02,
            5000)
            << "the part did not move";
    });
    ASSERT_FALSE(HasFatalFailure());
    SpeedSlider speed;
    ASSERT_NO_FATAL_FAILURE(speed.find(m));
    burst("the engraving's speed slid down", [&] { ASSERT_LE(speed.slide(Qt::Key_Left, 10), 10); });
}

// The speed of the engraving lowered and the job saved at once, the dialog
// left open, its estimate still running: once the estimate is in, the card
// of the job in the list shows the run time of the job as saved, also when
// the list is read again from the database (before, the save stored the job
// without an estimate, and the card showed "Not Calculated" for good; so it
// did when the estimate came in while the save was still writing the
// drawing). An edit not saved leaves the card and the stored job as they
// were.
TEST_F(EditThenPrint, TheCardOfAJobSavedWhileItWasEstimatedShowsItsRunTime)
{
    EditAndPrint m;
    const QByteArray drawing = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9.5in\" height=\"9in\" "
                               "viewBox=\"0 0 684 648\">"
                               + rect({1.0, 1.0, 3.0, 3.0}, "large") + partsNoProcessPrints() + "</svg>";
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Card after a save"), drawing,
                                   QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" "
                                                  "rasterSpeed=\"50\" rasterPower=\"40\"><objects><processPage "
                                                  "page=\"0\"><object id=\"large\"/></processPage></objects>"
                                                  "</process></list>")));
    ASSERT_EVENTUALLY(stored(m, 0) >= 0, 60000);
    const double before = stored(m, 0);

    SpeedSlider speed;
    ASSERT_NO_FATAL_FAILURE(speed.find(m));
    ASSERT_LE(speed.slide(Qt::Key_Left, 5), 5);
    m.dialog->setProperty("currentEditTab", 0);
    ASSERT_NO_FATAL_FAILURE(m.save(false));

    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && shown(m) != QLatin1String("..."), 60000);
    const double fresh = estimatedAfresh(m, 0);
    ASSERT_GT(fresh, before + 1) << "the slower engraving takes no more time";
    EXPECT_NEAR(stored(m, 0), fresh, 0.5) << "the dialog's estimate";
    QQuickItem *card = nullptr;
    ASSERT_EVENTUALLY((card = cardOf(m.name)) != nullptr, 10000) << "the job has no card";
    const auto cardShows = [&](double seconds) {
        return QTest::qWaitFor(
            [&] { return (card = cardOf(m.name)) && std::abs(card->property("totalTime").toDouble() - seconds) < 0.5; },
            20000);
    };
    EXPECT_TRUE(cardShows(fresh)) << "the card shows " << (card ? card->property("totalTime").toDouble() : -2)
                                  << " s, the job as saved takes " << fresh << " s (before the edit " << before << " s)";
    QVariant unsaved;
    QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, unsaved));
    EXPECT_FALSE(unsaved.toBool()) << "the estimates kept count as a change";

    // An edit that is not saved: the dialog estimates it, the stored job and
    // its card stay as saved.
    m.dialog->setProperty("currentEditTab", 1);
    ASSERT_GE(speed.slide(Qt::Key_Right, 60), 60);
    m.dialog->setProperty("currentEditTab", 0);
    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && std::abs(stored(m, 0) - fresh) > 1, 60000);
    EXPECT_NEAR(estimatedAfresh(m, 0), fresh, 0.5) << "the unsaved edit was stored";
    EXPECT_TRUE(cardShows(fresh)) << "the card shows the unsaved edit";

    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    EXPECT_TRUE(cardShows(fresh)) << "the list read again shows " << (card ? card->property("totalTime").toDouble() : -2)
                                  << " s";
}

// A job of two pages estimated, then the second page shown, the copies typed
// on the "Advanced" page and another machine of the newer platform chosen:
// the run time shown follows each change (before, the copies left the time
// of one copy shown, and the other machine showed "..." for good: nothing
// estimated the job for it).
TEST_F(EditThenPrint, TheRunTimeShownFollowsThePageTheCopiesAndTheMachine)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Run time shown"), twoPages(), twoPagesProcesses()));
    ASSERT_TRUE(m.dialog->property("showRunTime").toBool()) << "the scene's machine shows no run time";
    // Both pages are estimated when the drawing loads.
    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && stored(m, 1) >= 0, 60000);
    ASSERT_GT(stored(m, 1), stored(m, 0) + 5) << "the pages do not differ enough";
    ASSERT_EVENTUALLY(shown(m) != QLatin1String("..."), 20000);
    const QString firstPage = shown(m);

    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    ASSERT_NO_FATAL_FAILURE(expectShownAsStateOnShow(m, firstPage));
    const QString secondPage = shown(m);

    QQuickItem *advanced = advancedPage(m);
    ASSERT_TRUE(advanced);
    typeInto(advanced, "copiesRow", QStringLiteral("3"));
    ASSERT_EQ(advanced->property("copies").toString().toStdString(), "3");
    ASSERT_NO_FATAL_FAILURE(expectShownAsStateOnShow(m, secondPage));
    const QString threeCopies = shown(m);

    // Another machine of the newer platform, chosen in the main window.
    addRow(DBMain::inst().machineTable(), {{"Name", "Second bench"},
                                           {"Type", int(Machine::SORVEK_VANTA_24)},
                                           {"CameraEnabled", 0},
                                           {"IPAddress", "127.0.0.1"},
                                           {"LaserType", Machine::writePairList({{"CO2", "30"}})}});
    window().updateMachineList();
    const int first = machineId(m);
    int other = -1;
    const QList<std::shared_ptr<Machine>> machines = Machines::inst().allMachines();
    for (int i = 0; i < machines.size(); ++i)
        if (machines.at(i) && machines.at(i)->id() != first)
            other = i;
    ASSERT_GE(other, 0);
    Machines::inst().setCurrentIndex(other, true, false);
    ASSERT_EVENTUALLY(machineId(m) != first, 5000);
    // The same job on a machine of the same kind takes as long: what the
    // test waits for is that it is estimated and shown at all.
    ASSERT_EVENTUALLY(stored(m, 1) >= 0, 60000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(m) == threeCopies; }, 20000))
        << "the run time shown on the other machine is " << shown(m).toStdString();
    QMetaObject::invokeMethod(m.dialog, "refreshRunTime");
    EXPECT_EQ(shown(m).toStdString(), threeCopies.toStdString());
    Machines::inst().setCurrentIndex(0, true, false);
}

// A job of two pages that take clearly different times: the process row of
// the preview shows the run time of its process on the page on show, as the
// job estimated afresh takes it (before, it showed the first page's on
// every page).
TEST_F(EditThenPrint, ThePreviewsProcessRowShowsTheRunTimeOfThePageOnShow)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Rows of the pages"), twoPages(), twoPagesProcesses()));
    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && stored(m, 1) >= 0, 60000);
    for (const int page : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        const double fresh = estimatedAfresh(m, page);
        ASSERT_GT(fresh, 0);
        const int s = int(std::lround(fresh));
        const QString expected = QStringLiteral("Run Time: %1:%2:%3")
                                     .arg(s / 3600)
                                     .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
                                     .arg(s % 60, 2, 10, QLatin1Char('0'));
        QQuickItem *runTime = nullptr;
        const auto rowOfThePreview = [&] {
            QQuickItem *tab = named("previewTab", m.dialog);
            QQuickItem *row = tab ? named("processItem", tab) : nullptr;
            return row ? named("runTime", row) : nullptr;
        };
        ASSERT_EVENTUALLY((runTime = rowOfThePreview()) != nullptr && runTime->isVisible(), 5000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return runTime->property("text").toString() == expected; }, 10000))
            << "page " << page + 1 << ": the row shows " << runTime->property("text").toString().toStdString()
            << ", the page takes " << expected.toStdString();
    }
}

// A part nudged by the arrow keys and the job saved at once with the
// dialog's Save, which closes it: the card of the job in the list shows the
// run time of the job as saved (the estimate waiting for the keys to pause
// starts with the save, and the save keeps it).
TEST_F(EditThenPrint, AJobSavedAndClosedRightAfterAKeyBurstIsListedWithItsRunTime)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Saved right after the keys"), engravingAndCut(), engravingAndCutProcesses()));
    ASSERT_EVENTUALLY(stored(m, 0) >= 0 && shown(m) != QLatin1String("..."), 60000);
    const double before = stored(m, 0);
    ASSERT_NO_FATAL_FAILURE(m.choose({3.25, 2.25}));
    m.nudge(Qt::Key_Up, 80);
    const double fresh = estimatedAfreshAsShown(m, 0);
    ASSERT_GT(std::abs(fresh - before), 0.5) << "the move did not change the run time";
    Config::inst().setAutoCloseAfterSaveJM(true);
    click(areaButton("saveButton"));
    ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000) << "the dialog stays open";
    QQuickItem *card = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (card = cardOf(m.name)) && std::abs(card->property("totalTime").toDouble() - fresh) < 0.5; },
        20000))
        << "the card shows " << (card ? card->property("totalTime").toDouble() : -2) << " s, the job as saved takes "
        << fresh << " s";
}
