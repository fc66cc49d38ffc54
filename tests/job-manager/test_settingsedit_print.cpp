// The process settings of a job open in the job edit dialog as they change
// under it and by the operator: the machine's laser changed in the shared
// database (another program changed it and the job manager read its
// machine list again), a material of the library imported and one of its
// values overridden, then undone, redone, saved and the material removed.
// The Processes page shows the limits of the machine as it now is, the
// machine gets what the page shows, and the job keeps the values the
// operator gave it. Printed with Quick Print through the dashboard to a
// listener (an LPD queue for the older machines) of the test on 127.0.0.1,
// the print file decoded.
#include "common/database/processes/qmlprocessmodel.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"

#include <QLocale>

#include <set>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace LibraryTest;

// An engraving of the black part with the second laser, and a cut of the
// red one at that frequency.
QString processesWithCutAt(const char *cutFrequency)
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"40\" laserType=\"1\" rasterFreq=\"9\"><objects><processPage page=\"0\"><object "
                          "id=\"engraved\"/></processPage></objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"30\" "
                          "vectorPower=\"70\" vectorFreq=\"%1\"><objects><processPage page=\"0\"><object "
                          "id=\"cut\"/></processPage></objects></process></list>")
        .arg(QLatin1String(cutFrequency));
}

// The Processes page with the cut chosen in its list, and its frequency row.
QQuickItem *cutFrequencyRow(EditAndPrint &m)
{
    if (!chooseProcess(m, 1))
        return nullptr;
    QQuickItem *values = named("currentProcessValues", named("processesPage", m.dialog));
    EXPECT_TRUE(QTest::qWaitFor([&] { return values && values->property("listIndex").toInt() == 1; }, 5000));
    QQuickItem *row = values ? titled(settledOnScreen(values), QStringLiteral("Frequency")) : nullptr;
    EXPECT_TRUE(row && row->isVisible()) << "the page shows no frequency";
    return row;
}

// The frequency the page shows for the cut, and the top of its track.
struct Shown {
    double value = -1;
    double top = -1;
};

Shown shownForTheCut(EditAndPrint &m)
{
    Shown s;
    QQuickItem *row = cutFrequencyRow(m);
    QObject *control = row ? row->property("control").value<QObject *>() : nullptr;
    EXPECT_TRUE(control && QTest::qWaitFor([&] { return control->property("hasSetValue").toBool(); }, 5000));
    if (control) {
        s.value = control->property("value").toDouble();
        s.top = control->property("maximumValue").toDouble();
    }
    return s;
}

QString storedCutFrequency(EditAndPrint &m)
{
    auto *model = qobject_cast<QmlProcessModel *>(m.dialog->property("processModel").value<QObject *>());
    return model ? model->dataAtIndex(1, QStringLiteral("vectorFreq")).toString() : QString();
}

// The frequencies the machine cuts the cut's strokes at.
std::string cutAt(const QByteArray &file)
{
    std::string out;
    for (const double v : cutFrequencies(file))
        out += (out.empty() ? "" : ", ") + QString::number(v, 'g', 10).toStdString();
    return out.empty() ? "none" : out;
}

// Whether the dialog holds changes of the job not yet saved (what it asks
// about when closed).
bool unsavedChanges(EditAndPrint &m)
{
    QVariant changed;
    EXPECT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    return changed.toBool();
}

class SettingsEditThenPrint : public EditThenPrint
{
protected:
    void TearDown() override
    {
        driver().closeAll();
    }
};

} // namespace

