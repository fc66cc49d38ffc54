// Drawings that can be taken only in part, opened as jobs in the job edit
// dialog of the real window: pictures whose links or data cannot be read
// (a local file that is no picture, a missing file, a FIFO, the network,
// data that lies about its kind), content nested deeper than the reader
// goes, uses that would copy more than a drawing may hold, markers on lines
// (which are not drawn), and a text damaged part way. The operator is told once for the drawing what was left
// out, and not told where nothing was lost.
#include "common/messages/messagedialogprivate.h"
#include "common/svg/svgparser.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/support/artefactdir.h"
#include "tests/support/logcapture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const QByteArray square = "<rect id=\"square\" x=\"72\" y=\"72\" width=\"72\" height=\"72\" fill=\"#000000\"/>";
const QByteArray blackSquare = "<rect x=\"300\" y=\"300\" width=\"72\" height=\"72\" fill=\"#000000\"/>";

QByteArray drawing(const QByteArray &content, const QByteArray &prolog = {})
{
    return prolog
           + "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
             "width=\"9.5in\" height=\"9in\" viewBox=\"0 0 684 648\">\n<pageSet><page ignore=\"0\" x=\"0\" y=\"0\">\n"
           + square + "\n" + content + "\n</page></pageSet>\n</svg>\n";
}

QByteArray picture(const QByteArray &link)
{
    return "<image x=\"300\" y=\"300\" width=\"144\" height=\"144\" xlink:href=\"" + link + "\"/>";
}

// The messages the operator was shown while the log ran that tell of a
// drawing taken in part.
QStringList toldLeftOut(const LogCapture &log)
{
    return log.lines()
        .filter(QStringLiteral("Message answered automatically:"))
        .filter(QStringLiteral("could not be read and are left out of the job"));
}

// What the message names, one line each.
const char *const kPictures = "Pictures that could not be read: ";
const char *const kDeep = "Parts nested deeper than 256 levels";
const char *const kCopies = "Copies of parts and pattern fills that would be too large";
const char *const kDamaged = "where the drawing's text is damaged";
const char *const kMarkers = "Markers (arrowheads and dots) at the ends and corners of lines";
const QByteArray arrow = "<defs><marker id=\"arrow\" markerWidth=\"10\" markerHeight=\"10\" refX=\"5\" refY=\"5\">"
                         "<path d=\"M 0 0 L 10 5 L 0 10 z\" fill=\"#000000\"/></marker></defs>";

struct Case {
    const char *what;
    QByteArray svg;
    // The lines the message holds; none: no message.
    QStringList named;
};

} // namespace

