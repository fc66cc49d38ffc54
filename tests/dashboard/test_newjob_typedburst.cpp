// A value being typed into a field of the dashboard's new-job dialog (the
// X position of the drawing chosen, its width, its angle, the job's name),
// not entered yet, as two more jobs are printed with lp into a queue of a
// private CUPS scheduler of the test whose device is the suite's backend;
// then Return. What was typed belongs to the job it was typed for: that job
// is filed among the temporary jobs with it, the two that came in are stored
// once each as they came, and each of the three printed sends its own
// drawing under its own name to the machine, a raw TCP listener of the test
// on 127.0.0.148, whose print files are decoded.
#include "tests/dashboard/lpsenders.h"
#include "tests/dashboard/newjobdialogtestsupport.h"
#include "tests/support/privatecupsd.h"

#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

using namespace NewJobDialogTest;

namespace {

const QString kMachineAddress = QStringLiteral("127.0.0.148");

// The text input of the field `name` of the dialog: a field of the
// preview's tools, or the name field.
QQuickItem *fieldInput(NewJobDialog &job, const char *name)
{
    QQuickItem *field = shown(job.dialog, QString::fromLatin1(name));
    if (!field)
        return nullptr;
    if (QQuickItem *inner = field->property("field").value<QQuickItem *>())
        field = inner;
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    return input ? input : field;
}

// `text` typed over the field, as the operator types it, without Return.
void typeOver(NewJobDialog &job, const char *name, const QString &text)
{
    QQuickItem *input = fieldInput(job, name);
    ASSERT_TRUE(input) << "the dialog shows no " << name;
    for (int tries = 0; tries < 5 && !input->hasActiveFocus(); ++tries) {
        job.d->click(input);
        (void)QTest::qWaitFor([&] { return input->hasActiveFocus(); }, 2000);
    }
    ASSERT_TRUE(input->hasActiveFocus()) << name << " never took the keyboard";
    QTest::keyClick(job.window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(job.window, c.toLatin1());
    ASSERT_EQ(input->property("text").toString(), text);
}

// The field typed into, and what becomes of the job typed for.
enum class Typed { Position, Size, Angle, Name };
using TypedRow = NamedRow<Typed>;

class NewJobTypedBurst : public ::testing::TestWithParam<TypedRow>
{
protected:
    static void SetUpTestSuite()
    {
        scheduler = new PrivateCupsd;
        QStringList queues;
        LpSenders::startScheduler(*scheduler, QStringLiteral("typed"), 1, &queues);
        ASSERT_EQ(queues.size(), 1);
        queue = queues.front();
    }
    static void TearDownTestSuite()
    {
        delete scheduler;
        scheduler = nullptr;
    }

    // The file printed with lp under that title: CUPS's job number.
    int lp(const QString &title, const QString &file)
    {
        const QByteArray answer =
            scheduler->run(QStringLiteral("lp"), {QStringLiteral("-d"), queue, QStringLiteral("-t"), title, file});
        EXPECT_FALSE(answer.isNull()) << scheduler->error().toStdString();
        const QRegularExpression id(QStringLiteral("request id is \\S+-(\\d+) "));
        return id.match(QString::fromLocal8Bit(answer)).captured(1).toInt();
    }
    // squareInFrame titled `title`, printed with lp.
    int lpSquareInFrame(const QString &title)
    {
        const QString path = folder.filePath(QStringLiteral("job-%1.ps").arg(++files));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(squareInFrame(title));
        f.close();
        return lp(title, path);
    }
    // Once CUPS has completed the job.
    void completed(int job)
    {
        ASSERT_GT(job, 0);
        ASSERT_EVENTUALLY(LpSenders::jobState(*scheduler, job) == IPP_JSTATE_COMPLETED, 180000)
            << "job " << job << ": " << scheduler->jobLog(job).join(QLatin1Char('\n')).toStdString();
    }

    static PrivateCupsd *scheduler;
    static QString queue;
    QTemporaryDir folder;
    int files = 0;
};

PrivateCupsd *NewJobTypedBurst::scheduler = nullptr;
QString NewJobTypedBurst::queue;

// A page of squareInFrame's frame and square, as the print file puts them:
// cut, engraved.
void expectPlaced(const std::string &file, const QString &name, const QRectF &frame, const QRectF &square)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    EXPECT_TRUE(d.pjl.contains(QStringLiteral("@PJL JOB NAME=") + name)) << d.pjl.join(QLatin1Char('\n')).toStdString();
    const Printed p = printed(file);
    EXPECT_TRUE(p.problems.isEmpty()) << p.problems.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p.strokes, 1u) << "the frame is not cut once";
    EXPECT_TRUE(near(p.cut, frame, 0.03)) << "cut";
    EXPECT_TRUE(near(p.engraved, square, 0.04)) << "engraved";
}

} // namespace