// A Quorvi V3 whose fiber of 50 W runs frequencies up to 34, a job's cut at
// 30. Its fiber changed to one of 30 W (up to 18) while the job is open:
// the page's track ends at 18 and shows the cut there, and the machine cuts
// at 18, while the job keeps the 30 the operator gave it (nothing of the job
// was changed); the fiber of 50 W again, the page shows 30 and the machine
// cuts at 30. The frequency the operator then sets is kept and printed.
TEST_F(SettingsEditThenPrint, AFiberChangedWhileTheJobIsOpenSetsTheLimitsShownAndPrinted)
{
    EditAndPrint m;
    const LaserPairList strong{{"Fiber", "50"}}, weak{{"Fiber", "30"}};
    OlderBench bench(m, Machine::QUORVI_V3_24, strong);
    ASSERT_EQ(Machine::maxFrequency(Machine::QUORVI_V3_24, strong), 34);
    ASSERT_EQ(Machine::maxFrequency(Machine::QUORVI_V3_24, weak), 18);
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Fiber changed"), engravedAndCutDrawing(), processesWithCutAt("30")));
    ASSERT_FALSE(unsavedChanges(m));
    {
        SCOPED_TRACE("the fiber of 50 W");
        const Shown s = shownForTheCut(m);
        EXPECT_EQ(s.value, 30);
        EXPECT_EQ(s.top, 34);
        previewPage(m);
        EXPECT_EQ(cutAt(m.quickPrint()), "30");
    }
    GalvoBench::make(Machine::QUORVI_V3_24, weak);
    {
        SCOPED_TRACE("the fiber changed to 30 W while the job is open");
        ASSERT_EVENTUALLY(shownForTheCut(m).top == 18, 5000) << "the track ends at " << shownForTheCut(m).top;
        EXPECT_EQ(shownForTheCut(m).value, 18);
        previewPage(m);
        EXPECT_EQ(cutAt(m.quickPrint()), "18");
        EXPECT_EQ(storedCutFrequency(m).toStdString(), "30") << "the limit of the machine changed the job";
        EXPECT_FALSE(unsavedChanges(m)) << "the job counts as changed by the operator";
    }
    GalvoBench::make(Machine::QUORVI_V3_24, strong);
    {
        SCOPED_TRACE("the fiber of 50 W again");
        ASSERT_EVENTUALLY(shownForTheCut(m).top == 34, 5000) << "the track ends at " << shownForTheCut(m).top;
        EXPECT_EQ(shownForTheCut(m).value, 30);
        previewPage(m);
        EXPECT_EQ(cutAt(m.quickPrint()), "30");
        EXPECT_EQ(storedCutFrequency(m).toStdString(), "30");
    }
    {
        SCOPED_TRACE("moved by the operator a mark down, to 26");
        QQuickItem *row = cutFrequencyRow(m);
        QQuickItem *slider = row ? named("slider", row) : nullptr;
        ASSERT_TRUE(slider);
        slider->forceActiveFocus();
        QTest::keyClick(view(), Qt::Key_Left);
        ASSERT_EVENTUALLY(shownForTheCut(m).value == 26, 5000) << "the row shows " << shownForTheCut(m).value;
        EXPECT_EQ(storedCutFrequency(m).toStdString(), "26");
        previewPage(m);
        EXPECT_EQ(cutAt(m.quickPrint()), "26");
    }
}

// A material imported into the engraving and its power then raised on the
// Processes page: the machine engraves with the material's speed and
// frequency and the raised power. Every step undone, the job prints as it
// was; redone, with the raised power again (the value was set after the
// import, and the import's redo keeps it); so too saved, closed and opened
// again, and after the material is removed from the library, whose stored
// material the override never changed.
TEST_F(SettingsEditThenPrint, AMaterialsValueOverriddenOutlivesUndoRedoASaveAndTheMaterialsRemoval)
{
    const QString material = QStringLiteral("Oak 4 mm");
    addMaterial(material,
                QStringLiteral("<process processType=\"1\" rasterSpeed=\"27\" rasterPower=\"63\" rasterFreq=\"35\"/>"));
    const PassValues asStored{50, 40, 50}, cut{30, 70, 50};
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Oak overridden"), engravedAndCutDrawing(), blackEngravedRedCut()));
    ASSERT_NO_FATAL_FAILURE(importMaterial(m, 0, material));
    {
        SCOPED_TRACE("imported");
        expectPrintedAsShown(m, {27, 63, 35}, cut);
    }
    double raised = 0;
    ASSERT_NO_FATAL_FAILURE(raiseFirstProcessPower(m, 63, 80, raised));
    const PassValues overridden{27, raised, 35};
    {
        SCOPED_TRACE("its power raised");
        expectPrintedAsShown(m, overridden, cut);
    }
    m.undoAll();
    {
        SCOPED_TRACE("everything undone");
        expectPrintedAsShown(m, asStored, cut);
    }
    m.redoAll();
    {
        SCOPED_TRACE("everything redone");
        expectPrintedAsShown(m, overridden, cut);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrintedAsShown(m, overridden, cut);
    }
    EXPECT_TRUE(storedValue(QStringLiteral("SELECT ProcessSettings FROM Settings WHERE Name = '%1'").arg(material))
                    .contains(QStringLiteral("rasterPower=\"63\"")))
        << "the override reached the library's material";
    closeTheDialog();
    QSqlQuery remove(DBMain::inst().database());
    ASSERT_TRUE(remove.exec(QStringLiteral("DELETE FROM Settings WHERE Name = '%1'").arg(material)))
        << remove.lastError().text().toStdString();
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    {
        SCOPED_TRACE("the material removed from the library, the job opened again");
        expectPrintedAsShown(m, overridden, cut);
    }
}

