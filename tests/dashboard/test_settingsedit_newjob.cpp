// The laser values of a job that came in through the CUPS backend, set on
// the dashboard's new-job dialog's Processes page by the sliders' keys as
// the operator sets them; then another machine picked in the dialog, Send to
// JM, or Print: the machine, a raw TCP listener of the test on 127.0.0.x,
// gets the speed and power the dialog shows for each process, decoded from
// its print file.
#include "tests/dashboard/newjobdialogtestsupport.h"

#include "common/database/processes/qmlprocessmodel.h"
#include "common/database/processes/qmlstructureprocess.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/svg/nodes/snode.h"

#include <QLocale>
#include <QScopeGuard>

#include <cmath>
#include <functional>
#include <set>
#include <map>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

using namespace NewJobDialogTest;

namespace {

constexpr int Engrave = 1;
constexpr int Cut = 2;

// The speed and power of a process.
struct SpeedPower {
    double speed = -1;
    double power = -1;
};

// A Letter page titled `name`: a black square and a red one (an inch each,
// from (1.25, 1.25) and (3.5, 1.25) inches), and a frame of 2 x 3 inches
// from (1, 1) drawn with a hairline around the black one.
QByteArray twoSquaresAndAFrame(const QString &name)
{
    return "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
           + "\n%%BoundingBox: 0 0 612 792\n%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 1\n%%EndComments\n"
             "%%Page: 1 1\n"
             "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
             "1 0 0 setrgbcolor newpath 252 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
             "0 setgray 0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
             "rlineto closepath stroke\nshowpage\n%%EOF\n";
}

// The parts of that drawing, where they lie (inches).
const std::vector<std::pair<std::string, QRectF>> &squaresAndFrame()
{
    static const std::vector<std::pair<std::string, QRectF>> parts{{"black", {1.25, 1.25, 1.0, 1.0}},
                                                                   {"red", {3.5, 1.25, 1.0, 1.0}},
                                                                   {"frame", {1.0, 1.0, 2.0, 3.0}}};
    return parts;
}

// Each part's engraved dots and cut strokes by the speed and power they are
// made with (a dot counts for the first part whose box holds it).
struct PartLasers {
    std::map<std::string, std::vector<SpeedPower>> engraved, cut;
};

PartLasers partLasersOf(const std::string &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
    EXPECT_TRUE(d.problems.isEmpty()) << d.problems.join(QLatin1Char('\n')).toStdString();
    PartLasers p;
    const auto partAt = [](const QPointF &at) -> std::string {
        for (const auto &[part, box] : squaresAndFrame())
            if (box.adjusted(-0.05, -0.05, 0.05, 0.05).contains(at))
                return part;
        return "nowhere";
    };
    const auto add = [](std::vector<SpeedPower> &to, const PrintFileDecoder::Pen &pen) {
        for (const SpeedPower &had : to)
            if (had.speed == pen.speed && had.power == pen.power)
                return;
        to.push_back({pen.speed, pen.power});
    };
    for (const PrintFileDecoder::RasterRow &row : d.rows)
        for (int byte = 0; d.resolution > 0 && byte < row.bits.size(); ++byte)
            for (int bit = 0; bit < 8; ++bit)
                if (static_cast<unsigned char>(row.bits[byte]) & (0x80 >> bit))
                    add(p.engraved[partAt(QPointF(row.x + byte * 8 + bit + 0.5, row.y + 0.5) / d.resolution)], row.pen);
    for (size_t s = 0; s < d.strokes.size() && s < d.pens.size(); ++s)
        add(p.cut[partAt(d.strokes[s].boundingRect().center())], d.pens[s]);
    return p;
}

std::string describe(const std::map<std::string, std::vector<SpeedPower>> &lasers)
{
    std::string text;
    for (const auto &[part, list] : lasers) {
        text += part + ":";
        for (const SpeedPower &l : list)
            text += " " + std::to_string(int(l.speed)) + "/" + std::to_string(int(l.power));
        text += "; ";
    }
    return text;
}

// Each part engraved or cut once, with the speed and power expected of it.
void expectParts(const std::string &file, const std::map<std::string, SpeedPower> &engraved,
                 const std::map<std::string, SpeedPower> &cut)
{
    const PartLasers p = partLasersOf(file);
    for (const auto &[got, expected, how] :
         {std::tuple{&p.engraved, &engraved, "engraved"}, std::tuple{&p.cut, &cut, "cut"}}) {
        SCOPED_TRACE(how);
        std::map<std::string, std::vector<SpeedPower>> want;
        for (const auto &[part, l] : *expected)
            want[part] = {l};
        EXPECT_EQ(describe(*got), describe(want));
    }
}

QmlProcessModel *processesOf(const NewJobDialog &job)
{
    return qobject_cast<QmlProcessModel *>(job.editor->property("processModel").value<QObject *>());
}

// The row of the first process of that kind; -1 if none.
int rowOfKind(const NewJobDialog &job, int kind)
{
    QmlProcessModel *model = processesOf(job);
    for (int i = 0; model && i < model->count(); ++i)
        if (model->dataAtIndex(i, QStringLiteral("processType")).toInt() == kind)
            return i;
    return -1;
}

// What the process of that row holds.
SpeedPower heldAt(const NewJobDialog &job, int row)
{
    QmlProcessModel *model = processesOf(job);
    if (row < 0 || !model || row >= model->count())
        return {};
    const QString prefix = model->dataAtIndex(row, QStringLiteral("processType")).toInt() == Engrave
                               ? QStringLiteral("raster")
                               : QStringLiteral("vector");
    return {model->dataAtIndex(row, prefix + "Speed").toDouble(), model->dataAtIndex(row, prefix + "Power").toDouble()};
}

// The item below `from` whose title is that text.
QQuickItem *titled(QQuickItem *from, const QString &title)
{
    if (!from)
        return nullptr;
    for (QQuickItem *child : from->childItems()) {
        if (child->property("title").toString() == title)
            return child;
        if (QQuickItem *found = titled(child, title))
            return found;
    }
    return nullptr;
}

// The Processes page shown by a click on its tab, and the process of that
// row chosen by a click on it.
void chooseProcess(NewJobDialog &job, int row, QQuickItem **values)
{
    ASSERT_GE(row, 0) << "no such process";
    QQuickItem *tab = findItem(job.editor, QStringLiteral("editTab1"));
    ASSERT_TRUE(tab);
    job.d->click(tab);
    ASSERT_EVENTUALLY(job.editor->property("currentEditTab").toInt() == 1, 5000);
    QQuickItem *page = findItem(job.editor, QStringLiteral("processesPage"));
    QQuickItem *list = page ? findItem(page, QStringLiteral("processList")) : nullptr;
    ASSERT_TRUE(list);
    QQuickItem *item = nullptr;
    ASSERT_EVENTUALLY((item = findItem(list, QStringLiteral("processListRow%1").arg(row))) && item->isVisible()
                          && item->height() > 0,
                      5000);
    job.d->click(item);
    ASSERT_EVENTUALLY(list->property("currentIndex").toInt() == row, 5000);
    *values = findItem(page, QStringLiteral("currentProcessValues"));
    ASSERT_TRUE(*values);
}

// The speed and power of the process of that row set by the sliders' arrow
// keys on the Processes page; the page left for the preview after.
void setOnThePage(NewJobDialog &job, int row, const SpeedPower &to)
{
    QQuickItem *values = nullptr;
    ASSERT_NO_FATAL_FAILURE(chooseProcess(job, row, &values));
    for (const auto &[title, target] :
         {std::pair<const char *, double>{"Power", to.power}, std::pair<const char *, double>{"Speed", to.speed}}) {
        SCOPED_TRACE(title);
        QQuickItem *field = titled(values, QString::fromLatin1(title));
        ASSERT_TRUE(field);
        QObject *control = field->property("control").value<QObject *>();
        ASSERT_TRUE(control);
        const SpeedPower held = heldAt(job, row);
        const double stored = std::string(title) == "Power" ? held.power : held.speed;
        ASSERT_EVENTUALLY(control->property("hasSetValue").toBool() && control->property("value").toDouble() == stored,
                          5000)
            << "the page shows " << control->property("value").toDouble() << ", the process holds " << stored;
        QQuickItem *slider = findItem(field, QStringLiteral("slider"));
        ASSERT_TRUE(slider);
        slider->forceActiveFocus();
        for (int i = 0; i < 40 && control->property("value").toDouble() != target; ++i)
            QTest::keyClick(job.window, control->property("value").toDouble() < target ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(control->property("value").toDouble(), target);
    }
    ASSERT_EVENTUALLY(heldAt(job, row).power == to.power && heldAt(job, row).speed == to.speed, 5000)
        << "the process holds " << heldAt(job, row).speed << "/" << heldAt(job, row).power;
    job.editor->setProperty("currentEditTab", 0);
}

// The page's values of the process of that row, as it shows them.
SpeedPower shownOnThePage(NewJobDialog &job, int row)
{
    QQuickItem *values = nullptr;
    chooseProcess(job, row, &values);
    SpeedPower shown;
    for (const char *title : {"Power", "Speed"}) {
        QQuickItem *field = titled(values, QString::fromLatin1(title));
        QObject *control = field ? field->property("control").value<QObject *>() : nullptr;
        if (control)
            (std::string(title) == "Power" ? shown.power : shown.speed) = control->property("value").toDouble();
    }
    job.editor->setProperty("currentEditTab", 0);
    return shown;
}

// The dialog's machine box opened by a click and the entry of that machine
// clicked.
void pickMachine(NewJobDialog &job, const QString &name)
{
    QQuickItem *box = shown(job.dialog, QStringLiteral("machineCombo"));
    QQuickItem *combo = box ? box->property("combo").value<QQuickItem *>() : nullptr;
    ASSERT_TRUE(combo) << "the dialog offers no machine box";
    job.d->click(combo);
    QObject *popup = combo->property("popup").value<QObject *>();
    ASSERT_TRUE(popup);
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY((entry = popupEntry(popup, name)) && popup->property("opened").toBool(), 10000)
        << "the machine box offers no " << name.toStdString();
    entry = settledOnScreen(entry);
    ASSERT_TRUE(entry);
    job.d->click(entry);
    ASSERT_EVENTUALLY(Machines::inst().activeMachine() && Machines::inst().activeMachine()->name() == name, 5000)
        << "the pick did not reach the machine list";
    ASSERT_EVENTUALLY(!popup->property("opened").toBool(), 5000);
}

// The print the machine gets for a click on the dialog's Print.
void printFromTheDialog(NewJobDialog &job, RawListener &machine, std::vector<std::string> *got)
{
    const size_t before = machine.received().size();
    ASSERT_EVENTUALLY(job.print && job.print->isEnabled(), 20000) << "Print is not offered";
    job.d->click(job.print);
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, got));
    ASSERT_EQ(got->size(), 1u) << "printed more than once";
}

// Send to JM clicked, and the job printed from where it is stored once it
// is among the job manager's jobs: the print the machine got.
void sendToJmAndPrintStored(NewJobDialog &job, RawListener &machine, const QString &name, std::vector<std::string> *got)
{
    QQuickItem *send = job.d->areaButton(false, QStringLiteral("saveButton"));
    ASSERT_TRUE(send && send->isEnabled());
    job.d->click(send);
    ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
    ASSERT_NO_FATAL_FAILURE(printStored(machine, name, got));
    ASSERT_EQ(got->size(), 1u) << "printed more than once";
}

// The processes the dialog shows: each one's kind, the number of parts it
// holds on the page, and its speed and power.
std::string describeProcesses(const NewJobDialog &job)
{
    std::string text;
    QmlProcessModel *model = processesOf(job);
    for (int i = 0; model && i < model->count(); ++i) {
        const SpeedPower held = heldAt(job, i);
        const auto row = model->processAt(i);
        text += std::to_string(model->dataAtIndex(i, QStringLiteral("processType")).toInt()) + ":"
                + std::to_string(row ? row->svgNodes(0).size() : 0) + "@" + std::to_string(int(held.speed)) + "/"
                + std::to_string(int(held.power)) + "; ";
    }
    return text;
}

// Undone or redone once by the keys on the preview.
void undoOnce(NewJobDialog &job, bool redo = false)
{
    job.editor->setProperty("currentEditTab", 0);
    job.display->forceActiveFocus();
    QTest::keyClick(job.window, Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

// The visible entry of an open list showing that text, wherever the list
// opened.
QQuickItem *firstEntryShowing(const NewJobDialog &job, const QString &text)
{
    std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *from) -> QQuickItem * {
        for (QQuickItem *child : from->childItems()) {
            if (child->inherits("QQuickItemDelegate") && child->isVisible()) {
                auto *content = child->property("contentItem").value<QQuickItem *>();
                if (content && content->property("text").toString() == text)
                    return child;
            }
            if (QQuickItem *found = find(child))
                return found;
        }
        return nullptr;
    };
    return find(job.window->contentItem());
}

// The "Advanced" page shown by a click on its tab.
QQuickItem *advancedPage(NewJobDialog &job)
{
    QQuickItem *tab = findItem(job.editor, QStringLiteral("editTab2"));
    EXPECT_TRUE(tab);
    if (tab)
        job.d->click(tab);
    QQuickItem *page = findItem(job.editor, QStringLiteral("advancedOptions"));
    EXPECT_TRUE(page && QTest::qWaitFor([&] { return page->isVisible() && page->isEnabled(); }, 5000));
    return page ? settledOnScreen(page) : nullptr;
}

// A text typed over the field of the page's row of that name, and Return.
void typeIntoRow(NewJobDialog &job, QQuickItem *page, const char *name, const QString &text)
{
    QQuickItem *row = shown(page, QString::fromLatin1(name));
    ASSERT_TRUE(row) << "the page shows no " << name;
    QQuickItem *field = row;
    if (QQuickItem *inner = field->property("field").value<QQuickItem *>())
        field = inner;
    QQuickItem *input = field->property("input").value<QQuickItem *>();
    job.d->click(input ? input : field);
    QTest::keyClick(job.window, Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text)
        QTest::keyClick(job.window, c.toLatin1());
    QTest::keyClick(job.window, Qt::Key_Return);
}

// The on/off row of that name switched by a click.
void flipRow(NewJobDialog &job, QQuickItem *page, const char *name)
{
    QQuickItem *row = shown(page, QString::fromLatin1(name));
    ASSERT_TRUE(row) << "the page shows no " << name;
    std::function<QQuickItem *(QQuickItem *)> area = [&](QQuickItem *from) -> QQuickItem * {
        for (QQuickItem *child : from->childItems()) {
            if (child->inherits("QQuickMouseArea") && child->isEnabled() && child->isVisible())
                return child;
            if (QQuickItem *found = area(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem *click = area(row);
    ASSERT_TRUE(click) << name;
    const bool was = row->property("checked").toBool();
    job.d->click(click);
    ASSERT_EVENTUALLY(row->property("checked").toBool() != was, 5000) << name;
}

// The entry of that text chosen in the drop-down row of that name.
void chooseInRow(NewJobDialog &job, QQuickItem *page, const char *name, const QString &text)
{
    QQuickItem *row = shown(page, QString::fromLatin1(name));
    ASSERT_TRUE(row) << "the page shows no " << name;
    std::function<QQuickItem *(QQuickItem *)> comboOf = [&](QQuickItem *from) -> QQuickItem * {
        for (QQuickItem *child : from->childItems()) {
            if (child->inherits("QQuickComboBox"))
                return child;
            if (QQuickItem *found = comboOf(child))
                return found;
        }
        return nullptr;
    };
    QQuickItem *combo = comboOf(row);
    ASSERT_TRUE(combo) << name;
    job.d->click(combo);
    ASSERT_EVENTUALLY(combo->property("popupVisible").toBool(), 5000) << name;
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY((entry = popupEntry(combo->property("popup").value<QObject *>(), text))
                          || (entry = firstEntryShowing(job, text)),
                      5000)
        << name << " offers no " << text.toStdString();
    job.d->click(settledOnScreen(entry));
    ASSERT_EVENTUALLY(row->property("currentText").toString() == text, 5000) << name;
}

enum class Ending {
    Print,
    OtherMachinePickedThenPrint,
    PickedAwayAndBackThenPrint,
    SendToJmThenPrintStored,
    OtherMachinePickedFirstThenPrint
};

using EndingRow = NamedRow<Ending>;

class NewJobSettingsEdit : public ::testing::TestWithParam<EndingRow>
{
};

} // namespace

// The engraving's and the cut's speed and power set on the Processes page;
// then Print, or another machine picked in the dialog and Print (to that
// machine), or the other machine picked and the first picked again and
// Print, or Send to JM and the stored job printed, or the other machine
// picked before the values are set and Print. The machine gets the
// values the page shows, and the page shows those set.
TEST_P(NewJobSettingsEdit, SpeedAndPowerSetOnTheProcessesPageAreWhatTheMachineGets)
{
    const EndingRow &row = GetParam();
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    // The shop's other machine, at the same port on an address of its own.
    RawListener side("127.0.0.4", machine.port);
    ASSERT_GT(side.port, 0) << "cannot listen on 127.0.0.4 at the machine's port";
    Machines &machines = Machines::inst();
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const int bench = machines.activeMachine()->databaseId();
    if (machines.indexOfItemWithId(sql("SELECT ID FROM Machines WHERE Name = 'Side laser'").toInt()) < 0) {
        ASSERT_NO_FATAL_FAILURE(addLaserOnThisHost(QStringLiteral("Side laser"), QStringLiteral("127.0.0.4")));
    }
    const auto backToBench = qScopeGuard([&] { machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false); });
    machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);

    const QString name = QStringLiteral("Values set, ") + QLatin1String(row.name);
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_GE(rowOfKind(job, Engrave), 0);
    ASSERT_GE(rowOfKind(job, Cut), 0);

    const SpeedPower engraved{35, 65}, cut{15, 80};
    // Picked before any change, the machine's processes are made afresh for
    // it; the values are set on them.
    if (row.value == Ending::OtherMachinePickedFirstThenPrint) {
        ASSERT_NO_FATAL_FAILURE(pickMachine(job, QStringLiteral("Side laser")));
        ASSERT_EVENTUALLY(rowOfKind(job, Engrave) >= 0 && rowOfKind(job, Cut) >= 0, 5000) << describeProcesses(job);
    }
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Engrave), engraved));
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Cut), cut));

    RawListener *to = &machine;
    std::vector<std::string> got;
    switch (row.value) {
    case Ending::Print:
        break;
    case Ending::OtherMachinePickedThenPrint:
        ASSERT_NO_FATAL_FAILURE(pickMachine(job, QStringLiteral("Side laser")));
        to = &side;
        break;
    case Ending::OtherMachinePickedFirstThenPrint:
        to = &side;
        break;
    case Ending::PickedAwayAndBackThenPrint:
        ASSERT_NO_FATAL_FAILURE(pickMachine(job, QStringLiteral("Side laser")));
        ASSERT_NO_FATAL_FAILURE(pickMachine(job, QStringLiteral("Bench laser")));
        break;
    case Ending::SendToJmThenPrintStored:
        ASSERT_NO_FATAL_FAILURE(sendToJmAndPrintStored(job, machine, name, &got));
        break;
    }
    if (row.value != Ending::SendToJmThenPrintStored) {
        {
            SCOPED_TRACE("shown before the print");
            const SpeedPower e = shownOnThePage(job, rowOfKind(job, Engrave)), c = shownOnThePage(job, rowOfKind(job, Cut));
            EXPECT_EQ(e.speed, engraved.speed);
            EXPECT_EQ(e.power, engraved.power);
            EXPECT_EQ(c.speed, cut.speed);
            EXPECT_EQ(c.power, cut.power);
        }
        ASSERT_NO_FATAL_FAILURE(printFromTheDialog(job, *to, &got));
    }
    expectParts(got.front(), {{"black", engraved}}, {{"frame", cut}});
}

