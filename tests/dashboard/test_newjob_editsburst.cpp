// Edits of the job on show in the dashboard's new-job dialog while more
// jobs come in through the suite's CUPS backend (run as CUPS runs it): the
// dialog makes way, filing the edited job among the temporary jobs. The
// filed job printed from the store, or Print clicked as the burst comes, is
// decoded from what a raw TCP listener of the test on 127.0.0.157 received
// and held against where the dialog showed the parts.
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/dashboard/newjobdialogtestsupport.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <string>
#include <vector>

using namespace NewJobDialogTest;

namespace {

const QString kMachineAddress = QStringLiteral("127.0.0.157");

// Jobs named `prefix` 1 to `count`, each a file made by squareInFrame in
// `folder`, added to `cups`; their names.
QStringList burstInto(CupsJobs &cups, const QTemporaryDir &folder, const QString &prefix, int count)
{
    QStringList names;
    for (int k = 1; k <= count; ++k) {
        names << prefix + QStringLiteral(" %1").arg(k);
        const QString path = folder.filePath(QStringLiteral("burst-%1.ps").arg(k));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(squareInFrame(names.last()));
        f.close();
        cups.add(names.last(), path);
    }
    return names;
}

// Once every backend of `cups` has ended well, each of `names` is stored
// once and only one of them is still among the new jobs, on show.
void burstSettled(CupsJobs &cups, const QStringList &names)
{
    ASSERT_TRUE(cups.runAll(false, 300000)) << "the backends did not end";
    for (auto &j : cups.jobs())
        ASSERT_EQ(j->lastExit(), kBackendOk) << j->title.toStdString() << ": " << j->err.toStdString();
    ASSERT_EVENTUALLY(
        [&] {
            if (sql("SELECT count(*) FROM NewJobs").toInt() != 1 || incomingJobs()->count() != 1)
                return false;
            for (const QString &n : names)
                if (rowsNamed("NewJobs", n) + rowsNamed("Jobs", n) != 1)
                    return false;
            return true;
        }(),
        300000)
        << sql("SELECT group_concat(Name, ', ') FROM NewJobs").toStdString() << " among the new jobs";
    EXPECT_TRUE(names.contains(sql("SELECT Name FROM NewJobs")));
}

enum class Ending { FiledThenPrintedFromTheStore, PrintClickedAsTheyCome };
using EndingRow = NamedRow<Ending>;

class NewJobEditsBurst : public ::testing::TestWithParam<EndingRow>
{
};

} // namespace

// The job on show dragged two inches to the right; then five jobs come in
// one after another through the CUPS backend, the first at once after the
// drag, or right after Print was clicked. The dragged job is filed once
// among the temporary jobs with its drawing, each of the five is stored
// once, and the machine gets the dragged job once, where it was dragged
// (printed from the store, or by the click), and no job of the burst.
TEST_P(NewJobEditsBurst, ADraggedJobIsFiledAndPrintedAsDraggedWhileFiveMoreComeIn)
{
    const EndingRow &row = GetParam();
    RawListener machine(kMachineAddress.toLatin1().constData());
    ASSERT_GT(machine.port, 0) << "cannot listen on " << kMachineAddress.toStdString();
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAtPort(machine.port, false, kMachineAddress));
    const QString name = QStringLiteral("Dragged before a burst, ") + QLatin1String(row.name);
    NewJobDialog job;
    double shift = 0;
    ASSERT_NO_FATAL_FAILURE(aJobOnShow(name, job, &shift));
    ASSERT_GT(shift, 1.5);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    CupsJobs cups;
    const QStringList names = burstInto(cups, folder, name + QStringLiteral(" burst"), 5);
    std::vector<std::string> got;
    const size_t before = machine.received().size();
    if (row.value == Ending::PrintClickedAsTheyCome) {
        ASSERT_TRUE(job.print && job.print->isEnabled());
        job.d->click(job.print);
    }
    ASSERT_NO_FATAL_FAILURE(burstSettled(cups, names));
    ASSERT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";
    if (row.value == Ending::PrintClickedAsTheyCome)
        ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
    else
        ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
    ASSERT_EQ(got.size(), 1u) << "printed more than once, or a job of the burst printed";
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));
}

