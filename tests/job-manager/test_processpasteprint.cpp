// Parts of a job of two pages and several processes given to another process
// by the display's context menu and then cut, copied and pasted between the
// pages with the keys the operator uses, the copies moved off by arrow keys;
// printed with the dialog's Quick Print through the dashboard's print queue
// to a listener of the test on 127.0.0.1 and each page's print file decoded:
// every part and every copy in the process the dialog holds it in, where the
// dialog shows it, nothing left out and nothing twice.
#include "common/gui/undo-commands/undoredomanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const QRectF boxA(1.0, 1.0, 1.0, 0.5), boxB(3.0, 1.0, 1.0, 0.5), boxC(1.0, 3.0, 1.5, 1.0), boxStill(8.0, 8.0, 1.0, 0.5);

// Both pages hold the same parts, each id followed by its page: the
// engravings E1 (a, still) and E2 (b), and the cut V1 (c).
QByteArray twoPageDrawing()
{
    const QByteArray filled = "fill=\"#000000\" stroke=\"#000000\" stroke-width=\"0.1\"";
    const QByteArray outline = "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\"";
    QByteArray pages;
    for (const QByteArray p : {QByteArray("0"), QByteArray("1")})
        pages += "<page ignore=\"0\" x=\"0\" y=\"0\">" + rect(boxA, "a" + p, filled) + rect(boxB, "b" + p, filled)
                 + rect(boxC, "c" + p, outline) + rect(boxStill, "still" + p, filled) + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>"
           + pages + "</pageSet></svg>";
}

QString processOf(const char *name, int type, int power, const QStringList &ids)
{
    const QString prefix = type == 1 ? QStringLiteral("raster") : QStringLiteral("vector");
    QString objects;
    for (int page = 0; page < 2; ++page) {
        objects += QStringLiteral("<processPage page=\"%1\">").arg(page);
        for (const QString &id : ids)
            objects += QStringLiteral("<object id=\"%1%2\"/>").arg(id).arg(page);
        objects += QStringLiteral("</processPage>");
    }
    return QStringLiteral("<process processName=\"%1\" processType=\"%2\" passes=\"1\" %3Speed=\"40\" "
                          "%3Power=\"%4\"><objects>%5</objects></process>")
        .arg(QLatin1String(name))
        .arg(type)
        .arg(prefix)
        .arg(power)
        .arg(objects);
}

QString twoPageProcesses()
{
    return QStringLiteral("<list>") + processOf("E1", 1, 20, {"a", "still"}) + processOf("E2", 1, 60, {"b"})
           + processOf("V1", 2, 40, {"c"}) + QStringLiteral("</list>");
}

const std::map<QString, Printed> &asDrawn()
{
    static const std::map<QString, Printed> drawn{{"a", {boxA, true, false, 20, -1}},
                                                  {"b", {boxB, true, false, 60, -1}},
                                                  {"c", {boxC, false, true, -1, 40}},
                                                  {"still", {boxStill, true, false, 20, -1}}};
    return drawn;
}

} // namespace

// On the second page a part is given to the cut and another to the
// engraving of the other power; the first is cut and pasted in place onto
// the first page, the second copied and pasted in place there too, and both
// copies nudged off the parts they lie on. The first page prints the copies
// in the processes their originals were in when they were taken, the second
// page without the part cut; undone, redone, and in the job saved, closed
// and opened again, the same.
TEST_F(EditThenPrint, PartsMovedBetweenProcessesAndTakenToTheOtherPagePrintInTheirProcesses)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Processes pasted across pages"), twoPageDrawing(),
                                   twoPageProcesses()));
    const double tolerance = 1.5 / m.pixel + 0.03;
    std::map<QString, Printed> first = asDrawn(), second = asDrawn();
    const auto printedAs = [&](const std::map<QString, Printed> &firstPage, const std::map<QString, Printed> &secondPage,
                               const char *when) {
        SCOPED_TRACE(when);
        const std::vector<QByteArray> files = m.quickPrintPages(2);
        ASSERT_EQ(files.size(), 2u);
        {
            SCOPED_TRACE("first page");
            expectPrinted(files[0], firstPage, tolerance);
        }
        {
            SCOPED_TRACE("second page");
            expectPrinted(files[1], secondPage, tolerance);
        }
    };
    const auto moveTo = [&](const QRectF &box, const char *process) {
        ASSERT_NO_FATAL_FAILURE(m.choose({box.right(), box.center().y()}));
        ASSERT_TRUE(chooseInTheContextMenu(m.at({box.right(), box.center().y()}).toPoint(),
                                           QStringLiteral("Move Items to Process"), QLatin1String(process)))
            << "the context menu offers no move to " << process;
    };
    // The selection pasted in place (Ctrl+Shift+V) and moved by arrow keys
    // until it lies clear of what it was pasted onto: how far.
    const auto pasteInPlaceAndNudge = [&](Qt::Key arrow, double inches, QPointF *by) {
        ASSERT_NO_FATAL_FAILURE(m.deselect());
        m.key(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was pasted";
        const QRectF before = m.info->property("selectionRectInInches").toRectF();
        *by = m.nudge(arrow, int(std::lround(inches * m.pixel)));
        ASSERT_EVENTUALLY(QLineF(m.info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + *by)
                                  .length()
                              < 0.02,
                          5000)
            << "the copy did not move";
    };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    const std::vector<Edit> edits{
        {"a given to the cut on the second page", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxA, "V1"));
             second["a"] = {boxA, false, true, -1, 40};
         }},
        {"b given to the first engraving on the second page", [&] {
             ASSERT_NO_FATAL_FAILURE(moveTo(boxB, "E1"));
             second["b"] = {boxB, true, false, 20, -1};
         }},
        {"a cut there, pasted in place onto the first page and nudged right", [&] {
             ASSERT_NO_FATAL_FAILURE(m.choose({boxA.right(), boxA.center().y()}));
             m.key(Qt::Key_X, Qt::ControlModifier);
             ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was cut";
             second.erase("a");
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(pasteInPlaceAndNudge(Qt::Key_Right, 4.5, &by));
             first["a's copy"] = {boxA.translated(by), false, true, -1, 40};
         }},
        {"b copied on the second page, pasted in place onto the first and nudged down", [&] {
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
             ASSERT_NO_FATAL_FAILURE(m.choose({boxB.right(), boxB.center().y()}));
             m.key(Qt::Key_C, Qt::ControlModifier);
             ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
             QPointF by;
             ASSERT_NO_FATAL_FAILURE(pasteInPlaceAndNudge(Qt::Key_Down, 4.5, &by));
             first["b's copy"] = {boxB.translated(by), true, false, 20, -1};
         }},
    };
    if (!makeEdits(edits))
        return;
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    printedAs(first, second, "after the edits");
    m.undoAll();
    printedAs(asDrawn(), asDrawn(), "after undoing everything");
    m.redoAll();
    printedAs(first, second, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs(first, second, "saved, closed and opened again");
}