QString storedGlobal(EditAndPrint &m, const QString &key)
{
    QObject *model = m.dialog->property("model").value<QObject *>();
    QVariant value;
    if (model)
        QMetaObject::invokeMethod(m.dialog, "getCurrentItemGlobalSetting", Q_RETURN_ARG(QVariant, value),
                                  Q_ARG(QVariant, key), Q_ARG(QVariant, false), Q_ARG(QVariant, QVariant()));
    return value.toString();
}

// A job engraved at 300 dots an inch (as a machine of the Orvath series
// takes it) opened for a Pazu, whose resolutions are 100, 200, 250, 400, 500
// and 1000: the dialog's resolution row shows the 250 the machine engraves
// at, and the machine engraves at what the row shows, while the job keeps
// its 300 until the operator moves the row; the machine made one of the
// Orvath series while the job is open, the row shows 300 and the machine
// engraves at 300; moved to 400 on the Pazu, the machine engraves at 400.
TEST_F(SettingsEditThenPrint, AResolutionTheMachineDoesNotTakeShowsAsItEngraves)
{
    EditAndPrint m;
    OlderBench bench(m, Machine::PAZU_16, {{"CO2", "30"}});
    ASSERT_FALSE(Machine::isAcceptedResolution(Machine::PAZU_16, 300));
    const int runs = int(Machine::nearestAcceptedResolution(Machine::PAZU_16, 300));
    ASSERT_EQ(runs, 250);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::openAsJobOfThisVersion(
        m, QStringLiteral("Resolution of another series"), engravedAndCutDrawing(),
        AdvancedPageTest::engravedAndCutProcesses(), {{QStringLiteral("rasterResolution"), QStringLiteral("300")}}));
    using AdvancedPageTest::resolutionRow;
    using AdvancedPageTest::shownResolution;
    {
        SCOPED_TRACE("as stored");
        EXPECT_EQ(shownResolution(m), runs);
        previewPage(m);
        EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).resolution, runs);
        EXPECT_EQ(storedGlobal(m, QStringLiteral("rasterResolution")).toStdString(), "300");
        EXPECT_FALSE(unsavedChanges(m)) << "the job counts as changed by the operator";
    }
    // The machine made one of the Orvath series while the job is open.
    GalvoBench::make(Machine::TIKO_24, {{"CO2", "40"}});
    ASSERT_TRUE(Machine::isAcceptedResolution(Machine::TIKO_24, 300));
    {
        SCOPED_TRACE("the machine made an Orvath");
        ASSERT_EVENTUALLY(shownResolution(m) == 300, 5000) << "the row shows " << shownResolution(m);
        previewPage(m);
        EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).resolution, 300);
    }
    GalvoBench::make(Machine::PAZU_16, {{"CO2", "30"}});
    {
        SCOPED_TRACE("a Pazu again");
        ASSERT_EVENTUALLY(shownResolution(m) == runs, 5000) << "the row shows " << shownResolution(m);
        EXPECT_EQ(storedGlobal(m, QStringLiteral("rasterResolution")).toStdString(), "300");
    }
    {
        SCOPED_TRACE("moved by the operator a mark up, to 400");
        QQuickItem *row = resolutionRow(m);
        QQuickItem *slider = row ? named("slider", row) : nullptr;
        ASSERT_TRUE(slider);
        slider->forceActiveFocus();
        QTest::keyClick(view(), Qt::Key_Right);
        ASSERT_EVENTUALLY(shownResolution(m) == 400, 5000) << "the row shows " << shownResolution(m);
        EXPECT_EQ(storedGlobal(m, QStringLiteral("rasterResolution")).toStdString(), "400");
        previewPage(m);
        EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).resolution, 400);
    }
}

// A speed and a power stored outside what the machine runs (0 and -5, or a
// power of 150, as another program wrote them): the machine runs values it
// takes instead (the default speed and power, the top power), and the page
// and the card show those, not the values it does not run.
struct StoredOutside {
    const char *job;
    const char *stored;
    const char *kept[2];
};

class StoredOutsideThenPrint : public SettingsEditThenPrint, public ::testing::WithParamInterface<StoredOutside> {};

