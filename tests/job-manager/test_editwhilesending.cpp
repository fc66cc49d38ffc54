// A job edited in the job edit dialog while an earlier print of it is still
// on its way to the machine: the machine, a listener of the test on
// 127.0.0.117, takes the first print's connection and reads nothing of it
// until the test lets it go. Meanwhile the operator edits the part with the
// arrow keys and prints again from the dialog, edits once more and closes
// the dialog answering Discard or Save, and prints from the job list. Each
// print file is decoded: each carries the drawing as it was when its print
// was asked, in the order asked.
#include "common/database/dbmain.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"
#include "tests/support/transmittertiming.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <chrono>
#include <cmath>
#include <map>
#include <vector>

namespace {

using namespace EditSceneTest;
using namespace EditPrintTest;

const QRectF moved(1.0, 1.0, 1.0, 0.5), stays(5.0, 4.0, 1.5, 1.0);

QByteArray drawing()
{
    return page(rect(moved, "moved") + rect(stays, "stays"));
}

// The scene's machine at the held listener's address for the life of this
// object; at the raw listener's again afterwards.
struct HeldMachineAt
{
    ShopMachine held{"127.0.0.117", 0, false, true};
    // Made after the dialog's printing is wired, which sends to the raw
    // listener's port.
    HeldMachineAt()
    {
        point("127.0.0.117");
        sendPrintsToPort(held.port());
    }
    ~HeldMachineAt()
    {
        held.letGo();
        point("127.0.0.1");
    }
    static void point(const char *address)
    {
        pointTheBenchLaserAt(address);
    }
};

// The part chosen where it now is and nudged right by arrow keys, 0.6 inch;
// where it went.
QRectF nudgedRight(EditAndPrint &m, const QRectF &from)
{
    QPointF by;
    m.chooseAndNudge(from.center(), Qt::Key_Right, int(std::lround(0.6 * m.pixel)), &by);
    return from.translated(by);
}

} // namespace

// GetParam(): how the dialog is closed after the last edit.
class EditWhileSending : public EditThenPrint, public ::testing::WithParamInterface<QDialogButtonBox::StandardButton>
{
};

