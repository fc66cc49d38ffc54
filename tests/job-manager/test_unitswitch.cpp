// The operator's unit of length changed while the job edit dialog is open
// with lengths typed and not yet saved (as the program settings' Save sets
// it): the lengths keep what the operator typed, shown in the new unit,
// printed through the dashboard's end of the link to a listener of the test
// on 127.0.0.1 and read back from the database file after the save.
#include "common/database/database_table.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/librarytestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/eventually.h"

#include <QTest>

#include <map>
#include <set>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;

// A job of the engraved-and-cut drawing opened, its "Advanced" page shown
// with the custom centering point and `x` typed as its X position.
void openWithCustomCentre(EditAndPrint &m, const QString &name, const QString &x, QQuickItem **page)
{
    ASSERT_NO_FATAL_FAILURE(m.open(name, engravedAndCutDrawing(), engravedAndCutProcesses()));
    *page = advancedPage(m);
    ASSERT_TRUE(*page);
    ASSERT_NO_FATAL_FAILURE(choose(*page, "centeringRow", QStringLiteral("Custom")));
    typeInto(*page, "centerXRow", x);
}

// A job-wide setting of the job as saved in the database file.
double storedGlobal(const QString &job, const char *name)
{
    const QString globals = LibraryTest::storedValue(
        QStringLiteral("SELECT s.GlobalSettings FROM Settings s JOIN Jobs j ON j.SettingsID = s.ID WHERE j.Name = '%1'")
            .arg(job));
    const QMap<QString, QString> map = Table::xmlStringToStringMap(globals);
    EXPECT_TRUE(map.contains(QLatin1String(name))) << name << " is not stored";
    return map.value(QLatin1String(name)).toDouble();
}

} // namespace

// Lengths typed in millimetres on the "Advanced" page, then the unit
// switched several times (inches, centimetres, millimetres, inches) before
// Quick Print and Save: the page shows them in each unit in turn, the
// machine gets the lengths typed (in its thousandths of an inch), and the
// saved job holds them in inches, not rounded off by the switches.
TEST_F(EditThenPrint, LengthsTypedBeforeAUnitSwitchKeepTheirLength)
{
    const OperatorUnit unit(2);
    EditAndPrint m;
    QQuickItem *page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openWithCustomCentre(m, QStringLiteral("Units switched"), QStringLiteral("50.8"), &page));
    typeInto(page, "centerYRow", QStringLiteral("38.1"));
    ASSERT_NO_FATAL_FAILURE(flip(page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    typeInto(page, "rotaryDiameterRow", QStringLiteral("63.33"));

    const std::vector<std::pair<int, std::array<const char *, 3>>> switches{
        {0, {"2", "1.5", "2.493"}}, {1, {"5.08", "3.81", "6.333"}}, {2, {"50.8", "38.1", "63.33"}},
        {0, {"2", "1.5", "2.493"}}};
    for (const auto &[type, shown] : switches) {
        unit.units->setProperty("unitType", type);
        EXPECT_EQ(page->property("centerX").toString().toStdString(), shown[0]) << "unit " << type;
        EXPECT_EQ(page->property("centerY").toString().toStdString(), shown[1]) << "unit " << type;
        EXPECT_EQ(page->property("rotaryDiameter").toString().toStdString(), shown[2]) << "unit " << type;
    }

    click(named("editTab0", m.dialog));
    ASSERT_EVENTUALLY(m.dialog->property("currentEditTab").toInt() == 0, 5000);
    const QByteArray file = m.quickPrint();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(valuesOf(file, "&lU"), (std::set<double>{0, 1000}));
    EXPECT_EQ(valuesOf(file, "&lZ"), (std::set<double>{0, 750}));
    EXPECT_EQ(valuesOf(file, "&yU"), (std::set<double>{2493}));

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    EXPECT_NEAR(storedGlobal(m.name, "leftOffset"), 2.0, 1e-9);
    EXPECT_NEAR(storedGlobal(m.name, "topOffset"), 1.5, 1e-9);
    EXPECT_NEAR(storedGlobal(m.name, "rotaryDiameter"), 63.33 / 25.4, 1e-9);
    page = advancedPage(m);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("centerX").toString().toStdString(), "2");
    EXPECT_EQ(page->property("rotaryDiameter").toString().toStdString(), "2.493");
}

// A unit switched on a job opened and left as it was stored is no change
// of the job, and a save then keeps the stored length as it was (not the
// rounded text of one unit or another).
TEST_F(EditThenPrint, AUnitSwitchAloneLeavesTheJobUnchanged)
{
    const OperatorUnit unit(0);
    EditAndPrint m;
    QQuickItem *page = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        openWithCustomCentre(m, QStringLiteral("Units switched, unchanged"), QStringLiteral("1.2345"), &page));
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    page = advancedPage(m);
    ASSERT_TRUE(page);
    for (const int type : {2, 1, 0, 2})
        unit.units->setProperty("unitType", type);
    EXPECT_EQ(page->property("centerX").toString().toStdString(), "31.36");
    QVariant changed;
    ASSERT_TRUE(QMetaObject::invokeMethod(m.dialog, "hasUnsavedChanges", Q_RETURN_ARG(QVariant, changed)));
    EXPECT_FALSE(changed.toBool());
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    EXPECT_NEAR(storedGlobal(m.name, "leftOffset"), 1.2345, 1e-9);
}

// In the preview's tools, in millimetres, a part's X position typed and not
// yet committed, then the unit switched to inches and Return pressed: the
// field then holds the typed length in inches and the Y field the part's
// place in inches (of its centre, the origin grid's corner at first), so
// the part is put where the operator typed it (and not at a position read
// in the wrong unit); the machine gets it there.
TEST_F(EditThenPrint, APositionTypedBeforeAUnitSwitchPutsThePartThere)
{
    const OperatorUnit unit(2);
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Units switched, tools"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    const QRectF engraved = engravedAndCutParts().at("engraved").box;
    ASSERT_NO_FATAL_FAILURE(m.choose(engraved.center()));
    QQuickItem *x = named("xField", tools);
    ASSERT_TRUE(x);
    QQuickItem *input = x->property("input").value<QQuickItem *>();
    click(input ? input : x);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string("50.8"))
        QTest::keyClick(view(), c);

    unit.units->setProperty("unitType", 0);
    EXPECT_EQ(x->property("editableText").toString().toStdString(), "2");
    EXPECT_EQ(named("yField", tools)->property("editableText").toString().toStdString(), "1.25");
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().center().x() - 2.0) < 0.02, 5000)
        << "the part is at " << m.info->property("selectionRectInInches").toRectF().center().x();

    std::map<QString, Printed> expected = engravedAndCutParts();
    expected["engraved"].box.moveCenter({2.0, 1.25});
    expectPrinted(m.quickPrint(), expected, tolerance);
}