INSTANTIATE_TEST_SUITE_P(
    Endings, NewJobSettingsEdit,
    ::testing::Values(EndingRow{"Print", Ending::Print},
                      EndingRow{"OtherMachinePickedThenPrint", Ending::OtherMachinePickedThenPrint},
                      EndingRow{"PickedAwayAndBackThenPrint", Ending::PickedAwayAndBackThenPrint},
                      EndingRow{"SendToJmThenPrintStored", Ending::SendToJmThenPrintStored},
                      EndingRow{"OtherMachinePickedFirstThenPrint", Ending::OtherMachinePickedFirstThenPrint}),
    rowName<Ending>);

namespace {

// Two Letter pages titled `name`, each as squareInFrame.
QByteArray twoPagesSquareInFrame(const QString &name)
{
    const QByteArray page = "newpath 90 630 moveto 72 0 rlineto 0 72 rlineto -72 0 rlineto closepath fill\n"
                            "0.1 setlinewidth newpath 72 504 moveto 144 0 rlineto 0 216 rlineto -144 0 "
                            "rlineto closepath stroke\nshowpage\n";
    return "%!PS-Adobe-3.0\n%%Title: " + name.toUtf8()
           + "\n%%BoundingBox: 0 0 612 792\n%%DocumentMedia: Letter 612 792 0 () ()\n%%Pages: 2\n%%EndComments\n"
             "%%Page: 1 1\n"
           + page + "%%Page: 2 2\n" + page + "%%EOF\n";
}

enum class PagesEnding { Print, PrintAsTheNextComesIn, SendToJmThenPrintStored };

using PagesEndingRow = NamedRow<PagesEnding>;

class NewJobPagesSettingsEdit : public ::testing::TestWithParam<PagesEndingRow>
{
};

} // namespace

