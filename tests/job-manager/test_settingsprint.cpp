// Run under a German system locale (a decimal comma): the laser values of
// each process of a job as the operator sets them on the Processes page of
// the job edit dialog of the real scene (by the sliders' keys, at the ends
// of their ranges), then printed with Quick Print through the dashboard's
// end of the link to a listener of the test on 127.0.0.1 and the print file
// decoded: each process gets what its rows show, and nothing of another's;
// so too in the job saved, closed and opened again.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

// A filled square engraved and a frame cut, each by a process of its own.
QByteArray engravedAndCut()
{
    return page(rect({1, 1, 1, 1}, "square", "fill=\"#000000\"")
                + rect({4, 1, 1, 1}, "frame", "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.072\""));
}

QString processesOf(const char *engraveSpeed, const char *engravePower, const char *cutSpeed, const char *cutPower)
{
    return QStringLiteral(
               "<list><process processName=\"Engrave\" processType=\"1\" passes=\"1\" rasterSpeed=\"%1\" rasterPower=\"%2\">"
               "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process>"
               "<process processName=\"Cut\" processType=\"2\" passes=\"1\" vectorSpeed=\"%3\" vectorPower=\"%4\">"
               "<objects><processPage page=\"0\"><object id=\"frame\"/></processPage></objects></process></list>")
        .arg(QLatin1String(engraveSpeed), QLatin1String(engravePower), QLatin1String(cutSpeed),
             QLatin1String(cutPower));
}

// The speed and power a print gives each of its processes, in its order:
// the engraving's rows, then the cut's strokes (each must be alike).
struct Laser {
    double speed = -1;
    double power = -1;
};

struct PrintedLasers {
    std::vector<Laser> engraved, cut;
};

PrintedLasers lasersOf(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    PrintedLasers p;
    const auto add = [](std::vector<Laser> &to, const PrintFileDecoder::Pen &pen) {
        if (to.empty() || to.back().speed != pen.speed || to.back().power != pen.power)
            to.push_back({pen.speed, pen.power});
    };
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        add(p.engraved, row.pen);
    for (const PrintFileDecoder::Pen &pen : d.pens)
        add(p.cut, pen);
    return p;
}

void expectLasers(const std::vector<Laser> &got, double speed, double power, const char *what)
{
    ASSERT_EQ(got.size(), 1u) << what << ": one speed and power throughout";
    EXPECT_NEAR(got[0].speed, speed, 1e-6) << what << " speed";
    EXPECT_NEAR(got[0].power, power, 1e-6) << what << " power";
}

// The Processes page with that process chosen in its list by a click.
QQuickItem *chooseProcess(EditAndPrint &m, int index)
{
    click(named("editTab1", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 1; }, 5000));
    QQuickItem *processesPage = named("processesPage", m.dialog);
    QQuickItem *list = processesPage ? named("processList", processesPage) : nullptr;
    QQuickItem *row = list ? named(QByteArray("processListRow" + QByteArray::number(index)).constData(), list) : nullptr;
    EXPECT_TRUE(row) << "process " << index;
    if (!row)
        return nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->isVisible() && row->height() > 0; }, 5000));
    click(row);
    QQuickItem *list2 = named("processList", processesPage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return list2->property("currentIndex").toInt() == index; }, 5000));
    return named("currentProcessValues", processesPage);
}

// The row of that title on the page, once it shows the chosen process's
// stored value.
QObject *valueControl(QQuickItem *values, const char *title)
{
    QQuickItem *row = values ? titled(values, QString::fromLatin1(title)) : nullptr;
    EXPECT_TRUE(row) << title;
    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
    EXPECT_TRUE(control && QTest::qWaitFor([&] { return control->property("hasSetValue").toBool(); }, 5000));
    return control;
}

// What the row shows beside its slider.
QString shownValue(QQuickItem *values, const char *title)
{
    QQuickItem *row = values ? titled(values, QString::fromLatin1(title)) : nullptr;
    QQuickItem *control = row ? row->property("control").value<QQuickItem *>() : nullptr;
    if (!control)
        return QStringLiteral("(no row)");
    QQuickItem *text = firstItem(control, [](QQuickItem *i) {
        return i->isVisible() && i->inherits("QQuickText") && i->property("text").toString().endsWith(QLatin1Char('%'));
    });
    return text ? text->property("text").toString() : QStringLiteral("(nothing shown)");
}

// The slider of that row moved by its keys to the end of its range
// (Right for the highest, Left for the lowest) as far as it goes.
void slideToEnd(QQuickItem *values, const char *title, bool highest)
{
    SCOPED_TRACE(title);
    QObject *control = valueControl(values, title);
    ASSERT_TRUE(control);
    QQuickItem *slider = named("slider", titled(values, QString::fromLatin1(title)));
    ASSERT_TRUE(slider);
    slider->forceActiveFocus();
    for (int i = 0; i < 60; ++i) {
        const double before = control->property("value").toDouble();
        QTest::keyClick(view(), highest ? Qt::Key_Right : Qt::Key_Left);
        if (control->property("value").toDouble() == before)
            break;
    }
    // The slider's last mark: the highest, or the lowest whole number.
    EXPECT_EQ(control->property("value").toDouble(),
              highest ? control->property("maximumValue").toDouble()
                      : std::ceil(control->property("minimumValue").toDouble()));
}

// The auto focus of the job chosen in the global row's drop-down (shown on
// the Processes tab on a machine that takes the plunger), as the operator
// chooses it.
void chooseAutoFocus(EditAndPrint &m, const QString &entry)
{
    click(named("editTab1", m.dialog));
    ASSERT_EVENTUALLY(m.dialog->property("currentEditTab").toInt() == 1, 5000);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(m.dialog, "autoFocusDropdown", entry));
}

QString shownAutoFocus(EditAndPrint &m)
{
    click(named("editTab1", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.dialog->property("currentEditTab").toInt() == 1; }, 5000));
    QQuickItem *dropdown = named("autoFocusDropdown", m.dialog);
    return dropdown ? dropdown->property("currentText").toString() : QStringLiteral("(no drop-down)");
}

// The focus commands of the engraving's header (from the process's number
// on: the plunger's place set before it is not one) in the order of the
// file: each command's name and value.
std::vector<std::pair<std::string, int>> focusCommands(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    std::vector<std::pair<std::string, int>> found;
    bool header = false;
    for (const PrintFileDecoder::Command &c : d.commands)
        if ((header = header || c.name == "&pI") && (c.name == "&yE" || c.name == "&yA" || c.name == "&yF" || c.name == "&yB"))
            found.emplace_back(c.name.toStdString(), int(c.value));
    return found;
}

} // namespace

// Each process's speed and power at the lowest and the highest the rows
// offer, reached by the sliders' keys: the machine gets for each process the
// values its rows show (the engraving's are not the cut's), and the same in
// the job saved, closed and opened again.
TEST_F(EditThenPrint, SpeedAndPowerAtTheEndsOfTheirRowsArePrintedForEachProcess)
{
    ASSERT_EQ(QLocale().decimalPoint(), QLatin1Char(',')) << "the program is meant to run under de_DE";
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Ends of the rows"), engravedAndCut(), processesOf("50", "40", "30", "70")));
    {
        SCOPED_TRACE("as stored");
        const PrintedLasers p = lasersOf(m.quickPrint());
        expectLasers(p.engraved, 50, 40, "engraved");
        expectLasers(p.cut, 30, 70, "cut");
    }

    QQuickItem *values = chooseProcess(m, 0);
    ASSERT_TRUE(values);
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Speed", false));
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Power", true));
    const double lowestSpeed = valueControl(values, "Speed")->property("value").toDouble();
    values = chooseProcess(m, 1);
    ASSERT_TRUE(values);
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Speed", true));
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Power", false));
    m.dialog->setProperty("currentEditTab", 0);
    {
        SCOPED_TRACE("set at the ends");
        const PrintedLasers p = lasersOf(m.quickPrint());
        expectLasers(p.engraved, lowestSpeed, 100, "engraved");
        expectLasers(p.cut, 100, 0, "cut");
    }

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("opened again");
        const PrintedLasers p = lasersOf(m.quickPrint());
        expectLasers(p.engraved, lowestSpeed, 100, "engraved");
        expectLasers(p.cut, 100, 0, "cut");
    }
}

// Values with decimals, as a material of the library gives them, on a
// machine that runs them so: the rows show them with the locale's decimal
// comma and the machine gets them as they are.
TEST_F(EditThenPrint, SpeedAndPowerWithDecimalsAreShownAndPrintedAsStored)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Decimal values"), engravedAndCut(), processesOf("12.5", "33.3", "7.25", "60.5")));
    QQuickItem *values = chooseProcess(m, 0);
    ASSERT_TRUE(values);
    ASSERT_TRUE(valueControl(values, "Speed"));
    EXPECT_EQ(shownValue(values, "Speed").toStdString(), "12,5 %");
    EXPECT_EQ(shownValue(values, "Power").toStdString(), "33,3 %");
    values = chooseProcess(m, 1);
    ASSERT_TRUE(valueControl(values, "Speed"));
    EXPECT_EQ(shownValue(values, "Speed").toStdString(), "7,25 %");
    EXPECT_EQ(shownValue(values, "Power").toStdString(), "60,5 %");
    m.dialog->setProperty("currentEditTab", 0);
    const PrintedLasers p = lasersOf(m.quickPrint());
    expectLasers(p.engraved, 12.5, 33.3, "engraved");
    expectLasers(p.cut, 7.25, 60.5, "cut");
}

// The auto focus chosen in the global row on a machine that takes the
// plunger: off, by the material's thickness (the process's own, 0.25 inch,
// and its focus offset), or by the plunger; the machine is told each as the
// drop-down shows it, and the job saved, closed and opened again shows and
// prints the last.
TEST_F(EditThenPrint, TheAutoFocusChosenIsTheOneTheMachineIsTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(
        QStringLiteral("Auto focus"), page(rect({1, 1, 1, 1}, "square")),
        QStringLiteral("<list><process processName=\"Engrave\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                       "rasterPower=\"40\" materialThickness=\"250\" offsetFocus=\"30\">"
                       "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process></list>")));
    using Focus = std::vector<std::pair<std::string, int>>;
    const Focus off = focusCommands(m.quickPrint());
    EXPECT_EQ(shownAutoFocus(m).toStdString(), "Off");
    // This machine takes the focus offset without auto focus as well.
    EXPECT_EQ(off, (Focus{{"&yE", 30}, {"&yA", -1}, {"&yF", 30}, {"&yB", -1}})) << "off";

    ASSERT_NO_FATAL_FAILURE(chooseAutoFocus(m, QStringLiteral("Thickness")));
    m.dialog->setProperty("currentEditTab", 0);
    EXPECT_EQ(focusCommands(m.quickPrint()), (Focus{{"&yE", 30}, {"&yA", 250}, {"&yF", 30}, {"&yB", 250}})) << "thickness";

    ASSERT_NO_FATAL_FAILURE(chooseAutoFocus(m, QStringLiteral("Plunger")));
    m.dialog->setProperty("currentEditTab", 0);
    const Focus plunger{{"&yE", 30}, {"&yA", -1}, {"&yF", 30}, {"&yB", -1}};
    EXPECT_EQ(focusCommands(m.quickPrint()), plunger) << "plunger";

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    EXPECT_EQ(shownAutoFocus(m).toStdString(), "Plunger") << "opened again";
    m.dialog->setProperty("currentEditTab", 0);
    EXPECT_EQ(focusCommands(m.quickPrint()), plunger) << "opened again";

    ASSERT_NO_FATAL_FAILURE(chooseAutoFocus(m, QStringLiteral("Off")));
    m.dialog->setProperty("currentEditTab", 0);
    EXPECT_EQ(focusCommands(m.quickPrint()), off) << "off again";
}


// On a machine whose fiber source takes a pulse waveform, the "Wave" row of
// each process at its highest and lowest: the engraving and the cut are
// each given the waveform their row shows.
TEST_F(EditThenPrint, TheWaveformOfEachProcessIsTheOneItsRowShows)
{
    EditAndPrint m;
    GalvoBench::make(Machine::SORVEK_VANTA_24, {{"Fiber", "30*JPT"}});
    auto restored = qScopeGuard([] {
        closeTheDialog();
        GalvoBench::make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
    });
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Waveforms"), engravedAndCut(), processesOf("50", "40", "30", "70")));
    QQuickItem *values = chooseProcess(m, 0);
    ASSERT_TRUE(values);
    QQuickItem *wave = named("waveRow", values);
    ASSERT_TRUE(wave && QTest::qWaitFor([&] { return wave->isVisible(); }, 5000)) << "a Wave row";
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Wave", true));
    const int highest = int(valueControl(values, "Wave")->property("value").toDouble());
    ASSERT_GT(highest, 1);
    values = chooseProcess(m, 1);
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Wave", true));
    ASSERT_NO_FATAL_FAILURE(slideToEnd(values, "Wave", false));
    const int lowest = int(valueControl(values, "Wave")->property("value").toDouble());
    m.dialog->setProperty("currentEditTab", 0);
    const QByteArray file = m.quickPrint();
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    // The engraving's header gives its waveform as PCL "&y#W".
    std::vector<double> engraved;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\x1b&y([0-9]+)W")).globalMatch(QString::fromLatin1(file));
    while (it.hasNext())
        engraved.push_back(it.next().captured(1).toDouble());
    const std::vector<double> cut = PrintFileDecoder::valuesOf(d, "YW");
    EXPECT_EQ(engraved, std::vector<double>{double(highest)}) << "engraved";
    ASSERT_FALSE(cut.empty());
    for (const double v : cut)
        EXPECT_EQ(v, lowest) << "cut";
}

// A rotary chuck holding a thin work piece limits the cut's speed: the
// cut's row shows the limit and the machine cuts at it, while the
// engraving keeps its own speed; the cut's own value comes back when the
// rotary is switched off again.
TEST_F(EditThenPrint, ASpeedLimitedByTheChuckIsShownAndPrintedAsTheLimit)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Chuck limit"), engravedAndCut(), processesOf("80", "40", "100", "70")));
    QQuickItem *page = AdvancedPageTest::advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::flip(page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    typeInto(page, "rotaryDiameterRow", QStringLiteral("0,5"));
    QQuickItem *values = chooseProcess(m, 1);
    ASSERT_TRUE(values);
    QObject *speed = valueControl(values, "Speed");
    ASSERT_TRUE(speed);
    ASSERT_EVENTUALLY(speed->property("value").toDouble() < 100, 5000) << "the chuck limits the cut's speed";
    const double limit = speed->property("value").toDouble();
    ASSERT_GT(limit, 0);
    m.dialog->setProperty("currentEditTab", 0);
    {
        SCOPED_TRACE("limited");
        const PrintedLasers p = lasersOf(m.quickPrint());
        expectLasers(p.engraved, 80, 40, "engraved");
        ASSERT_FALSE(p.cut.empty());
        EXPECT_NEAR(p.cut.front().speed, limit, 1e-6) << "cut";
    }
    page = AdvancedPageTest::advancedPage(m);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::flip(page, "rotaryRow"));
    values = chooseProcess(m, 1);
    ASSERT_EVENTUALLY(valueControl(values, "Speed")->property("value").toDouble() == 100, 5000);
    m.dialog->setProperty("currentEditTab", 0);
    {
        SCOPED_TRACE("rotary off");
        const PrintedLasers p = lasersOf(m.quickPrint());
        expectLasers(p.engraved, 80, 40, "engraved");
        expectLasers(p.cut, 100, 70, "cut");
    }
}

// A stored speed between two marks of its slider (10 and 15): one key press
// steps to the neighbouring mark on that side, shown and printed (it stepped
// from the mark the value was nearest to, skipping one, or changed nothing
// where that mark was the neighbour).
TEST_F(EditThenPrint, AKeyStepsAValueBetweenMarksToTheNeighbouringMark)
{
    struct Step {
        const char *stored;
        Qt::Key key;
        double expected;
    };
    for (const Step &step : {Step{"12.5", Qt::Key_Left, 10}, Step{"12.5", Qt::Key_Right, 15},
                             Step{"13.5", Qt::Key_Right, 15}, Step{"13.5", Qt::Key_Left, 10}}) {
        const QString name = QStringLiteral("Between marks %1 %2")
                                 .arg(QLatin1String(step.stored), step.key == Qt::Key_Left ? "left" : "right");
        SCOPED_TRACE(name.toStdString());
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCut(), processesOf(step.stored, "33.3", "30", "70")));
        QQuickItem *values = chooseProcess(m, 0);
        QObject *speed = valueControl(values, "Speed");
        ASSERT_TRUE(speed);
        ASSERT_EQ(speed->property("value").toDouble(), QByteArray(step.stored).toDouble());
        named("slider", titled(values, QStringLiteral("Speed")))->forceActiveFocus();
        QTest::keyClick(view(), step.key);
        EXPECT_EQ(speed->property("value").toDouble(), step.expected);
        EXPECT_EQ(shownValue(values, "Speed").toStdString(), (QLocale().toString(step.expected, 'f', 1) + QStringLiteral(" %")).toStdString());
        m.dialog->setProperty("currentEditTab", 0);
        expectLasers(lasersOf(m.quickPrint()).engraved, step.expected, 33.3, "engraved");
    }
}
