// The frequency on the machines that take it in hertz (the Orvath and Pazu
// series): the job keeps it on the 1 to 100 scale, the Processes page of the
// job edit dialog shows and sets it in hertz, and the machine gets hertz in
// whole tens. Set on the page by the slider as the operator sets it, taken
// from a material of the library, or stored by a job made on a machine of
// the 1 to 100 scale, the page, the process's card and the print (Quick
// Print through the dashboard to an LPD queue of the test on 127.0.0.1)
// agree; so too in the job saved, closed and opened again.
#include "common/database/processes/qmlprocessmodel.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/shopmachine.h"

#include <cmath>
#include <optional>
#include <set>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// The engraving's process takes the black part, the cut's the red one; a
// null frequency is left out of its process, and the engraving is made with
// the laser of that type.
QString processes(const QString &engraveFrequency, const QString &cutFrequency, int engraveLaser = 0)
{
    const auto frequency = [](const char *key, const QString &value) {
        return value.isNull() ? QString() : QStringLiteral(" %1=\"%2\"").arg(QLatin1String(key), value);
    };
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\" laserType=\"%3\"%1><objects><processPage page=\"0\"><object "
                          "id=\"engraved\"/></processPage></objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" "
                          "vectorPower=\"70\"%2><objects><processPage page=\"0\"><object "
                          "id=\"cut\"/></processPage></objects></process></list>")
        .arg(frequency("rasterFreq", engraveFrequency), frequency("vectorFreq", cutFrequency))
        .arg(engraveLaser);
}

// Hertz on the 1 to 100 scale the job keeps.
double onTheScale(double hertz)
{
    return (hertz - 10) / 4990 * 99 + 1;
}

// What the page and the process's card show for its frequency.
struct Seen {
    double page = -1;
    QString card;
};

// The process chosen in the list of the Processes page by a click on its
// row (again while the list still settles), and its frequency row.
QQuickItem *frequencyRow(EditAndPrint &m, int process)
{
    if (m.dialog->property("currentEditTab").toInt() != 1)
        driver().click(named("editTab1", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 1; }, 5000));
    QQuickItem *page = named("processesPage", m.dialog);
    QQuickItem *list = named("processList", page);
    if (!list)
        return nullptr;
    const QByteArray rowName = "processListRow" + QByteArray::number(process);
    for (int i = 0; i < 5 && list->property("currentIndex").toInt() != process; ++i) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, process), Q_ARG(int, 4 /* Contain */));
        QQuickItem *row = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (row = named(rowName.constData(), list)) && row->isVisible(); }, 5000));
        if (row && settledOnScreen(row))
            driver().clickAt(row, QPointF(30, 12));
        (void)QTest::qWaitFor([&] { return list->property("currentIndex").toInt() == process; }, 2000);
    }
    EXPECT_EQ(list->property("currentIndex").toInt(), process) << "process " << process << " is not chosen";
    QQuickItem *values = named("currentProcessValues", page);
    EXPECT_TRUE(QTest::qWaitFor([&] { return values && values->property("listIndex").toInt() == process; }, 5000));
    QQuickItem *row = values ? titled(settledOnScreen(values), QStringLiteral("Frequency")) : nullptr;
    EXPECT_TRUE(row && row->isVisible()) << "the page shows no frequency";
    return row;
}

QObject *controlOf(QQuickItem *row)
{
    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
    EXPECT_TRUE(control && QTest::qWaitFor([&] { return control->property("hasSetValue").toBool(); }, 5000));
    return control;
}

Seen seen(EditAndPrint &m, int process)
{
    Seen s;
    if (QObject *control = controlOf(frequencyRow(m, process)))
        s.page = control->property("value").toDouble();
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    const QByteArray rowName = "processListRow" + QByteArray::number(process);
    if (QQuickItem *card = named("speedPowerText", named(rowName.constData(), list)))
        s.card = card->property("text").toString();
    return s;
}

QVariant stored(EditAndPrint &m, int process, const QString &key)
{
    auto *model = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    return model ? model->dataAtIndex(process, key) : QVariant();
}