TEST_P(StoredOutsideThenPrint, ASpeedOrPowerStoredOutsideWhatTheMachineRunsIsShownAsTheMachineRunsIt)
{
    const StoredOutside &c = GetParam();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QString::fromLatin1(c.job), engravedAndCutDrawing(),
                                   blackEngravedRedCut(QString::fromLatin1(c.stored))));
    const PassValues shown = shownForProcess(m, 0);
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    QQuickItem *card = list ? named("speedPowerText", named("processListRow0", list)) : nullptr;
    ASSERT_TRUE(card);
    const QString cardText = card->property("text").toString();
    previewPage(m);
    const Received got = received(m.quickPrint());
    ASSERT_EQ(got.engraved.size(), 1u) << text(got.engraved);
    const double runs = got.engraved.begin()->speed;
    EXPECT_EQ(shown.speed, runs) << "the page shows " << shown.speed;
    EXPECT_TRUE(cardText.startsWith(QStringLiteral("Speed: %1 ").arg(runs))) << "the card: " << cardText.toStdString();
    const double powered = got.engraved.begin()->power;
    EXPECT_GE(powered, 0);
    EXPECT_LE(powered, 100);
    EXPECT_EQ(shown.power, powered) << "the page shows " << shown.power;
    EXPECT_TRUE(cardText.contains(QStringLiteral("Power: %1").arg(powered))) << "the card: " << cardText.toStdString();
    const QString kept = storedValue(QStringLiteral("SELECT s.ProcessSettings FROM Jobs j JOIN Settings s ON s.ID = "
                                                    "j.SettingsID WHERE j.Name = '%1'").arg(QString::fromLatin1(c.job)));
    for (const char *value : c.kept)
        EXPECT_TRUE(kept.contains(QString::fromLatin1(value))) << "the job's stored values changed: " << kept.toStdString();
    EXPECT_FALSE(unsavedChanges(m)) << "the job counts as changed by the operator";
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredOutsideThenPrint,
    ::testing::Values(StoredOutside{"Speed of nothing", "rasterSpeed=\"0\" rasterPower=\"-5\" rasterFreq=\"50\"",
                                    {"rasterSpeed=\"0\"", "rasterPower=\"-5\""}},
                      StoredOutside{"Power past the top", "rasterSpeed=\"40\" rasterPower=\"150\" rasterFreq=\"50\"",
                                    {"rasterSpeed=\"40\"", "rasterPower=\"150\""}}),
    [](const ::testing::TestParamInfo<StoredOutside> &i) { return std::string(i.param.job[0] == 'S' ? "BelowTheLeast" : "PastTheTop"); });

// A chuck holding a thin work piece limits the cut's speed: the cut's card
// in the process list says the speed the page shows and the machine cuts
// at, not the stored one it does not run.
TEST_F(SettingsEditThenPrint, TheCutsCardSaysTheSpeedTheChuckLimitsItTo)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Chuck on the card"), engravedAndCutDrawing(),
                                   blackEngravedRedCut(QStringLiteral("rasterSpeed=\"80\" rasterPower=\"40\""),
                                                       QStringLiteral("vectorSpeed=\"100\" vectorPower=\"70\""))));
    QQuickItem *page = AdvancedPageTest::advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::flip(page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(AdvancedPageTest::choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    typeInto(page, "rotaryDiameterRow", QLocale().toString(0.5));
    PassValues shown;
    ASSERT_EVENTUALLY((shown = shownForProcess(m, 1)).speed < 100, 5000) << "the chuck limits the cut's speed";
    QQuickItem *list = named("processList", named("processesPage", m.dialog));
    const auto cardOf = [&](int row) {
        QQuickItem *card = list ? named("speedPowerText", named(("processListRow" + std::to_string(row)).c_str(), list))
                                : nullptr;
        return card ? card->property("text").toString() : QString();
    };
    EXPECT_TRUE(cardOf(1).startsWith(QStringLiteral("Speed: %1 ").arg(shown.speed)))
        << "the page shows " << shown.speed << ", the card: " << cardOf(1).toStdString();
    EXPECT_TRUE(cardOf(0).startsWith(QStringLiteral("Speed: 80 "))) << "the engraving's card: " << cardOf(0).toStdString();
    previewPage(m);
    const Received got = received(m.quickPrint());
    ASSERT_EQ(got.cut.size(), 1u) << text(got.cut);
    EXPECT_EQ(got.cut.begin()->speed, shown.speed);
}