// A job of two pages: the engraving's values set on the Processes page while
// the first page is shown, the second page shown and the cut's values set
// there; then Print, or Print with the next job coming in at once (the
// dialog making way for it), or Send to JM and the stored job printed. The
// machine gets both pages once, each engraved and cut with the values set (a
// job's processes hold for all its pages).
TEST_P(NewJobPagesSettingsEdit, ValuesSetWhileEachPageIsShownArePrintedOnBothPages)
{
    const PagesEndingRow &row = GetParam();
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    Machines &machines = Machines::inst();
    const int bench = sql("SELECT ID FROM Machines WHERE Name = 'Bench laser'").toInt();
    machines.setCurrentIndex(machines.indexOfItemWithId(bench), true, false);

    // A name of its own each time (a repeated run keeps the jobs of the last).
    static int runs = 0;
    const QString name = QStringLiteral("Two pages set, ") + QLatin1String(row.name) + QLatin1Char(' ')
                         + QString::number(++runs);
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(twoPagesSquareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EVENTUALLY(job.display->property("pageCount").toInt() == 2, 20000) << "the dialog does not show two pages";
    ASSERT_GE(rowOfKind(job, Engrave), 0);
    ASSERT_GE(rowOfKind(job, Cut), 0);

    const SpeedPower engraved{35, 65}, cut{15, 80};
    ASSERT_EQ(job.display->property("currentPage").toInt(), 0);
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Engrave), engraved));
    job.editor->setProperty("currentEditTab", 0);
    ASSERT_NO_FATAL_FAILURE(job.showPage(1));
    ASSERT_EVENTUALLY(job.display->property("currentPage").toInt() == 1, 5000) << "the second page is not shown";
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Cut), cut));
    {
        SCOPED_TRACE("shown on the second page");
        const SpeedPower e = shownOnThePage(job, rowOfKind(job, Engrave)), c = shownOnThePage(job, rowOfKind(job, Cut));
        EXPECT_EQ(e.speed, engraved.speed);
        EXPECT_EQ(e.power, engraved.power);
        EXPECT_EQ(c.speed, cut.speed);
        EXPECT_EQ(c.power, cut.power);
    }

    std::vector<std::string> got;
    const size_t before = machine.received().size();
    switch (row.value) {
    case PagesEnding::Print:
    case PagesEnding::PrintAsTheNextComesIn:
        ASSERT_EVENTUALLY(job.print && job.print->isEnabled(), 20000) << "Print is not offered";
        job.d->click(job.print);
        // The next job comes in at once: the dialog makes way for it.
        if (row.value == PagesEnding::PrintAsTheNextComesIn) {
            const QString next = name + QStringLiteral(" (next)");
            ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(next), next));
            ASSERT_NO_FATAL_FAILURE(shownAlone(next));
        }
        break;
    case PagesEnding::SendToJmThenPrintStored: {
        QQuickItem *send = job.d->areaButton(false, QStringLiteral("saveButton"));
        ASSERT_TRUE(send && send->isEnabled());
        job.d->click(send);
        ASSERT_EVENTUALLY(storedRows(name).startsWith(QLatin1String("Jobs|")), 60000) << storedRows(name).toStdString();
        const int id = sql(QStringLiteral("SELECT ID FROM Jobs WHERE Name = '%1'").arg(name)).toInt();
        ASSERT_GT(id, 0);
        PrintingManager::inst().printJob(id, machines.activeMachine()->databaseId(), QTransform(), QStringLiteral("Jobs"));
        break;
    }
    }
    ASSERT_EVENTUALLY(machine.received().size() >= before + 2, 120000) << "both pages did not reach the machine";
    ASSERT_NO_FATAL_FAILURE(printsSince(machine, before, &got));
    ASSERT_EQ(got.size(), 2u) << "print files, one a page, once";
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "first page" : "second page");
        expectParts(got[i], {{"black", engraved}}, {{"frame", cut}});
    }
}

INSTANTIATE_TEST_SUITE_P(PagesEndings, NewJobPagesSettingsEdit,
                         ::testing::Values(PagesEndingRow{"Print", PagesEnding::Print},
                                           PagesEndingRow{"PrintAsTheNextComesIn", PagesEnding::PrintAsTheNextComesIn},
                                           PagesEndingRow{"SendToJmThenPrintStored",
                                                          PagesEnding::SendToJmThenPrintStored}),
                         rowName<PagesEnding>);

// The row of the process whose parts include the node of that id; -1.
int rowHolding(const NewJobDialog &job, const QString &id)
{
    QmlProcessModel *model = processesOf(job);
    for (int i = 0; model && i < model->count(); ++i)
        if (const auto row = model->processAt(i))
            for (SNode *node : row->svgNodes(0))
                if (node->getId() == id)
                    return i;
    return -1;
}

// Process steps taken in the new-job dialog over the values set on the
// Processes page: the engraving split by colour, the red square's process
// given its own values, the split undone and redone; the cut merged into the
// red square's process by its merge list and that undone; each
// printed with Print, and at the end the job sent to the job manager and
// printed as stored. The machine gets every part once, with the speed and
// power of the process the dialog shows it in.
TEST(NewJobProcessSteps, StepsOverTheValuesSetArePrintedWithTheValuesShown)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Steps over values");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(twoSquaresAndAFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    ASSERT_EQ(processesOf(job)->count(), 2) << describeProcesses(job);
    const SpeedPower engraved{35, 65}, cut{15, 80}, own{50, 30};
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Engrave), engraved));
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Cut), cut));
    const auto print = [&] {
        std::vector<std::string> got;
        printFromTheDialog(job, machine, &got);
        return got.empty() ? std::string() : got.front();
    };
    {
        SCOPED_TRACE("values set");
        expectParts(print(), {{"black", engraved}, {"red", engraved}}, {{"frame", cut}});
    }

    // The engraving split by colour, the red square's process given values.
    const int engraving = rowOfKind(job, Engrave);
    QQuickItem *values = nullptr;
    ASSERT_NO_FATAL_FAILURE(chooseProcess(job, engraving, &values));
    QQuickItem *page = findItem(job.editor, QStringLiteral("processesPage"));
    ASSERT_TRUE(page);
    job.d->click(findItem(page, QStringLiteral("splitColorButton")));
    ASSERT_EVENTUALLY(processesOf(job)->count() == 3, 5000) << describeProcesses(job);
    const QString redId = QStringLiteral("obj2");
    ASSERT_GE(rowHolding(job, redId), 0) << describeProcesses(job);
    ASSERT_NE(rowHolding(job, redId), rowHolding(job, QStringLiteral("obj1"))) << describeProcesses(job);
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowHolding(job, redId), own));
    {
        SCOPED_TRACE("split by colour, the red square's own values");
        expectParts(print(), {{"black", engraved}, {"red", own}}, {{"frame", cut}});
    }
    undoOnce(job);
    ASSERT_EVENTUALLY(processesOf(job)->count() == 2, 5000) << describeProcesses(job);
    {
        SCOPED_TRACE("the split undone");
        expectParts(print(), {{"black", engraved}, {"red", engraved}}, {{"frame", cut}});
    }
    undoOnce(job, true);
    ASSERT_EVENTUALLY(processesOf(job)->count() == 3, 5000) << describeProcesses(job);
    {
        SCOPED_TRACE("the split redone");
        expectParts(print(), {{"black", engraved}, {"red", own}}, {{"frame", cut}});
    }

    // The cut merged into the red square's process by that process's merge
    // list: the frame is engraved with the red square's values.
    ASSERT_NO_FATAL_FAILURE(chooseProcess(job, rowHolding(job, redId), &values));
    const QString into = processesOf(job)->dataAtIndex(rowOfKind(job, Cut), QStringLiteral("processName")).toString();
    QQuickItem *merge = findItem(page, QStringLiteral("mergeCombo"));
    ASSERT_TRUE(merge);
    ASSERT_EVENTUALLY(merge->isVisible(), 5000);
    job.d->click(findItem(merge, QStringLiteral("comboSelectButtonFace")));
    ASSERT_EVENTUALLY(merge->property("popupVisible").toBool(), 5000);
    QQuickItem *entry = nullptr;
    ASSERT_EVENTUALLY(entry = firstEntryShowing(job, into), 5000) << "the merge list offers no " << into.toStdString();
    job.d->click(entry);
    ASSERT_EVENTUALLY(processesOf(job)->count() == 2 && rowOfKind(job, Cut) < 0, 5000) << describeProcesses(job);
    ASSERT_EQ(rowHolding(job, QStringLiteral("obj3")), rowHolding(job, redId)) << describeProcesses(job);
    {
        SCOPED_TRACE("the cut merged into the red square's process");
        expectParts(print(), {{"black", engraved}, {"red", own}, {"frame", own}}, {});
    }
    undoOnce(job);
    ASSERT_EVENTUALLY(processesOf(job)->count() == 3, 5000) << describeProcesses(job);
    {
        SCOPED_TRACE("the merge undone");
        expectParts(print(), {{"black", engraved}, {"red", own}}, {{"frame", cut}});
    }

    // Sent to the job manager and printed as stored.
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(sendToJmAndPrintStored(job, machine, name, &got));
    SCOPED_TRACE("sent to the job manager and printed as stored");
    expectParts(got.front(), {{"black", engraved}, {"red", own}}, {{"frame", cut}});
}