// The frequency row of the process moved to that many hertz as the operator
// moves it: the ends of its track clicked, a value between by the arrow keys.
void slideTo(EditAndPrint &m, int process, double hertz)
{
    QQuickItem *row = frequencyRow(m, process);
    QObject *control = controlOf(row);
    QQuickItem *slider = row ? named("slider", row) : nullptr;
    ASSERT_TRUE(control && slider);
    const auto now = [&] { return control->property("value").toDouble(); };
    if (hertz <= 10 || hertz >= 5000) {
        const QPointF end(hertz <= 10 ? 1 : slider->width() - 1, slider->height() / 2);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, slider->mapToScene(end).toPoint());
    } else {
        slider->forceActiveFocus();
        for (int i = 0; i < 600 && now() != hertz; ++i)
            QTest::keyClick(view(), now() < hertz ? Qt::Key_Right : Qt::Key_Left);
    }
    ASSERT_EVENTUALLY(now() == hertz, 5000) << "the row shows " << now();
}

// Every frequency the machine got for the engraving's rows and for the cut's
// strokes.
std::pair<std::set<double>, std::set<double>> printedFrequencies(const QByteArray &file)
{
    std::pair<std::set<double>, std::set<double>> got;
    EXPECT_FALSE(file.isEmpty()) << "the machine got nothing";
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join('\n').toStdString();
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        got.first.insert(row.pen.frequency);
    for (const PrintFileDecoder::Pen &pen : d.pens)
        got.second.insert(pen.frequency);
    return got;
}

std::string text(const std::set<double> &values)
{
    std::string out;
    for (const double v : values)
        out += (out.empty() ? "" : ", ") + QString::number(v, 'g', 10).toStdString();
    return out.empty() ? "none" : out;
}

// How a process's card writes its frequency: the hertz machines in whole
// tens without a unit, the others on the 1 to 100 scale with "%"; an
// engraving has a frequency only on a fiber laser.
struct Card {
    QString unit;
    bool engraveFrequency = false;
};
const Card inHertz;
const Card inPercent{QStringLiteral("%")};

// The page and the card show, and the machine gets, these frequencies for
// the engraving and the cut (the card is not read where a tolerance is
// given).
void expectFrequencies(EditAndPrint &m, double engrave, double cut, double tolerance = 0, const Card &card = inHertz)
{
    for (const auto &[process, want] : {std::pair<int, double>{0, engrave}, {1, cut}}) {
        SCOPED_TRACE(process == 0 ? "the engraving" : "the cut");
        const Seen s = seen(m, process);
        EXPECT_NEAR(s.page, want, tolerance) << "the page";
        if (tolerance > 0)
            continue;
        if (process == 0 && !card.engraveFrequency)
            EXPECT_FALSE(s.card.contains(QStringLiteral("Freq"))) << "the card: " << s.card.toStdString();
        else
            EXPECT_TRUE(s.card.endsWith(QStringLiteral("Freq: ") + QString::number(want) + card.unit))
                << "the card: " << s.card.toStdString();
    }
    previewPage(m);
    const QByteArray file = m.quickPrint();
    const auto got = printedFrequencies(file);
    ASSERT_EQ(got.first.size(), 1u) << text(got.first);
    ASSERT_EQ(got.second.size(), 1u) << text(got.second);
    EXPECT_NEAR(*got.first.begin(), engrave, std::max(tolerance, 1e-4)) << "the machine engraves with " << text(got.first);
    EXPECT_NEAR(*got.second.begin(), cut, std::max(tolerance, 1e-4)) << "the machine cuts with " << text(got.second);
    expectPrinted(file, engravedAndCutParts(), 1.5 / m.pixel + 0.03);
}

class HertzThenPrint : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

struct HertzMachine {
    Machine::MachineType type;
    LaserPairList lasers;
    const char *name;
};

const std::vector<HertzMachine> &hertzMachines()
{
    static const std::vector<HertzMachine> machines{{Machine::TIKO_24, {{"CO2", "40"}}, "Tiko 24"},
                                                    {Machine::PAZU_16, {{"CO2", "30"}}, "Pazu 16"}};
    return machines;
}

} // namespace