// Each drawing opened as a job: where parts were left out, one warning
// naming each kind of part once (however many parts of it); where nothing
// was lost (a use cycle, numbers that are no numbers, an image element that
// names no picture, text after the drawing's end), none.
TEST_F(EditThenPrint, PartsLeftOutOfADrawingAreToldOnceWhenItsJobOpens)
{
    // A group of a thousand squares used three hundred times: more copies
    // than a drawing may hold, each use refused on its own.
    QByteArray copies = "<g id=\"many\">";
    for (int i = 0; i < 1000; ++i)
        copies += "<rect x=\"" + QByteArray::number(300 + i % 50) + "\" y=\"300\" width=\"1\" height=\"1\"/>";
    copies += "</g>";
    for (int i = 0; i < 300; ++i)
        copies += "<use xlink:href=\"#many\" y=\"" + QByteArray::number(i % 100) + "\"/>";
    // A picture that is a FIFO: reading it would wait for a writer.
    QTemporaryDir dir;
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe.png")));
    ASSERT_TRUE(dir.isValid() && ::mkfifo(fifo.constData(), 0600) == 0);
    const QByteArray deep = QByteArray("<g>").repeated(300) + blackSquare + QByteArray("</g>").repeated(300);
    const QByteArray whole = drawing(blackSquare);
    const QString damagedAt4 = QStringLiteral("Everything from line 4 on, where the drawing's text is damaged");
    const std::vector<Case> cases{
        {"passwd linked", drawing(picture("file:///etc/passwd")), {kPictures + QStringLiteral("1")}},
        {"missing file linked", drawing(picture("/nonexistent/logo.png")), {kPictures + QStringLiteral("1")}},
        {"fifo linked", drawing(picture(fifo)), {kPictures + QStringLiteral("1")}},
        {"network linked", drawing(picture("http://127.0.0.1:9/a.png")), {kPictures + QStringLiteral("1")}},
        {"data url lying", drawing(picture("data:image/png;base64,cm9vdDp4OjA6MDpyb290")),
         {kPictures + QStringLiteral("1")}},
        {"three pictures refused",
         drawing(picture("/nonexistent/a.png") + picture("http://127.0.0.1:9/b.png") + picture("/proc/self/environ")),
         {kPictures + QStringLiteral("3")}},
        {"nested too deep", drawing(deep), {kDeep}},
        {"copies too many", drawing(copies), {kCopies}},
        {"cut short", whole.left(whole.indexOf("</page>")) + "<rect x=\"400\" y=\"4",
         {QStringLiteral("Everything from line 5 on, where the drawing's text is damaged")}},
        {"damaged part way", drawing("<rect x=\"300\" y=\"300\" <<< width=\"72\"/>\n" + blackSquare), {damagedAt4}},
        {"entity never declared", drawing("<text x=\"300\" y=\"300\" font-size=\"40\">&nbsp;</text>"), {damagedAt4}},
        {"arrowheads", drawing(arrow + "<path d=\"M 300 300 L 400 300\" stroke=\"#000000\" marker-end=\"url(#arrow)\"/>"),
         {kMarkers}},
        {"arrowheads declared in the style of a group",
         drawing("<g style=\"stroke:#000000;marker-start:url(#arrow)\"><line x1=\"300\" y1=\"300\" x2=\"400\" "
                 "y2=\"300\"/></g>" + arrow),
         {kMarkers}},
        {"a picture refused and content nested too deep", drawing(picture("/nonexistent/a.png") + deep),
         {kPictures + QStringLiteral("1"), kDeep}},
        {"nothing left out", whole, {}},
        {"use cycle", drawing("<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>"), {}},
        {"numbers out of range", drawing("<rect x=\"NaN\" y=\"300\" width=\"1e9\" height=\"inf\"/>"), {}},
        {"marker that is not defined",
         drawing("<path d=\"M 300 300 L 400 300\" stroke=\"#000000\" marker-end=\"url(#none)\"/>"), {}},
        {"image naming no picture", drawing("<image x=\"300\" y=\"300\" width=\"144\" height=\"144\"/>"), {}},
        {"text after the drawing's end", whole + "<junk <<", {}},
    };
    const QStringList all{kPictures, kDeep, kCopies, kDamaged, kMarkers};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        EditAndPrint m;
        ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Taken in part %1").arg(++n), c.svg, QStringLiteral("<list/>")));
        // The message comes as the drawing is taken over, before the dialog
        // counts it loaded.
        const QStringList told = toldLeftOut(log);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(told.isEmpty()) << told.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        for (const QString &line : c.named)
            EXPECT_TRUE(told.first().contains(QStringLiteral("<li>") + line + QStringLiteral("</li>")))
                << "does not name " << line.toStdString() << ": " << told.first().toStdString();
        for (const QString &kind : all) {
            if (c.named.filter(kind).isEmpty()) {
                EXPECT_FALSE(told.first().contains(kind)) << told.first().toStdString();
            }
        }
    }
}

// A drawing of more elements than are read opens no drawing: the operator is
// told why, not left with a job that seems to have none.
TEST_F(EditThenPrint, ADrawingOfTooManyElementsIsToldWhenItsJobOpens)
{
    QByteArray many;
    many.reserve((SvgParser::maxElements + 1) * 12);
    for (int i = 0; i <= SvgParser::maxElements; ++i)
        many += "<g><g/></g>";
    LogCapture log;
    EditAndPrint m;
    m.name = QStringLiteral("Too many elements");
    addJobRows(m.name, sceneFolder(), drawing(many), QStringLiteral("<list/>"));
    ASSERT_TRUE(chooseJobInTheList(m.name, sceneFolder()));
    QPointer<QQuickItem> dialog = askForTheJobDialog();
    ASSERT_TRUE(dialog);
    const auto tooLarge = [&] {
        return log.lines()
            .filter(QStringLiteral("Message answered automatically:"))
            .filter(QStringLiteral("The job is too large: its drawing has more than 500000 parts"));
    };
    ASSERT_EVENTUALLY(!tooLarge().isEmpty(), 60000);
    EXPECT_EQ(tooLarge().size(), 1);
}

