// Pages of a job of two pages emptied in the job edit dialog (everything on
// them taken with Ctrl+A and deleted) and the job printed with the dialog's
// Quick Print through the dashboard's print queue to a listener of the test
// on 127.0.0.1: the machine burns the pages that hold something, each once,
// as the dialog shows them, and nothing for an emptied page; a job emptied
// whole sends the machine nothing, and the operator is told.
#include "common/gui/undo-commands/undoredomanager.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

using Page = std::map<QString, Printed>;

const QRectF barBox(1.0, 1.0, 1.0, 0.5), blockBox(3.0, 2.0, 0.5, 1.0);

QByteArray twoPageDrawing()
{
    QByteArray pages;
    for (const QByteArray p : {QByteArray("0"), QByteArray("1")})
        pages += "<page ignore=\"0\" x=\"0\" y=\"0\">" + rect(barBox, "bar" + p) + rect(blockBox, "block" + p)
                 + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>"
           + pages + "</pageSet></svg>";
}

const Page &asDrawn()
{
    static const Page page{{"bar", {barBox}}, {"block", {blockBox}}};
    return page;
}

// Quick Print clicked; the print files the machine got for it, once no
// more come.
std::vector<QByteArray> printed(EditAndPrint &m, size_t expected)
{
    const size_t before = m.received().size();
    const int asked = m.printed->count();
    QQuickItem *button = named("quickPrintButton", m.dialog);
    EXPECT_TRUE(button);
    if (!button)
        return {};
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000));
    click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.printed->count() > asked; }, 20000)) << "nothing printed";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.received().size() >= before + expected; }, 60000))
        << "the machine got " << m.received().size() - before << " print files of " << expected;
    // A page sent twice, or one not asked for, would come soon after.
    QTest::qWait(1500);
    std::vector<QByteArray> files;
    const std::vector<std::string> got = m.received();
    for (size_t i = before; i < got.size(); ++i)
        files.push_back(QByteArray::fromStdString(got[i]));
    return files;
}

// Ink of the print files, once each: the files that burn something held
// against `pages` in order; every other file burns nothing.
void expectBurned(const std::vector<QByteArray> &files, const std::vector<Page> &pages, double tolerance)
{
    size_t page = 0;
    for (size_t f = 0; f < files.size(); ++f) {
        SCOPED_TRACE("print file " + std::to_string(f + 1));
        const std::vector<Ink> ink = decodedInk(files[f]);
        if (ink.empty())
            continue;
        if (page == pages.size()) {
            ADD_FAILURE() << "a print file burns what no page holds";
            continue;
        }
        expectInk(ink, pages[page++], tolerance);
    }
    EXPECT_EQ(page, pages.size()) << "pages that hold something were not burned";
}

} // namespace

// The second page emptied with Ctrl+A and Delete, the part of the first
// nudged: the machine burns the first page alone, as edited; undone, both
// pages as drawn; redone, and in the job saved, closed and opened again,
// the first page alone again.
TEST_F(EditThenPrint, APageEmptiedByTheKeysBurnsNothing)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A page emptied"), twoPageDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const auto printedAs = [&](const std::vector<Page> &pages, size_t files, const char *when) {
        SCOPED_TRACE(when);
        expectBurned(printed(m, files), pages, tolerance);
    };
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 1));
    m.key(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
    m.key(Qt::Key_Delete);
    ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
    ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, 0));
    Page first = asDrawn();
    QPointF by;
    ASSERT_NO_FATAL_FAILURE(m.chooseAndNudge(barBox.center(), Qt::Key_Down, int(std::lround(1.0 * m.pixel)), &by));
    first["bar"].box.translate(by);
    ASSERT_NO_FATAL_FAILURE(m.deselect());

    printedAs({first}, 1, "after the edits");
    m.undoAll();
    printedAs({asDrawn(), asDrawn()}, 2, "after undoing everything");
    m.redoAll();
    printedAs({first}, 1, "after redoing everything");
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    printedAs({first}, 1, "saved, closed and opened again");
}

// Everything on both pages deleted: nothing reaches the machine, and the
// operator is told why; undone, both pages print again.
TEST_F(EditThenPrint, AJobEmptiedWholeSendsNothingAndIsTold)
{
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("A job emptied"), twoPageDrawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    for (const int page : {1, 0}) {
        ASSERT_NO_FATAL_FAILURE(showPage(m.dialog, m.display, page));
        m.key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_EVENTUALLY(m.info->property("hasSelectedItems").toBool(), 5000);
        m.key(Qt::Key_Delete);
        ASSERT_EVENTUALLY(!m.info->property("hasSelectedItems").toBool(), 5000) << "nothing was deleted";
    }
    QSignalSpy told(&PrintingManager::inst(), &PrintingManager::signal_error);
    const std::vector<QByteArray> files = printed(m, 0);
    EXPECT_TRUE(files.empty()) << files.size() << " print files reached the machine";
    ASSERT_EVENTUALLY(!told.isEmpty(), 10000) << "the operator was not told that nothing was printed";
    EXPECT_TRUE(told.first().at(1).toString().contains(QStringLiteral("turned off or empty")))
        << told.first().at(1).toString().toStdString();
    m.undoAll();
    expectBurned(printed(m, 2), {asDrawn(), asDrawn()}, tolerance);
}