TEST_P(EditWhileSending, EachPrintCarriesTheDrawingAsItWasAsked)
{
    const bool saved = GetParam() == QDialogButtonBox::Save;
    EditAndPrint m;
    HeldMachineAt at;
    ASSERT_NE(at.held.port(), 0) << "cannot listen on 127.0.0.117";
    ASSERT_NO_FATAL_FAILURE(m.open(saved ? QStringLiteral("Edited while sent, saved")
                                         : QStringLiteral("Edited while sent, discarded"),
                                   drawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    const std::map<QString, Printed> drawn{{"moved", {moved}}, {"stays", {stays}}};

    // The first print, taken by the machine and held on its way.
    const int asked = m.printed->count();
    click(named("quickPrintButton", m.dialog));
    ASSERT_EVENTUALLY(m.printed->count() > asked, 30000) << "the first print was not asked";
    ASSERT_EVENTUALLY(at.held.connections() == 1, 30000) << "the first print never reached the machine";

    // An edit and the second print from the dialog, asked while the first is
    // still being sent.
    std::map<QString, Printed> second = drawn;
    second["moved"].box = nudgedRight(m, moved);
    ASSERT_FALSE(HasFatalFailure());
    click(named("quickPrintButton", m.dialog));
    ASSERT_EVENTUALLY(m.printed->count() > asked + 1, 30000) << "the second print was not asked";

    // Another edit, the dialog closed as asked, and a print from the list.
    std::map<QString, Printed> third = second;
    const QRectF last = nudgedRight(m, second["moved"].box);
    ASSERT_FALSE(HasFatalFailure());
    if (saved)
        third["moved"].box = last;
    ASSERT_NO_FATAL_FAILURE(closeAnswering(GetParam()));
    ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    EXPECT_EQ(at.held.jobs().size(), 0u) << "the machine took a print while it held the first";

    at.held.letGo();
    ASSERT_EVENTUALLY(at.held.jobs().size() >= 3, 60000) << "the machine took " << at.held.jobs().size() << " prints of 3";
    const std::vector<ShopMachine::Job> jobs = at.held.jobs();
    ASSERT_EQ(jobs.size(), 3u);
    const std::vector<std::map<QString, Printed>> expected{drawn, second, third};
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE("print " + std::to_string(i + 1));
        expectPrinted(QByteArray::fromStdString(jobs[i].data), expected[i], tolerance);
    }
    QTest::qWait(1000);
    EXPECT_EQ(at.held.jobs().size(), 3u) << "a print reached the machine twice";
}

INSTANTIATE_TEST_SUITE_P(ClosedAnswering, EditWhileSending,
                         ::testing::Values(QDialogButtonBox::Discard, QDialogButtonBox::Save),
                         [](const auto &info) {
                             return std::string(info.param == QDialogButtonBox::Save ? "Save" : "Discard");
                         });

// The dashboard slow to read the job manager's requests: Quick Print in the
// dialog, then moves each followed by Quick Print again (the first one's
// save waits for the first request, the next asked while that save waits),
// and, in some cases, a last move, the dialog closed as asked, and the job
// printed from the list; then the requests let through. The machine gets
// one print a click, in the order clicked, each with the moves it is to
// carry.
struct WaitingCase {
    const char *name;
    int clicksAfterMoves; // Quick Print in the dialog after a move each
    bool closedAndListed; // a last move, the dialog closed, printed from the list
    QDialogButtonBox::StandardButton answer; // to the question at the close
    // How many moves each print carries, in the order of the clicks: a
    // click made while the save of the one before ran prints the job as it
    // stands once that save is stored (with the dialog gone: as it left the
    // job, saved at the question or as stored).
    std::vector<int> moves;
};

class ClicksWhileRequestsWait : public EditThenPrint, public ::testing::WithParamInterface<WaitingCase>
{
};

TEST_P(ClicksWhileRequestsWait, ArriveAsEachClickSawThem)
{
    const WaitingCase &c = GetParam();
    EditAndPrint m;
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("Clicks while requests wait, %1").arg(QLatin1String(c.name)),
                                   drawing(), QStringLiteral("<list/>")));
    const double tolerance = 1.5 / m.pixel + 0.03;
    QQuickItem *button = named("quickPrintButton", m.dialog);
    ASSERT_TRUE(button);
    const auto clickQuickPrint = [&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000))
            << "Quick Print stays disabled";
        click(button);
        QTest::qWait(200);
    };
    const size_t before = m.machine.received().size();
    std::vector<QRectF> places{moved};
    const auto move = [&] {
        places.push_back(nudgedRight(m, places.back()));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(m.deselect());
    };
    m.holdCommands();
    ASSERT_NO_FATAL_FAILURE(clickQuickPrint());
    ASSERT_EVENTUALLY(m.printsHeld() == 1, 10000) << "the first click asked for no print";
    for (int click = 0; click < c.clicksAfterMoves; ++click) {
        SCOPED_TRACE("click " + std::to_string(click + 2));
        ASSERT_NO_FATAL_FAILURE(move());
        ASSERT_NO_FATAL_FAILURE(clickQuickPrint());
    }
    if (c.closedAndListed) {
        ASSERT_NO_FATAL_FAILURE(move());
        ASSERT_NO_FATAL_FAILURE(closeAnswering(c.answer));
        ASSERT_NO_FATAL_FAILURE(quickPrintFromTheList(m.name, sceneFolder()));
    }
    m.letCommandsThrough();
    ASSERT_EVENTUALLY(m.machine.received().size() >= before + c.moves.size(), 60000)
        << m.machine.received().size() - before << " of " << c.moves.size() << " prints arrived";
    QTest::qWait(1500); // a print sent twice comes now
    const std::vector<std::string> got = m.machine.received();
    ASSERT_EQ(got.size(), before + c.moves.size());
    for (size_t i = 0; i < c.moves.size(); ++i) {
        SCOPED_TRACE("print " + std::to_string(i + 1));
        expectPrinted(QByteArray::fromStdString(got[before + i]),
                      {{"moved", {places.at(size_t(c.moves[i]))}}, {"stays", {stays}}}, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClicksWhileRequestsWait,
    ::testing::Values(WaitingCase{"TwoClicksAfterMoves", 2, false, QDialogButtonBox::NoButton, {0, 1, 2}},
                      WaitingCase{"OneClickThenSavedAndListed", 1, true, QDialogButtonBox::Save, {0, 1, 2}},
                      WaitingCase{"OneClickThenDiscardedAndListed", 1, true, QDialogButtonBox::Discard, {0, 1, 1}},
                      WaitingCase{"TwoClicksThenSavedAndListed", 2, true, QDialogButtonBox::Save, {0, 1, 3, 3}},
                      WaitingCase{"TwoClicksThenDiscardedAndListed", 2, true, QDialogButtonBox::Discard,
                                  {0, 1, 1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });
