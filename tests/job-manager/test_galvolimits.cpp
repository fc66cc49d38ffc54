// An engraving and a cut stored with laser values beyond what their rows on
// the Processes page take (a speed or power above 100 %, one below the
// least), as another program wrote them, opened in the job edit dialog on
// each kind of machine (the older series that take whole numbers only,
// through an LPD queue of the test, and the newer ones that take decimals,
// through a listener): the page and the process's card show each value as
// the machine then runs it, and the print file (decoded) holds just that.
// Values within range reach the machine as stored.
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"

#include <QRegularExpression>

#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// A machine of that type and laser; the older series take their prints by
// LPD.
struct Kind {
    const char *name;
    Machine::MachineType type;
    LaserPairList lasers;
};

void PrintTo(const Kind &k, std::ostream *out)
{
    *out << k.name;
}

// The scene's machine made that kind for the life of this object.
struct KindBench : MachineBench
{
    KindBench(EditAndPrint &m, const Kind &k)
        : MachineBench(m, k.type, k.lasers, Machine::driverFromType(k.type) <= Machine::PAZU)
    {
    }
};

class LimitsThenPrint : public EditThenPrint, public ::testing::WithParamInterface<Kind>
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

// The speed, power and (where it shows one) frequency of a process's card
// in the process list ("Speed: 50  Power: 40  Freq: 50%").
PassValues onTheCard(EditAndPrint &m, int row)
{
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    QQuickItem *card =
        list ? named("speedPowerText", named(("processListRow" + std::to_string(row)).c_str(), list)) : nullptr;
    EXPECT_TRUE(card) << "no card of process " << row;
    const QString text = card ? card->property("text").toString() : QString();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    PassValues v;
    for (int i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == QLatin1String("Speed:"))
            v.speed = words[i + 1].toDouble();
        else if (words[i] == QLatin1String("Power:"))
            v.power = words[i + 1].toDouble();
        else if (words[i] == QLatin1String("Freq:"))
            v.frequency = QString(words[i + 1]).remove(QLatin1Char('%')).toDouble();
    }
    return v;
}

// The values the machine got for the engraving's rows and for the cut's
// strokes (not the dot without power the Quorvi's vector part begins with).
Received receivedFor(const QByteArray &file)
{
    Received r = received(file);
    r.cut.clear();
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    for (size_t i = 0; i < d.strokes.size() && i < d.pens.size(); ++i)
        if (d.strokes[i].boundingRect().width() > 0.1)
            r.cut.insert({d.pens[i].speed, d.pens[i].power, d.pens[i].frequency});
    return r;
}

// A job of the engraved and cut parts with those job-wide settings as
// stored, opened in the dialog.
void openWithJobValues(EditAndPrint &m, const QString &name, const QMap<QString, QString> &values)
{
    AdvancedPageTest::openAsJobOfThisVersion(m, name, engravedAndCutDrawing(), AdvancedPageTest::engravedAndCutProcesses(),
                                             values);
}

// The choice a drop-down row of the Advanced page shows.
std::string advancedChoice(EditAndPrint &m, const char *name)
{
    QQuickItem *page = AdvancedPageTest::advancedPage(m);
    QQuickItem *row = page ? named(name, page) : nullptr;
    EXPECT_TRUE(row && row->isVisible()) << "no " << name;
    return row ? row->property("currentText").toString().toStdString() : std::string();
}

} // namespace

// The engraving stored at 150 % speed and 250 % power, the cut at 100.6 %
// speed, 101 % power and 200 % frequency, then each below its least (0 %
// speed, -5 % power and frequency), and with fractions (42.6 %, 12.5 %,
// 41.5 %), beside a job within range: the Processes page, the card and the
// machine say the same speed, power and frequency of each, none above 100 %
// nor below the least, whole numbers on the machines that take no others;
// the job within range prints as stored. The stored values stay
// as they were and the job does not count as changed.
TEST_P(LimitsThenPrint, ALaserValueNoRowTakesIsShownAndSentAsTheMachineRunsIt)
{
    struct Stored {
        const char *name;
        QString engrave, cut;
        std::optional<PassValues> engraved, cutAt; // as it reaches the machine, where known
    };
    const bool decimals = Machine::typeAcceptsDecimalSpeed(GetParam().type);
    const std::vector<Stored> jobs{
        {"above the most", "rasterSpeed=\"150\" rasterPower=\"250\" rasterFreq=\"50\"",
         "vectorSpeed=\"100.6\" vectorPower=\"101\" vectorFreq=\"200\"", std::nullopt, std::nullopt},
        {"below the least", "rasterSpeed=\"0\" rasterPower=\"-5\" rasterFreq=\"50\"",
         "vectorSpeed=\"-3\" vectorPower=\"-0.4\" vectorFreq=\"-5\"", std::nullopt, std::nullopt},
        {"within range", "rasterSpeed=\"100\" rasterPower=\"0\" rasterFreq=\"50\"",
         "vectorSpeed=\"35\" vectorPower=\"100\" vectorFreq=\"50\"", PassValues{100, 0, -1},
         PassValues{35, 100, -1}},
        {"with fractions", "rasterSpeed=\"42.6\" rasterPower=\"33.4\" rasterFreq=\"50\"",
         "vectorSpeed=\"12.5\" vectorPower=\"66.5\" vectorFreq=\"41.5\"", std::nullopt, std::nullopt},
    };
    for (const Stored &job : jobs) {
        SCOPED_TRACE(job.name);
        EditAndPrint m;
        KindBench bench(m, GetParam());
        const QString name = QStringLiteral("Limits %1 %2").arg(GetParam().name, job.name);
        ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), blackEngravedRedCut(job.engrave, job.cut)));
        const PassValues shownEngrave = shownForProcess(m, 0), shownCut = shownForProcess(m, 1);
        const PassValues cardEngrave = onTheCard(m, 0), cardCut = onTheCard(m, 1);
        previewPage(m);
        const Received got = receivedFor(m.quickPrint());
        ASSERT_EQ(got.engraved.size(), 1u) << text(got.engraved);
        ASSERT_EQ(got.cut.size(), 1u) << text(got.cut);
        const PassValues engraved = *got.engraved.begin(), cut = *got.cut.begin();
        for (const auto &[what, shown, card, runs, expected] :
             {std::tuple<const char *, PassValues, PassValues, PassValues, std::optional<PassValues>>{
                  "the engraving", shownEngrave, cardEngrave, engraved, job.engraved},
              {"the cut", shownCut, cardCut, cut, job.cutAt}}) {
            SCOPED_TRACE(what);
            EXPECT_EQ(shown.speed, runs.speed) << "the page shows " << shown.speed << ", the machine runs";
            EXPECT_EQ(shown.power, runs.power) << "the page shows " << shown.power << ", the machine runs";
            EXPECT_EQ(card.speed, runs.speed) << "the card says " << card.speed << ", the machine runs";
            EXPECT_EQ(card.power, runs.power) << "the card says " << card.power << ", the machine runs";
            EXPECT_EQ(shown.frequency, runs.frequency) << "the page shows " << shown.frequency << ", the machine runs";
            if (card.frequency >= 0) {
                EXPECT_EQ(card.frequency, runs.frequency) << "the card says " << card.frequency << ", the machine runs";
            }
            EXPECT_GE(runs.speed, decimals ? 0.01 : 1);
            EXPECT_LE(runs.speed, 100);
            EXPECT_GE(runs.power, 0);
            EXPECT_LE(runs.power, 100);
            if (!decimals) {
                EXPECT_EQ(runs.speed, std::round(runs.speed)) << "a machine of whole numbers";
                EXPECT_EQ(runs.power, std::round(runs.power)) << "a machine of whole numbers";
            }
            if (expected) {
                EXPECT_EQ(runs.speed, expected->speed);
                EXPECT_EQ(runs.power, expected->power);
            }
        }
        const QString kept = storedValue(
            QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = j.SettingsID WHERE j.Name = '%1'")
                .arg(name));
        for (const QString &value : (job.engrave + QLatin1Char(' ') + job.cut).split(QLatin1Char(' ')))
            EXPECT_TRUE(kept.contains(value)) << "the stored " << value.toStdString()
                                              << " changed: " << kept.toStdString();
        QVariant changed;
        ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
        EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LimitsThenPrint,
    ::testing::Values(Kind{"Sorvek32", Machine::SORVEK_32, {{"CO2", "40"}}},
                      Kind{"Quorvi24", Machine::QUORVI_24, {{"CO2", "40"}}},
                      Kind{"Tiko24", Machine::TIKO_24, {{"CO2", "40"}}},
                      Kind{"Pazu24", Machine::PAZU_24, {{"CO2", "40"}}},
                      Kind{"SorvekVanta24", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}}),
    [](const ::testing::TestParamInfo<Kind> &info) { return std::string(info.param.name); });

namespace {

class JobValuesThenPrint : public LimitsThenPrint
{
};

// Whether the dialog's auto focus row shows auto focus on.
bool autoFocusShown(EditAndPrint &m)
{
    m.dialog->setProperty("currentEditTab", 1);
    QQuickItem *row = named("autoFocusRow", named("globalRow", m.dialog));
    EXPECT_TRUE(row && QTest::qWaitFor([&] { return row->isVisible(); }, 5000)) << "the dialog shows no auto focus";
    return row && row->property("autoFocusOn").toBool();
}

// The focus commands of a print file (PCL and HP-GL), in order.
std::string focusCommands(const QByteArray &file)
{
    std::string out;
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if (c.name == "&yA" || c.name == "&yE" || c.name == "&yB" || c.name == "WF" || c.name == "WO" || c.name == "WC")
            out += c.name.toStdString() + QString::number(c.value).toStdString() + " ";
    return out;
}

} // namespace

// A job's resolution and auto focus stored in forms the dialog never writes
// (no resolution at all, a negative one, one with a fraction, one above any
// the machine takes; auto focus as 2 or 1.0), as another program wrote them:
// the resolution row shows the resolution the machine engraves at, and the
// machine focuses as the auto focus row shows (as a job stored with auto
// focus on, or off, is focused).
TEST_P(JobValuesThenPrint, AResolutionOrAutoFocusNoRowWritesIsShownAsTheMachineRunsIt)
{
    const Machine::MachineType type = GetParam().type;
    for (const char *stored : {"0", "-300", "nan", "300.0", "250.6", "100000"}) {
        SCOPED_TRACE(std::string("resolution ") + stored);
        EditAndPrint m;
        KindBench bench(m, GetParam());
        ASSERT_NO_FATAL_FAILURE(openWithJobValues(m, QStringLiteral("Resolution %1 %2").arg(GetParam().name, stored),
                                                  {{QStringLiteral("rasterResolution"), QLatin1String(stored)}}));
        const int shown = AdvancedPageTest::shownResolution(m);
        EXPECT_TRUE(Machine::isAcceptedResolution(type, shown)) << "the row shows " << shown;
        previewPage(m);
        EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).resolution, shown) << "the row shows " << shown;
    }
    std::map<bool, std::string> focused;
    for (const char *stored : {"1", "0", "2", "1.0", "-1"}) {
        SCOPED_TRACE(std::string("auto focus ") + stored);
        EditAndPrint m;
        KindBench bench(m, GetParam());
        ASSERT_NO_FATAL_FAILURE(openWithJobValues(m, QStringLiteral("Auto focus %1 %2").arg(GetParam().name, stored),
                                                  {{QStringLiteral("autoFocus"), QLatin1String(stored)}}));
        const bool on = autoFocusShown(m);
        previewPage(m);
        const std::string commands = focusCommands(m.quickPrint());
        if (focused.count(on))
            EXPECT_EQ(commands, focused[on]) << "the row shows auto focus " << (on ? "on" : "off");
        else
            focused[on] = commands;
    }
    EXPECT_NE(focused[true], focused[false]) << "auto focus on and off are focused alike";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JobValuesThenPrint,
    ::testing::Values(Kind{"Sorvek32", Machine::SORVEK_32, {{"CO2", "40"}}},
                      Kind{"Pazu16", Machine::PAZU_16, {{"CO2", "30"}}}),
    [](const ::testing::TestParamInfo<Kind> &info) { return std::string(info.param.name); });

namespace {

// The waveform a process's Wave row shows.
double shownWave(EditAndPrint &m, int process)
{
    if (!chooseProcess(m, process))
        return -1;
    QQuickItem *values = named("currentProcessValues", named("processesPage", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return values && values->property("listIndex").toInt() == process; }, 5000));
    QQuickItem *row = values ? titled(settledOnScreen(values), QStringLiteral("Wave")) : nullptr;
    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
    EXPECT_TRUE(row && control && QTest::qWaitFor([&] { return row->isVisible() && control->property("hasSetValue").toBool(); }, 5000))
        << "no Wave row of process " << process;
    return control ? control->property("value").toDouble() : -1;
}

} // namespace

// On a machine whose fiber source has waveforms, an engraving stored with a
// waveform above the most the source has and a cut with one below 0, as
// another program wrote them: each process's Wave row shows the waveform
// the machine is sent (the engraving's in its PCL header, the cut's in its
// pen's "YW").
TEST_F(LimitsThenPrint, AWaveformNoRowTakesIsShownAsTheMachineIsSentIt)
{
    EditAndPrint m;
    const Kind waveforms{"SorvekVanta24", Machine::SORVEK_VANTA_24, {{"Fiber", "30*JPT"}}};
    KindBench bench(m, waveforms);
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    ASSERT_TRUE(machine && machine->anyLaserWaveform());
    ASSERT_LT(machine->maxWaveform(), 999);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Waveforms no row takes"), engravedAndCutDrawing(),
                                   blackEngravedRedCut(QStringLiteral("rasterSpeed=\"50\" rasterPower=\"40\" "
                                                                      "rasterFreq=\"50\" rasterPulse=\"999\""),
                                                       QStringLiteral("vectorSpeed=\"30\" vectorPower=\"70\" "
                                                                      "vectorFreq=\"50\" vectorPulse=\"-3\""))));
    const double engraveShown = shownWave(m, 0), cutShown = shownWave(m, 1);
    previewPage(m);
    const QByteArray file = m.quickPrint();
    ASSERT_FALSE(file.isEmpty());
    // The engraving's header gives its waveform as PCL "&y#W".
    std::vector<double> engraved;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\x1b&y([0-9]+)W")).globalMatch(QString::fromLatin1(file));
    while (it.hasNext())
        engraved.push_back(it.next().captured(1).toDouble());
    const std::vector<double> cut = PrintFileDecoder::valuesOf(PrintFileDecoder::decode(file), "YW");
    EXPECT_EQ(engraved, std::vector<double>{engraveShown}) << "the engraving's row shows " << engraveShown;
    ASSERT_FALSE(cut.empty());
    for (const double v : cut)
        EXPECT_EQ(v, cutShown) << "the cut's row shows " << cutShown;
    EXPECT_LE(engraveShown, machine->maxWaveform());
    EXPECT_GE(cutShown, 0);
    const QString kept = storedValue(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = "
                                                    "j.SettingsID WHERE j.Name = 'Waveforms no row takes'"));
    // (A whole-number setting is read rounded half up: -3 is kept as -2.)
    EXPECT_TRUE(kept.contains(QStringLiteral("rasterPulse=\"999\""))
                && kept.contains(QRegularExpression(QStringLiteral("vectorPulse=\"-[0-9]+\""))))
        << "the stored waveforms changed: " << kept.toStdString();
    QVariant changed;
    ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
}

// A job's engrave type stored as no type the Advanced page offers (5, -1),
// beside the three it offers: the page names the type the machine engraves
// by, Standard (rows of dots) for those it does not know, Stamp and 3D
// (rows of grey) for theirs.
TEST_P(JobValuesThenPrint, AnEngraveTypeNoRowOffersIsShownAsTheMachineEngravesIt)
{
    for (const auto &[stored, kind] : std::vector<std::pair<const char *, const char *>>{
             {"0", "Standard"}, {"1", "Stamp"}, {"2", "3D"}, {"5", "Standard"}, {"-1", "Standard"}}) {
        SCOPED_TRACE(std::string("engrave type ") + stored);
        EditAndPrint m;
        KindBench bench(m, GetParam());
        ASSERT_NO_FATAL_FAILURE(openWithJobValues(m, QStringLiteral("Engrave type %1 %2").arg(GetParam().name, stored),
                                                  {{QStringLiteral("rasterType"), QLatin1String(stored)}}));
        EXPECT_EQ(advancedChoice(m, "engraveTypeRow"), kind) << "the page shows";
        previewPage(m);
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(m.quickPrint());
        ASSERT_FALSE(d.rows.empty()) << "nothing engraved";
        EXPECT_EQ(d.rows.front().grey, std::string(kind) != "Standard") << "the machine engraves rows of grey";
        QVariant changed;
        ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
        EXPECT_FALSE(changed.toBool()) << "the job counts as changed by the operator";
    }
}

// On a machine with a plunger, a job stored with auto focus on and a focus
// type the drop-down does not offer (5, -1) beside the two it offers: the
// drop-down names the way the machine is told to focus, and the machine
// focuses as a job of that choice is focused.
TEST_F(LimitsThenPrint, AnAutoFocusTypeNoRowOffersIsShownAsTheMachineFocuses)
{
    const Kind plunger{"SorvekVanta24", Machine::SORVEK_VANTA_24, {{"CO2", "30"}}};
    std::map<std::string, std::string> focused; // the focus commands, by the choice shown
    for (const char *stored : {"0", "1", "5", "-1"}) {
        SCOPED_TRACE(std::string("auto focus type ") + stored);
        EditAndPrint m;
        KindBench bench(m, plunger);
        ASSERT_TRUE(Machine::typeAcceptsAutoFocusPlunger(plunger.type));
        ASSERT_NO_FATAL_FAILURE(openWithJobValues(
            m, QStringLiteral("Auto focus type %1").arg(stored),
            {{QStringLiteral("autoFocus"), QStringLiteral("1")}, {QStringLiteral("autoFocusType"), QLatin1String(stored)}}));
        m.dialog->setProperty("currentEditTab", 1);
        QQuickItem *select = named("autoFocusDropdown", named("globalRow", m.dialog));
        ASSERT_TRUE(select && QTest::qWaitFor([&] { return select->isVisible(); }, 5000)) << "no auto focus drop-down";
        const std::string shown = select->property("currentText").toString().toStdString();
        previewPage(m);
        const std::string commands = focusCommands(m.quickPrint());
        if (focused.count(shown))
            EXPECT_EQ(commands, focused[shown]) << "the drop-down shows " << shown;
        else
            focused[shown] = commands;
    }
    EXPECT_EQ(focused.size(), 2u) << "the choices shown";
    EXPECT_NE(focused["Thickness"], focused["Plunger"]) << "focused alike by thickness and by the plunger";
}

namespace {

// The centering commands of a print file (PCL "&yZ", "&lU", "&lZ", "&lW",
// "&lV"), in order.
std::string centeringCommands(const QByteArray &file)
{
    std::string out;
    for (const PrintFileDecoder::Command &c : PrintFileDecoder::decode(file).commands)
        if (c.name == "&yZ" || c.name == "&lU" || c.name == "&lZ" || c.name == "&lW" || c.name == "&lV")
            out += c.name.toStdString() + QString::number(c.value).toStdString() + " ";
    return out;
}

} // namespace

// A job's centering point stored as none the Advanced page offers (15, -3),
// beside two it offers: the page names the centering the machine is told,
// none for those it does not know, and the machine is told as a job of that
// choice is.
TEST_P(JobValuesThenPrint, ACenteringPointNoRowOffersIsShownAsTheMachineIsTold)
{
    std::map<std::string, std::string> told; // the centering commands, by the choice shown
    for (const auto &[stored, kind] : std::vector<std::pair<const char *, const char *>>{
             {"0", "None"}, {"2", "Center-Center"}, {"15", "None"}, {"-3", "None"}}) {
        SCOPED_TRACE(std::string("centering ") + stored);
        EditAndPrint m;
        KindBench bench(m, GetParam());
        ASSERT_NO_FATAL_FAILURE(openWithJobValues(m, QStringLiteral("Centering %1 %2").arg(GetParam().name, stored),
                                                  {{QStringLiteral("centerEngraving"), QLatin1String(stored)}}));
        const std::string shown = advancedChoice(m, "centeringRow");
        EXPECT_EQ(shown, kind) << "the page shows";
        previewPage(m);
        const std::string commands = centeringCommands(m.quickPrint());
        if (told.count(shown))
            EXPECT_EQ(commands, told[shown]) << "the page shows " << shown;
        else
            told[shown] = commands;
    }
    EXPECT_NE(told["None"], told["Center-Center"]) << "told alike to center and not to";
}
