// Hatch grids the test-grid dialog takes field by field but the settings
// engine refuses as a whole (too many hatch lines for one grid): the dialog
// tells the operator the engine's reason and holds Save while it is open,
// so the values typed are still there to be mended. Once mended, the grid
// is saved, stored with the spacings typed, and printed through the
// dashboard to a listener of the test, the print file decoded.
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "common/qmlmodels/listmanager.h"
#include "tests/common/database/databasetestutil.h"
#include "tests/job-manager/testgridtestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/logcapture.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <set>
#include <string>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace TestGridDialog;

// Spacings across, in the operator's unit: the least the dialog takes and
// one near it (refused over 25 x 25 cells), then ones the engine takes.
struct SpacingCase {
    const char *name;
    int unit; // 0 inches, 2 millimetres
    const char *size; // of a cell: 25 x 25 of them fit the galvo's field
    const char *refusedFrom, *refusedTo;
    const char *takenFrom, *takenTo;
    double takenFromInches, takenToInches;
};

class GridSpacing : public EditThenPrint, public ::testing::WithParamInterface<SpacingCase>
{
};

// The spacings of the hatch patterns of job `jobId` as its settings row in
// the file holds them (read by sqlite3), in inches.
std::set<std::string> storedSpacings(int jobId)
{
    QString processes = DbTest::sqlite(
        DBMain::inst().path(),
        QStringLiteral("SELECT ProcessSettings FROM Settings WHERE ID = (SELECT SettingsID FROM Jobs WHERE ID = %1)").arg(jobId));
    processes.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""));
    std::set<std::string> spacings;
    const QRegularExpression hatch(QStringLiteral("<hatch [^>]*spacing=\"([^\"]+)\""));
    for (auto it = hatch.globalMatch(processes); it.hasNext();)
        spacings.insert(QString::number(it.next().captured(1).toDouble(), 'g', 4).toStdString());
    return spacings;
}

} // namespace

TEST_P(GridSpacing, ARefusedSpacingIsToldAndHeldWhileTheDialogIsOpen)
{
    const SpacingCase &c = GetParam();
    const GalvoBench galvo;
    EditAndPrint m;
    const OperatorUnit unit(c.unit);
    ListManager::inst()->populateJobFolderList(ListManager::inst()->jobFolderModel(), sceneFolder(), true);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    m.name = QStringLiteral("Spacings %1").arg(QLatin1String(c.name));
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, m.name, QStringLiteral("Hatch")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Spacing")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Angle")));
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, {{"sizeField", QLatin1String(c.size)}, {"columnsField", "25"}, {"rowsField", "25"},
                                             {"xMin", QLatin1String(c.refusedFrom)},
                                             {"xMax", QLatin1String(c.refusedTo)}}));

    QQuickItem *save = named("saveButton", named("primaryArea", qobject_cast<QQuickItem *>(frame())));
    ASSERT_TRUE(save && save->isVisible());
    QQuickItem *told = named("refusalLabel", dialog);
    ASSERT_TRUE(told);
    EXPECT_FALSE(save->isEnabled()) << "Save offered on a grid the settings engine refuses";
    ASSERT_EVENTUALLY(told->isVisible(), 5000) << "the operator is not told why";
    EXPECT_TRUE(told->property("text").toString().contains(QLatin1String("too many hatch lines")))
        << told->property("text").toString().toStdString();
    EXPECT_TRUE(view()->grabWindow().save(testArtefactDir(QStringLiteral("test-grid")) +
                                          QStringLiteral("/spacing-refused-%1.png").arg(QLatin1String(c.name))));
    // Save clicked all the same, and the frame's save (as its shortcut asks
    // for it): the dialog stays open with the values typed, nothing is sent.
    QSignalSpy made(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationSucceeded);
    QSignalSpy failed(&SettingsGenerator::inst(), &SettingsGenerator::settingsGenerationFailed);
    click(save);
    QMetaObject::invokeMethod(frame(), "saveCurrentProcess");
    QCoreApplication::processEvents();
    EXPECT_EQ(primaryDialog(), dialog) << "the dialog closed on a refused grid";
    EXPECT_TRUE(made.isEmpty() && failed.isEmpty()) << "a grid was handed on";
    EXPECT_EQ(textFieldIn(named("xMin", dialog))->property("text").toString(), QLatin1String(c.refusedFrom));

    // Mended in the dialog: fewer cells and wider spacings; the grid is made.
    ASSERT_NO_FATAL_FAILURE(typeAll(dialog, {{"columnsField", "3"}, {"rowsField", "2"}, {"xMin", QLatin1String(c.takenFrom)},
                                             {"xMax", QLatin1String(c.takenTo)}}));
    ASSERT_EVENTUALLY(!told->isVisible(), 5000) << told->property("text").toString().toStdString();
    PrintFileDecoder::Decoded decoded;
    ASSERT_NO_FATAL_FAILURE(saveAndPrint(m, decoded));
    EXPECT_FALSE(decoded.strokes.empty()) << "no cell was hatched";
    const int jobId = storedJob(m.name);
    ASSERT_GT(jobId, 0);
    const double mid = (c.takenFromInches + c.takenToInches) / 2;
    const std::set<std::string> wanted{QString::number(c.takenFromInches, 'g', 4).toStdString(),
                                       QString::number(mid, 'g', 4).toStdString(),
                                       QString::number(c.takenToInches, 'g', 4).toStdString()};
    EXPECT_EQ(storedSpacings(jobId), wanted) << "the cells' spacings as stored";
}

INSTANTIATE_TEST_SUITE_P(Units, GridSpacing,
                         ::testing::Values(SpacingCase{"Inches", 0, "0.1", "0.00001", "0.00002", "0.004", "0.012", 0.004, 0.012},
                                           SpacingCase{"Millimetres", 2, "2.5", "0.0003", "0.0005", "0.1", "0.3", 0.1 / 25.4, 0.3 / 25.4}),
                         [](const ::testing::TestParamInfo<SpacingCase> &info) { return std::string(info.param.name); });

// A name longer than a job's name may be (256 characters typed): the engine
// refuses the grid for it, the dialog tells why and holds Save; one
// character taken off, Save is offered.
TEST_F(EditThenPrint, ANameTooLongForAJobIsToldAndHeld)
{
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    const QString name(256, QLatin1Char('n'));
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, name, QStringLiteral("Vector")));
    QQuickItem *save = named("saveButton", named("primaryArea", qobject_cast<QQuickItem *>(frame())));
    QQuickItem *told = named("refusalLabel", dialog);
    ASSERT_TRUE(save && told);
    EXPECT_FALSE(save->isEnabled()) << "Save offered on a name no job takes";
    ASSERT_EVENTUALLY(told->isVisible(), 5000) << "the operator is not told why";
    EXPECT_TRUE(told->property("text").toString().contains(QLatin1String("job_name")))
        << told->property("text").toString().toStdString();
    QQuickItem *field = textFieldIn(named("nameField", dialog));
    ASSERT_TRUE(field);
    click(inView(field));
    QTest::keyClick(view(), Qt::Key_End);
    QTest::keyClick(view(), Qt::Key_Backspace);
    ASSERT_EVENTUALLY(save->isEnabled(), 5000) << told->property("text").toString().toStdString();
    EXPECT_FALSE(told->isVisible());
}

// The operator works in German: the engine's reason a grid is refused is
// told in German, in the open dialog and in the notice that tells of a grid
// refused after the dialog had closed (a report line keeps its field).
TEST_F(EditThenPrint, TheEngineReasonIsToldInTheOperatorsLanguage)
{
    const GalvoBench galvo;
    QmlTranslator *translator = window().translator();
    ASSERT_TRUE(translator);
    const auto english = qScopeGuard([translator] { translator->changeLanguage(QStringLiteral("English")); });
    translator->changeLanguage(QStringLiteral("Deutsch"));
    ASSERT_EQ(translator->languageName(), QStringLiteral("Deutsch"));
    const OperatorUnit unit(0);
    QQuickItem *dialog = openTheTestGridDialog();
    ASSERT_TRUE(dialog);
    ASSERT_NO_FATAL_FAILURE(beginGrid(dialog, QStringLiteral("Abstände"), QStringLiteral("Schraffur")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "xBox", QStringLiteral("Abstand")));
    ASSERT_NO_FATAL_FAILURE(choose(dialog, "yBox", QStringLiteral("Winkel")));
    ASSERT_NO_FATAL_FAILURE(
        typeAll(dialog, {{"sizeField", "0.1"}, {"columnsField", "25"}, {"rowsField", "25"}, {"xMin", "0.00001"}, {"xMax", "0.00002"}}));
    QQuickItem *told = named("refusalLabel", dialog);
    ASSERT_TRUE(told);
    ASSERT_EVENTUALLY(told->isVisible(), 5000) << "the operator is not told why";
    const QString shown = told->property("text").toString();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Ein Schraffurabstand von "))
                && shown.contains(QStringLiteral(" mm ergibt zu viele Schraffurlinien für das Testraster (höchstens ")))
        << shown.toStdString();
    EXPECT_TRUE(view()->grabWindow().save(testArtefactDir(QStringLiteral("test-grid")) + QStringLiteral("/refused-in-german.png")));
    closeTheDialog();

    LogCapture log;
    emit SettingsGenerator::inst().settingsGenerationFailed(
        QStringLiteral("processes[0].spf.power: Value 150 is greater than maximum 100\njob_name: length is greater than 255\n"));
    ASSERT_EVENTUALLY(log.contains(QStringLiteral("Message answered automatically:")), 5000);
    // The log quotes the text: letters past ASCII as \uXXXX.
    QString notice = log.lines().filter(QStringLiteral("Message answered automatically:")).join(QLatin1Char('\n'));
    static const QRegularExpression escaped(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    for (QRegularExpressionMatch m = escaped.match(notice); m.hasMatch(); m = escaped.match(notice))
        notice.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toUShort(nullptr, 16)));
    EXPECT_TRUE(notice.contains(QStringLiteral("processes[0].spf.power: Der Wert 150 ist größer als das Maximum 100"))
                && notice.contains(QStringLiteral("job_name: Länge ist größer als 255")))
        << notice.toStdString();
}