// On each hertz machine the operator slides the engraving's and the cut's
// frequency to the ends of the range and to values between: the job keeps
// them on the 1 to 100 scale, the page and the card show the hertz set, the
// machine gets them; so too in the job saved, closed and opened again.
TEST_F(HertzThenPrint, HertzSetOnThePageAreWhatTheMachineGets)
{
    // (engraving, cut) in hertz.
    const std::vector<std::pair<double, double>> settings{{10, 5000}, {5000, 10}, {1990, 2510}};
    for (const HertzMachine &machine : hertzMachines()) {
        SCOPED_TRACE(machine.name);
        EditAndPrint m;
        OlderBench bench(m, machine.type, machine.lasers);
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Hertz on the %1").arg(QString::fromLatin1(machine.name)),
                                       engravedAndCutDrawing(), processes("40", "50")));
        {
            SCOPED_TRACE("as stored");
            expectFrequencies(m, 1980, 2480);
        }
        for (const auto &[engrave, cut] : settings) {
            SCOPED_TRACE(std::to_string(int(engrave)) + " and " + std::to_string(int(cut)) + " Hz");
            ASSERT_NO_FATAL_FAILURE(slideTo(m, 0, engrave));
            ASSERT_NO_FATAL_FAILURE(slideTo(m, 1, cut));
            EXPECT_NEAR(stored(m, 0, "rasterFreq").toDouble(), onTheScale(engrave), 1e-9);
            EXPECT_NEAR(stored(m, 1, "vectorFreq").toDouble(), onTheScale(cut), 1e-9);
            expectFrequencies(m, engrave, cut);
            ASSERT_NO_FATAL_FAILURE(m.save(true));
            SCOPED_TRACE("saved, closed and opened again");
            expectFrequencies(m, engrave, cut);
        }
    }
}

// What a job holds is shown as the machine runs it: in whole tens of hertz
// within 10 to 5000, whatever the stored value (an end of the scale, a value
// of a job made on a machine of the 1 to 100 scale, a fraction, the
// default, a value beyond the scale); a value below 1 or none set (-1) as
// the machine's default, on the hertz machines and on the bench laser
// (1 to 100) alike. An engraving's card shows its frequency on a fiber
// laser only.
TEST_F(HertzThenPrint, StoredFrequenciesShowAsTheMachineRunsThem)
{
    struct Case {
        const char *engrave, *cut;
        double engraveShown, cutShown;
        Machine::MachineType type = Machine::TIKO_24;
        int engraveLaser = 0;
    };
    const Machine::MachineType bench = Machine::SORVEK_VANTA_24;
    const std::vector<Case> cases{{"1", "100", 10, 5000},
                                  {"35", "150", 1720, 5000},
                                  {"47.32865731462926", "50.4", 2350, 2500},
                                  {"0.5", "-1", 2500, 2500},
                                  {"-1", "0", 2500, 2500, Machine::PAZU_16},
                                  {"0.5", "-1", 50, 50, bench},
                                  {"35", "0.99", 1720, 2500, Machine::TIKO_24, 1},
                                  {"0", "60", 50, 60, bench}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.engrave) + " and " + c.cut + " on type " + std::to_string(c.type)
                     + (c.engraveLaser ? ", engraved by the fiber laser" : ""));
        EditAndPrint m;
        std::optional<OlderBench> older;
        if (c.type != bench)
            older.emplace(m, c.type, c.engraveLaser ? LaserPairList{{"CO2", "40"}, {"Fiber", "30"}}
                                                    : LaserPairList{{"CO2", "40"}});
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Stored %1 and %2").arg(c.engrave, c.cut), engravedAndCutDrawing(),
                                       processes(c.engrave, c.cut, c.engraveLaser)));
        Card card = c.type == bench ? inPercent : inHertz;
        card.engraveFrequency = c.engraveLaser == 1;
        expectFrequencies(m, c.engraveShown, c.cutShown, 0, card);
        // Shown is not changed: the job keeps what it holds.
        EXPECT_EQ(stored(m, 0, "rasterFreq").toString().toStdString(), c.engrave);
        EXPECT_EQ(stored(m, 1, "vectorFreq").toString().toStdString(), c.cut);
    }
}