// The whole drawing chosen with a band; a new X position (an inch and a
// half to the right), a width (half as wide again), an angle (a quarter
// turn) or a new name typed and not entered; two jobs come in, and once the job typed for has made way Return
// is pressed. The job typed for is filed once among the temporary jobs,
// moved, sized, turned or renamed as typed (its old name nowhere), and the
// Return changes nothing of the others; the first of the two is filed
// after it, the second is on show; each printed (the two filed ones from the
// store, the one on show by Print) reaches the machine once, the two that
// came in untouched where they came in.
TEST_P(NewJobTypedBurst, AValueTypedAsTwoJobsComeInStaysWithTheJobItWasTypedFor)
{
    const TypedRow &row = GetParam();
    RawListener machine(kMachineAddress.toLatin1().constData());
    ASSERT_GT(machine.port, 0) << "cannot listen on " << kMachineAddress.toStdString();
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAtPort(machine.port, false, kMachineAddress));
    const QString cameAs = QStringLiteral("Typed as jobs came, ") + QLatin1String(row.name);
    ASSERT_NO_FATAL_FAILURE(completed(lpSquareInFrame(cameAs)));
    ASSERT_NO_FATAL_FAILURE(shownAlone(cameAs));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());

    const QRectF frame(1.0, 1.0, 2.0, 3.0), square(1.25, 1.25, 1.0, 1.0);
    QString name = cameAs;
    QTransform placed;
    if (row.value == Typed::Name) {
        name = cameAs + QStringLiteral(" renamed");
        ASSERT_NO_FATAL_FAILURE(typeOver(job, "nameField", name));
    } else {
        job.drag(QPointF(0.5, 0.5), QPointF(3.5, 4.5));
        ASSERT_EVENTUALLY(job.info->property("hasSelectedItems").toBool(), 5000) << "the band chose nothing";
        const QRectF chosen = job.info->property("selectionRectInInches").toRectF();
        ASSERT_LT(std::abs(chosen.left() - frame.left()) + std::abs(chosen.top() - frame.top()), 0.03);
        if (row.value == Typed::Position) {
            const double x = job.x();
            ASSERT_GT(x, -1000.0);
            ASSERT_NO_FATAL_FAILURE(typeOver(job, "xField", QLocale().toString(x + 1.5, 'f', 3)));
            placed = QTransform::fromTranslate(1.5, 0);
        } else if (row.value == Typed::Size) {
            // Half as wide again, the height following, about the middle
            // the tools measure from at first.
            QQuickItem *tools = shown(job.dialog, QStringLiteral("previewTools"));
            ASSERT_TRUE(tools && tools->property("linked").toBool()) << "width and height are not linked";
            ASSERT_NO_FATAL_FAILURE(typeOver(job, "widthField", QLocale().toString(chosen.width() * 1.5, 'f', 3)));
            const QPointF c = chosen.center();
            placed = QTransform().translate(c.x(), c.y()).scale(1.5, 1.5).translate(-c.x(), -c.y());
        } else {
            ASSERT_NO_FATAL_FAILURE(typeOver(job, "angleField", QLocale().toString(90.0, 'f', 3)));
            // Typed angles turn the other way round from the view's.
            const QPointF c = chosen.center();
            placed = QTransform().translate(c.x(), c.y()).rotate(-90).translate(-c.x(), -c.y());
        }
    }

    ASSERT_TRUE(folder.isValid());
    QStringList names;
    std::vector<int> sent;
    for (int k = 1; k <= 2; ++k) {
        names << cameAs + QStringLiteral(" (next %1)").arg(k);
        sent.push_back(lpSquareInFrame(names.last()));
    }
    ASSERT_EVENTUALLY(rowsNamed("NewJobs", names[0]) + rowsNamed("Jobs", names[0]) == 1
                          && rowsNamed("NewJobs", names[1]) + rowsNamed("Jobs", names[1]) == 1,
                      180000)
        << "the two jobs were not stored";
    // The job typed for makes way, filed among the temporary jobs; the
    // operator, who saw none of it, ends the typing with Return.
    ASSERT_EVENTUALLY(storedRows(name) == QLatin1String("Jobs|-2|-2|1"), 180000)
        << "the job typed for did not make way: " << storedRows(name).toStdString();
    (void)job.d->screenshot(QStringLiteral("newjob-typedburst"), QLatin1String(row.name) + QStringLiteral("-before-return"));
    QTest::keyClick(job.window, Qt::Key_Return);

    for (const int j : sent)
        ASSERT_NO_FATAL_FAILURE(completed(j));
    ASSERT_NO_FATAL_FAILURE(shownAlone(names[1]));
    EXPECT_EQ(storedRows(name).toStdString(), "Jobs|-2|-2|1") << "the job typed for is not filed once as typed";
    if (name != cameAs) {
        EXPECT_EQ(storedRows(cameAs).toStdString(), "") << "the old name is still stored";
    }
    EXPECT_EQ(storedRows(names[0]).toStdString(), "Jobs|-2|-2|1");

    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(printStored(machine, name, &got));
    ASSERT_EQ(got.size(), 1u);
    {
        SCOPED_TRACE("the job typed for");
        expectPlaced(got.front(), name, placed.mapRect(frame), placed.mapRect(square));
    }
    ASSERT_NO_FATAL_FAILURE(printStored(machine, names[0], &got));
    ASSERT_EQ(got.size(), 1u);
    {
        SCOPED_TRACE("the first job come in");
        expectPlaced(got.front(), names[0], frame, square);
    }
    NewJobDialog next;
    ASSERT_NO_FATAL_FAILURE(next.open());
    const size_t before = machine.received().size();
    ASSERT_TRUE(next.print && next.print->isEnabled());
    next.d->click(next.print);
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
    ASSERT_EQ(got.size(), 1u);
    {
        SCOPED_TRACE("the second job come in, on show");
        expectPlaced(got.front(), names[1], frame, square);
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NewJobTypedBurst,
                         ::testing::Values(TypedRow{"Position", Typed::Position}, TypedRow{"Size", Typed::Size},
                                           TypedRow{"Angle", Typed::Angle}, TypedRow{"Name", Typed::Name}),
                         rowName<Typed>);

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