// The warning as the operator sees it: a message window over the job edit
// dialog listing each kind of part left out; kept as a screenshot. Its Ok
// closes it and leaves the job open with what was taken.
TEST_F(EditThenPrint, TheWarningListsWhatWasLeftOut)
{
    MessageDialog::setAutoAnswer(false);
    const auto autoAnswerAgain = qScopeGuard([] { MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok); });
    EditAndPrint m;
    m.name = QStringLiteral("Shown taken in part");
    addJobRows(m.name, sceneFolder(),
               drawing(picture("/nonexistent/logo.png") + QByteArray("<g>").repeated(300) + blackSquare
                       + QByteArray("</g>").repeated(300)),
               QStringLiteral("<list/>"));
    ASSERT_TRUE(chooseJobInTheList(m.name, sceneFolder()));
    QPointer<QQuickItem> dialog = askForTheJobDialog();
    ASSERT_TRUE(dialog);
    MessageDialogPrivate *shown = nullptr;
    ASSERT_EVENTUALLY(
        [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<MessageDialogPrivate *>(w); d && d->isVisible())
                    shown = d;
            return shown != nullptr;
        }(),
        10000);
    QString text;
    for (const QLabel *label : shown->findChildren<QLabel *>())
        text += label->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Parts of the drawing could not be read and are left out of the job:")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<li>Pictures that could not be read: 1</li>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<li>Parts nested deeper than 256 levels</li>"))) << text.toStdString();
    QTest::qWait(200);
    shown->grab().save(testArtefactDir(QStringLiteral("svgtold")) + QStringLiteral("/parts-left-out-warning.png"));
    auto *box = shown->findChild<QDialogButtonBox *>();
    ASSERT_TRUE(box);
    ASSERT_EVENTUALLY(box->isEnabled() && box->button(QDialogButtonBox::Ok) && box->button(QDialogButtonBox::Ok)->isEnabled(),
                      30000);
    box->button(QDialogButtonBox::Ok)->click();
    ASSERT_EVENTUALLY(!shown->isVisible(), 5000);
    waitForTheJobDialog(dialog, "svgDocLoaded");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->property("svgDocLoaded").toBool());
}

// A job whose drawing can be taken only in part printed with the job list's
// Quick Print, its drawing never opened: the print goes out with what could
// be taken (as the dialog shows it), and the dashboard tells the operator,
// naming the job, what is missing from it. A drawing taken whole prints
// without a word.
TEST_F(EditThenPrint, APrintOfADrawingTakenInPartTellsWhatIsMissing)
{
    // Its square engraved, as the dialog would have set it up.
    const QString processes = QStringLiteral(
        "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" rasterPower=\"30\">"
        "<objects><processPage page=\"0\"><object id=\"square\"/></processPage></objects></process></list>");
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "taken whole" : "taken in part");
        EditAndPrint m;
        QSignalSpy warnings(&PrintingManager::inst(), &PrintingManager::signal_warning);
        m.name = whole ? QStringLiteral("Printed whole from the list") : QStringLiteral("Printed in part from the list");
        addJobRows(m.name, sceneFolder(),
                   whole ? drawing(blackSquare) : drawing(blackSquare + picture("/nonexistent/logo.png")), processes);
        const size_t before = m.received().size();
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
        // The warning is raised as the drawing is read, before its print
        // is made.
        ASSERT_EVENTUALLY(m.received().size() > before, 60000);
        if (whole) {
            EXPECT_TRUE(warnings.isEmpty()) << warnings[0][1].toString().toStdString();
            continue;
        }
        ASSERT_EVENTUALLY(!warnings.isEmpty(), 10000);
        EXPECT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings[0][1].toString(),
                  QStringLiteral("Parts of the drawing of the job &quot;%1&quot; could not be read and are left out of it:"
                                 "<ul><li>Pictures that could not be read: 1</li></ul>")
                      .arg(m.name));
    }
}
// A job told of as taken in part, edited and saved: what it holds now is
// what was taken, and it opens again without a word (a picture that could
// not be read is kept as one that holds nothing).
TEST_F(EditThenPrint, ASavedJobTakenInPartIsNotToldAgain)
{
    LogCapture log;
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Saved taken in part"),
                                   drawing(picture("/nonexistent/logo.png") + QByteArray("<g>").repeated(300)
                                           + blackSquare + QByteArray("</g>").repeated(300)),
                                   QStringLiteral("<list/>")));
    ASSERT_EQ(toldLeftOut(log).size(), 1);
    m.choose({1.5, 1.5});
    m.nudge(Qt::Key_Right, 3);
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    ASSERT_NO_FATAL_FAILURE(m.openAgain());
    EXPECT_EQ(toldLeftOut(log).size(), 1) << toldLeftOut(log).join('\n').toStdString();
}
