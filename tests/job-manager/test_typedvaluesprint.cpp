// Run under a German system locale (the program's environment), whose
// decimal sign is a comma and whose thousands are set off by points: the
// values an operator types or pastes into the job edit dialog's fields as
// the fields show them reach the print as shown, printed through the
// dashboard's end of the link to a listener of the test on 127.0.0.1 and
// the print file decoded.
#include "common/gui/qml-resources/qmlinteractions/qmltranslator.h"
#include "tests/job-manager/advancedpagetestsupport.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/road/printfiledecoder.h"
#include "tests/support/defaultlocale.h"
#include "tests/support/eventually.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>

#include <map>
#include <set>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;
using namespace AdvancedPageTest;

// The text pasted from the clipboard into a field (all of its text
// replaced, as Ctrl+A and Ctrl+V replace it), and Return.
void pasteInto(QQuickItem *from, const char *name, const QString &text)
{
    QQuickItem *field = named(name, from);
    ASSERT_TRUE(field && field->isVisible()) << name;
    if (QQuickItem *inner = field->property("field").value<QQuickItem *>())
        field = inner;
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    QGuiApplication::clipboard()->setText(text);
    click(input ? input : field);
    QTest::keyClick(view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_Return);
}

QString fieldText(QQuickItem *from, const char *name)
{
    QQuickItem *field = named(name, from);
    return field ? field->property("editableText").toString() : QString();
}

} // namespace