INSTANTIATE_TEST_SUITE_P(Endings, NewJobEditsBurst,
                         ::testing::Values(EndingRow{"FiledThenPrintedFromTheStore", Ending::FiledThenPrintedFromTheStore},
                                           EndingRow{"PrintClickedAsTheyCome", Ending::PrintClickedAsTheyCome}),
                         rowName<Ending>);

// A drag of the whole drawing under way (the button held, the parts moved
// an inch) as the next job comes in; the drag goes on another inch, and
// the button is let go. The job on show does not make way under the
// operator's hand, nor does the coming job take the pointer from the drag:
// the whole drag moves the job it began on, which then makes way, filed
// with the drawing where the drag left it; the next job, printed as shown,
// is where it came in.
TEST(NewJobEditsBurstDrag, AJobComingInDuringADragWaitsForItAndTheDraggedJobIsFiledAsLeft)
{
    RawListener machine(kMachineAddress.toLatin1().constData());
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAtPort(machine.port, false, kMachineAddress));
    const QString name = QStringLiteral("Dragged as the next came in");
    const QString next = name + QStringLiteral(" (next)");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());

    // The whole drawing chosen with a band, then grabbed by its square and
    // moved an inch to the right, the button held.
    job.drag(QPointF(0.5, 0.5), QPointF(3.5, 4.5));
    ASSERT_EVENTUALLY(job.info->property("hasSelectedItems").toBool(), 5000) << "the band chose nothing";
    const double x0 = job.x();
    ASSERT_GT(x0, -1000.0);
    const QPoint a = job.onWindow(QPointF(1.75, 1.75)), b = job.onWindow(QPointF(2.75, 1.75)),
                 c = job.onWindow(QPointF(3.75, 1.75));
    const auto moveTo = [&](const QPoint &from, const QPoint &to) {
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(job.window, from + (to - from) * step / 10, 10);
    };
    QTest::mousePress(job.window, Qt::LeftButton, Qt::NoModifier, a);
    moveTo(a, b);
    ASSERT_EVENTUALLY(job.x() > x0 + 0.75, 5000) << "X stays " << job.x();

    // The next job comes in; the drag goes on another inch and ends.
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
    QTest::qWait(3000); // the dialog would make way now
    const QString whileHeld = storedRows(name);
    (void)job.d->screenshot(QStringLiteral("newjob-editsburst"), QStringLiteral("drag-held-as-next-came"));
    moveTo(b, c);
    QTest::qWait(300);
    const double shift = job.x() - x0;
    QTest::mouseRelease(job.window, Qt::LeftButton, Qt::NoModifier, c, 10);
    EXPECT_EQ(whileHeld.toStdString(), "NewJobs|0|0|1") << "the job made way while the drag was under way";
    EXPECT_GT(shift, 1.75) << "the drag's second inch did not move the job it began on";
    ASSERT_NO_FATAL_FAILURE(shownAlone(next));
    ASSERT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "not filed once with its drawing";

    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), name, shift));

    // The next job, printed as shown, is where it came in: the let-go
    // moved none of its parts.
    NewJobDialog shownNext;
    ASSERT_NO_FATAL_FAILURE(shownNext.open());
    (void)shownNext.d->screenshot(QStringLiteral("newjob-editsburst"), QStringLiteral("next-on-show"));
    const size_t before = machine.received().size();
    ASSERT_TRUE(shownNext.print && shownNext.print->isEnabled());
    shownNext.d->click(shownNext.print);
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
    ASSERT_EQ(got.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(expectPrintOf(got.front(), next, 0.0));
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
