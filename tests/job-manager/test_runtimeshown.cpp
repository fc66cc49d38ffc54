// The run time that the job edit dialog of the real scene shows, as the
// operator changes what is on show: the page, the copies, the machine. What
// it shows is always what the job's stored estimates give for the state on
// show, the same the dialog gives when asked again.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include "common/machine-control/machinelist/machines.h"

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

} // namespace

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