// A part chosen in the preview, its place and size typed in the tools'
// fields with a decimal comma, as the fields show them, and then pasted
// from the clipboard (with the blanks and line end a copied text brings):
// the machine gets the part where the fields put it. A text pasted with a
// point between thousands is not read as another number: the part stays
// and the field shows where it is.
TEST_F(EditThenPrint, PlaceAndSizeTypedOrPastedWithADecimalCommaArePrintedAsShown)
{
    ASSERT_EQ(QLocale().decimalPoint(), QLatin1Char(',')) << "the program is meant to run under de_DE";
    EditAndPrint m;
    const std::map<QString, Printed> drawn{{"still", {{6.0, 6.0, 1.0, 0.5}}}, {"moved", {{1.0, 1.0, 1.0, 0.5}}}};
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Decimal comma typed"),
                                   page(rect(drawn.at("still").box, "still") + rect(drawn.at("moved").box, "moved")),
                                   QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    ASSERT_NO_FATAL_FAILURE(m.choose(drawn.at("moved").box.center()));
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    // The fields give the middle of the selection.
    ASSERT_EQ(fieldText(tools, "xField").toStdString(), "1,5");
    ASSERT_EQ(fieldText(tools, "widthField").toStdString(), "1");

    typeInto(tools, "xField", QStringLiteral("2,5"));
    typeInto(tools, "yField", QStringLiteral("1,25"));
    m.type("widthField", 1.5); // "1,500"
    EXPECT_EQ(fieldText(tools, "heightField").toStdString(), "0,75");
    std::map<QString, Printed> expected = drawn;
    expected["moved"].box = QRectF(1.75, 0.875, 1.5, 0.75);
    {
        SCOPED_TRACE("typed");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }

    pasteInto(tools, "xField", QStringLiteral("3,25"));
    pasteInto(tools, "heightField", QStringLiteral(" 1,25\n"));
    EXPECT_EQ(fieldText(tools, "xField").toStdString(), "3,25");
    EXPECT_EQ(fieldText(tools, "widthField").toStdString(), "2,5");
    expected["moved"].box = QRectF(2.0, 0.625, 2.5, 1.25);
    {
        SCOPED_TRACE("pasted");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }

    pasteInto(tools, "xField", QStringLiteral("1.250"));
    EXPECT_EQ(fieldText(tools, "xField").toStdString(), "3,25");
    {
        SCOPED_TRACE("pasted with a point between thousands");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
}

// The centering point and the rotary diameter of the "Advanced" page typed
// and pasted with a decimal comma reach the machine in its units.
TEST_F(EditThenPrint, LengthsTypedOrPastedWithADecimalCommaReachTheMachine)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Decimal comma advanced"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(choose(page, "centeringRow", QStringLiteral("Custom")));
    typeInto(page, "centerXRow", QStringLiteral("2,5"));
    pasteInto(page, "centerYRow", QStringLiteral("1,5 "));
    ASSERT_NO_FATAL_FAILURE(flip(page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(choose(page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    pasteInto(page, "rotaryDiameterRow", QStringLiteral("2,25"));
    click(named("editTab0", m.dialog));
    ASSERT_EVENTUALLY(m.dialog->property("currentEditTab").toInt() == 0, 5000);
    const QByteArray file = m.quickPrint();
    EXPECT_EQ(valuesOf(file, "&lU"), (std::set<double>{0, 1250}));
    EXPECT_EQ(valuesOf(file, "&lZ"), (std::set<double>{0, 750}));
    EXPECT_EQ(valuesOf(file, "&yU"), (std::set<double>{2250}));
}

// An operator whose locale writes digits of its own (Persian) gives the
// copies in those digits: the machine gets the artwork that many times, so
// too in the job saved, closed and opened again, whose page shows them
// (one copy was printed whatever the field showed).
TEST_F(EditThenPrint, CopiesGivenInTheLocalesOwnDigitsArePrintedThatManyTimes)
{
    EditAndPrint m;
    const DefaultLocale persian(DefaultLocale::persian());
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Copies in Persian"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    const size_t strokes = PrintFileDecoder::decode(m.quickPrint()).strokes.size();
    ASSERT_GT(strokes, 0u);
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    pasteInto(page, "copiesRow", QString::fromUtf8("۳"));
    ASSERT_EQ(page->property("copies").toString(), QString::fromUtf8("۳"));
    click(named("editTab0", m.dialog));
    ASSERT_EVENTUALLY(m.dialog->property("currentEditTab").toInt() == 0, 5000);
    EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).strokes.size(), 3 * strokes);

    ASSERT_NO_FATAL_FAILURE(m.save(true));
    EXPECT_EQ(PrintFileDecoder::decode(m.quickPrint()).strokes.size(), 3 * strokes) << "opened again";
    page = advancedPage(m);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->property("copies").toString().toStdString(), "3");
}


// The language switched while the dialog holds choices of the "Advanced"
// page (a custom centering point, the 3D engrave type), as the program
// settings switch it: the page keeps showing them and the machine gets them
// as before the switch (each drop-down went back to its first entry when
// its entries were translated, and the job printed uncentred and flat).
TEST_F(EditThenPrint, ChoicesOfTheAdvancedPageOutliveALanguageSwitch)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("Language switched"), engravedAndCutDrawing(), engravedAndCutProcesses()));
    QQuickItem *page = advancedPage(m);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(choose(page, "centeringRow", QStringLiteral("Custom")));
    typeInto(page, "centerXRow", QStringLiteral("2,5"));
    typeInto(page, "centerYRow", QStringLiteral("1,5"));
    ASSERT_NO_FATAL_FAILURE(choose(page, "engraveTypeRow", QStringLiteral("3D")));
    click(named("editTab0", m.dialog));
    ASSERT_EVENTUALLY(m.dialog->property("currentEditTab").toInt() == 0, 5000);
    const QByteArray before = m.quickPrint();
    const PrintFileDecoder::Decoded b = PrintFileDecoder::decode(before);
    ASSERT_FALSE(b.rows.empty());
    ASSERT_TRUE(b.rows.front().grey);
    ASSERT_EQ(valuesOf(before, "&lU"), (std::set<double>{0, 1250}));

    QmlTranslator *translator = window().translator();
    ASSERT_TRUE(translator);
    for (const char *language : {"Deutsch", "English"}) {
        SCOPED_TRACE(language);
        translator->changeLanguage(QString::fromUtf8(language));
        ASSERT_EQ(translator->languageName().toStdString(), language);
        EXPECT_EQ(named("centeringRow", page)->property("currentIndex").toInt(), 1);
        EXPECT_EQ(named("engraveTypeRow", page)->property("currentText").toString().toStdString(), "3D");
        const QByteArray after = m.quickPrint();
        const PrintFileDecoder::Decoded a = PrintFileDecoder::decode(after);
        ASSERT_EQ(a.rows.size(), b.rows.size());
        EXPECT_TRUE(a.rows.front().grey) << "the engraving is not 3D";
        for (const char *command : {"&lU", "&lZ"})
            EXPECT_EQ(valuesOf(after, command), valuesOf(before, command)) << command;
    }
}