// Materials of the 1 to 100 scale imported into the processes on a hertz
// machine: the job takes their values as they are and shows and prints them
// in hertz, also when opened again.
TEST_F(HertzThenPrint, AMaterialImportedOnAHertzMachinePrintsInHertz)
{
    EditAndPrint m;
    OlderBench bench(m, Machine::PAZU_24, {{"CO2", "40"}});
    addMaterial(QStringLiteral("Cork 5 mm"),
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    addMaterial(QStringLiteral("Cork 5 mm cut"),
                QStringLiteral("<process processType=\"2\" vectorSpeed=\"12\" vectorPower=\"88\" vectorFreq=\"20\"/>"));
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cork on the Pazu"), engravedAndCutDrawing(), processes("50", "50")));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, QStringLiteral("Cork 5 mm")));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 1, QStringLiteral("Cork 5 mm cut")));
    EXPECT_DOUBLE_EQ(stored(m, 0, "rasterFreq").toDouble(), 35);
    EXPECT_DOUBLE_EQ(stored(m, 1, "vectorFreq").toDouble(), 20);
    {
        SCOPED_TRACE("imported");
        expectFrequencies(m, 1720, 970);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    SCOPED_TRACE("saved, closed and opened again");
    expectFrequencies(m, 1720, 970);
}

// A job made on the bench laser (1 to 100) printed on a hertz machine, its
// cut changed there, and printed on the bench laser again: each machine reads
// the job's value on its own scale.
TEST_F(HertzThenPrint, AJobMovedBetweenScalesKeepsItsFrequency)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Moved between scales"), engravedAndCutDrawing(), processes("35", "40")));
    {
        SCOPED_TRACE("on the bench laser");
        expectFrequencies(m, 35, 40, 0, inPercent);
    }
    closeTheDialog();
    {
        OlderBench bench(m, Machine::TIKO_18, {{"CO2", "40"}});
        SCOPED_TRACE("on the hertz machine");
        ASSERT_NO_FATAL_FAILURE(m.openAgain());
        expectFrequencies(m, 1720, 1980);
        ASSERT_NO_FATAL_FAILURE(slideTo(m, 1, 1990));
        ASSERT_NO_FATAL_FAILURE(m.save(true));
        expectFrequencies(m, 1720, 1990);
    }
    SCOPED_TRACE("on the bench laser again");
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    // Opened, not changed: the value is the job's to the last decimal.
    EXPECT_EQ(stored(m, 1, "vectorFreq").toDouble(), onTheScale(1990));
    EXPECT_FALSE(m.dialog->property("userEdited").toBool());
    expectFrequencies(m, 35, onTheScale(1990), 0.005);
}

// On the Quorvi V3, whose fiber runs frequencies up to 18 as they stand, the
// Processes page offers the cut's frequency up to there: moved to the end of
// its track the row shows the top, the job keeps it, and the machine cuts at
// what the row shows; a value stored past the top (a job of a machine of the
// 1 to 100 scale) shows as the machine runs it and is kept. (The row ran to
// 100: set there, the job was cut at 18 while the page said 100.)
TEST_F(HertzThenPrint, TheQuorviV3sFrequencyEndsWhereItsFiberEnds)
{
    EditAndPrint m;
    const LaserPairList fiber{{"Fiber", "30"}};
    OlderBench bench(m, Machine::QUORVI_V3_24, fiber);
    const double top = Machine::maxFrequency(Machine::QUORVI_V3_24, fiber);
    const auto cutAt = [](const QByteArray &file) { return text(cutFrequencies(file)); };
    ASSERT_EQ(top, 18);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Cut on the Quorvi V3"), engravedAndCutDrawing(), processes("9", "50", 1)));
    {
        SCOPED_TRACE("a cut stored at 50");
        EXPECT_EQ(seen(m, 1).page, top);
        previewPage(m);
        EXPECT_EQ(cutAt(m.quickPrint()), "18");
        EXPECT_EQ(stored(m, 1, "vectorFreq").toString().toStdString(), "50");
    }
    // The track's start, then its end, clicked.
    QQuickItem *row = frequencyRow(m, 1);
    QObject *control = controlOf(row);
    QQuickItem *slider = row ? named("slider", row) : nullptr;
    ASSERT_TRUE(control && slider);
    const auto clickAt = [&](double x) {
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, slider->mapToScene(QPointF(x, slider->height() / 2)).toPoint());
    };
    clickAt(1);
    ASSERT_EVENTUALLY(control->property("value").toDouble() == 1, 5000) << "the row shows " << control->property("value").toDouble();
    clickAt(slider->width() - 1);
    ASSERT_EVENTUALLY(control->property("value").toDouble() > 1, 5000) << "the row did not move";
    const double shown = control->property("value").toDouble();
    EXPECT_EQ(shown, top) << "the row's track ends at " << shown;
    EXPECT_EQ(stored(m, 1, "vectorFreq").toDouble(), shown);
    previewPage(m);
    EXPECT_EQ(cutAt(m.quickPrint()), QString::number(shown).toStdString()) << "the page shows " << shown;
}