// Copies typed and a 3-jaw chuck of a thin work piece set on the new-job
// dialog's "Advanced" page: the cut's row on the Processes page shows the
// chuck's limit, and Print (and the job sent to the job manager and printed
// as stored) gives the machine the copies, the cut at the limit shown and
// the engraving at its own speed.
TEST(NewJobAdvanced, CopiesAndAChuckSetOnTheAdvancedPageAreWhatTheMachineGets)
{
    RawListener machine;
    ASSERT_GT(machine.port, 0);
    const auto restore = qScopeGuard([] { DataTransmitter::setDefaultTiming(DataTransmitter::Timing()); });
    ASSERT_NO_FATAL_FAILURE(shopMachineAt(machine, false));
    const QString name = QStringLiteral("Copies and a chuck");
    ASSERT_NO_FATAL_FAILURE(printPostScriptThroughCups(squareInFrame(name), name));
    ASSERT_NO_FATAL_FAILURE(shownAlone(name));
    NewJobDialog job;
    ASSERT_NO_FATAL_FAILURE(job.open());
    const SpeedPower engraved{35, 65}, cut{100, 80};
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Engrave), engraved));
    ASSERT_NO_FATAL_FAILURE(setOnThePage(job, rowOfKind(job, Cut), cut));

    QQuickItem *page = advancedPage(job);
    ASSERT_TRUE(page);
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(job, page, "copiesRow", QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(flipRow(job, page, "rotaryRow"));
    ASSERT_NO_FATAL_FAILURE(chooseInRow(job, page, "rotaryTypeRow", QStringLiteral("3-Jaw Chuck")));
    ASSERT_NO_FATAL_FAILURE(typeIntoRow(job, page, "rotaryDiameterRow", QLocale().toString(0.5)));
    const double limit = Machine::maxRotarySpeed(Machine::MachineType(Machines::inst().activeMachine()->type()),
                                                 RotaryTypes::Rotary_Types::Rotary3Jaw, 0.5, 0);
    ASSERT_LT(limit, 100) << "the chuck sets no limit on this machine";
    const auto expectTheLimit = [&] {
        ASSERT_EVENTUALLY(shownOnThePage(job, rowOfKind(job, Cut)).speed == limit, 5000)
            << "the cut's row shows " << shownOnThePage(job, rowOfKind(job, Cut)).speed;
        job.editor->setProperty("currentEditTab", 0);
    };
    const auto expectPrint = [&](const std::string &file) {
        expectParts(file, {{"black", engraved}}, {{"frame", {limit, cut.power}}});
        const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(QByteArray::fromStdString(file));
        const std::vector<double> copies = PrintFileDecoder::valuesOf(d, "&cC");
        EXPECT_EQ(std::set<double>(copies.begin(), copies.end()), std::set<double>{3}) << "copies";
    };
    ASSERT_NO_FATAL_FAILURE(expectTheLimit());
    {
        SCOPED_TRACE("printed from the dialog");
        std::vector<std::string> got;
        ASSERT_NO_FATAL_FAILURE(printFromTheDialog(job, machine, &got));
        expectPrint(got.front());
    }
    std::vector<std::string> got;
    ASSERT_NO_FATAL_FAILURE(sendToJmAndPrintStored(job, machine, name, &got));
    SCOPED_TRACE("sent to the job manager and printed as stored");
    expectPrint(got.front());
}

int main(int argc, char **argv)
{
    return DashboardAppTest::run(argc, argv);
}
