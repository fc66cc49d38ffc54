#pragma once

// What the tests that edit a job in the job edit dialog and print it share:
// the scene's machine and a folder of jobs, the dialog opened from the job
// list and closed, a job printed with the dialog's Quick Print through the
// dashboard's print queue to a listener of the test, and the print file
// decoded and held against the parts the dialog shows.
#include "common/database/config.h"
#include "common/database/dbmain.h"
#include "common/gui/undo-commands/undoredomanager.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machine.h"
#include "common/messages/messagedialog.h"
#include "common/previewtypes.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/job-manager/mainwindowprogram.h"
#include "tests/support/eventually.h"
#include "tests/support/rawlistener.h"
#include "tests/support/shopmachine.h"
#include "tests/support/transmittertiming.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
namespace EditPrintTest {

using namespace EditSceneTest;

// The scene's machine (a 24 x 12 table of the newer platform, no camera,
// its origin in the top left corner, a 30 W CO2 source) and a folder for the
// test's jobs; the window shown at a fixed size with no dialog open.
inline int sceneFolder()
{
    static int folder = -1;
    if (folder >= 0)
        return folder;
    program();
    DBMain &db = DBMain::inst();
    addRow(db.machineTable(), {{"Name", "Bench laser"},
                               {"Type", int(Machine::SORVEK_VANTA_24)},
                               {"CameraEnabled", 0},
                               {"IPAddress", "127.0.0.1"},
                               {"LaserType", Machine::writePairList({{"CO2", "30"}})}});
    folder = addRow(db.table(QStringLiteral("JobFolders")), {{"Name", "Edits"}, {"Subfolders", "<list/>"}});
    Config::inst().setCamerasDisabled(true);
    Config::inst().setAutoCloseAfterPrintJM(false);
    showTheBareWindow();
    return folder;
}

// The scene's machine (the bench laser) pointed at that loopback address,
// as the machine list reads it again.
inline void pointTheBenchLaserAt(const char *address)
{
    sceneFolder();
    QSqlQuery update(DBMain::inst().database());
    update.prepare(QStringLiteral("UPDATE Machines SET IPAddress = ? WHERE Name = 'Bench laser'"));
    update.addBindValue(QString::fromLatin1(address));
    EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
    window().updateMachineList();
    Machines::inst().setCurrentIndex(0, true, false);
}

// The scene's machine made the galvo for the life of this object (by
// default the one whose field is 4 inches square with its origin in the
// middle): a fiber source, its camera off; the bench laser it was again at
// the end.
struct GalvoBench
{
    explicit GalvoBench(Machine::MachineType type = Machine::SORVEK_GALVO_K700)
    {
        make(type, {{"Fiber", "30"}});
    }
    ~GalvoBench()
    {
        make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
    }
    static void make(Machine::MachineType type, const LaserPairList &lasers)
    {
        sceneFolder();
        QSqlQuery update(DBMain::inst().database());
        update.prepare(QStringLiteral("UPDATE Machines SET Type = ?, LaserType = ? WHERE Name = 'Bench laser'"));
        update.addBindValue(int(type));
        update.addBindValue(Machine::writePairList(lasers));
        EXPECT_TRUE(update.exec()) << update.lastError().text().toStdString();
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        EXPECT_TRUE(machine && machine->machineType() == type);
    }
};

inline void closeTheDialog()
{
    if (!primaryDialog())
        return;
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Discard);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; }, 5000));
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
}

// The job of that name chosen in the job list of the test's folder, as the
// operator chooses it, and its edit dialog opened as the list opens it.
inline QQuickItem *openJobDialog(const QString &name)
{
    closeTheDialog();
    if (!chooseJobInTheList(name, sceneFolder()))
        return nullptr;
    QPointer<QQuickItem> dialog = askForTheJobDialog();
    waitForTheJobDialog(dialog, "svgDocLoaded");
    return dialog;
}

// The job chosen in the list and its Quick Print clicked once; the header
// may still move under the crumb trail, so a click that missed is made again.
inline void quickPrintFromTheList(const QString &name, int folder)
{
    ASSERT_TRUE(chooseJobInTheList(name, folder)) << name.toStdString();
    QQuickItem *button = nullptr;
    ASSERT_EVENTUALLY((button = named("quickPrint")) && button->isVisible(), 5000);
    QSignalSpy asked(jobs(), SIGNAL(signal_printCurrentJob(int)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (asked.isEmpty())
                EditSceneTest::click(button);
            return !asked.isEmpty();
        },
        5000))
        << "the click never reached Quick Print";
    EXPECT_EQ(asked.count(), 1);
}

// What a part is expected to be in a print: the box of its ink, and whether
// it is engraved, cut, or both.
struct Printed {
    QRectF box;
    bool engraved = true;
    bool cut = false;
    // The power of its engraving and of its cut; below 0, whatever it is.
    double engravePower = -1;
    double cutPower = -1;
};

inline QRectF grown(const QRectF &r)
{
    return r.adjusted(-0.15, -0.15, 0.15, 0.15);
}

// Each part's engraved and cut ink against what is expected of it, and no
// ink anywhere else (a part left behind, deleted but printed, or twice).
inline void expectInk(const std::vector<Ink> &ink, const std::map<QString, Printed> &expected, double tolerance)
{
    for (const auto &[id, part] : expected)
        for (const bool cut : {false, true}) {
            const char *how = cut ? " cut" : " engraved";
            std::optional<QRectF> box;
            const double power = cut ? part.cutPower : part.engravePower;
            int otherPower = 0;
            for (const Ink &i : ink)
                if (i.cut == cut && grown(part.box).contains(i.at)) {
                    box = box ? box->united(QRectF(i.at, QSizeF(1e-9, 1e-9))) : QRectF(i.at, QSizeF(1e-9, 1e-9));
                    otherPower += power >= 0 && std::abs(i.power - power) > 0.5;
                }
            EXPECT_EQ(otherPower, 0) << id.toStdString() << how << " with another power than " << power;
            if ((cut ? part.cut : part.engraved) != bool(box)) {
                ADD_FAILURE() << id.toStdString() << (box ? " is" : " is not") << how;
                continue;
            }
            if (!box)
                continue;
            EXPECT_NEAR(box->left(), part.box.left(), tolerance) << id.toStdString() << how;
            EXPECT_NEAR(box->top(), part.box.top(), tolerance) << id.toStdString() << how;
            EXPECT_NEAR(box->right(), part.box.right(), tolerance) << id.toStdString() << how;
            EXPECT_NEAR(box->bottom(), part.box.bottom(), tolerance) << id.toStdString() << how;
        }
    int elsewhere = 0;
    QRectF stray;
    for (const Ink &i : ink) {
        bool inside = false;
        for (const auto &entry : expected)
            inside = inside || grown(entry.second.box).contains(i.at);
        if (!inside) {
            ++elsewhere;
            stray = stray.isNull() ? QRectF(i.at, QSizeF(1e-9, 1e-9)) : stray.united(QRectF(i.at, QSizeF(1e-9, 1e-9)));
        }
    }
    EXPECT_EQ(elsewhere, 0) << "ink where no part is, within (" << stray.left() << ", " << stray.top() << ") to ("
                            << stray.right() << ", " << stray.bottom() << ")";
}

inline void expectPrinted(const QByteArray &file, const std::map<QString, Printed> &expected, double tolerance)
{
    ASSERT_FALSE(file.isEmpty()) << "the machine got nothing";
    expectInk(decodedInk(file), expected, tolerance);
}

// A job of the drawing and processes in the test's folder, opened in the
// job edit dialog with the drawing fitted into its preview, and printed with
// the dialog's Quick Print through the dashboard's end of the "TalvexDriver"
// link (wired as the dashboard wires it) to the machine, a listener of the
// test. The dialog stays open after a print; it is closed at the end.
struct EditAndPrint : DashboardPrinting
{
    QString name;
    QPointer<QQuickItem> dialog;
    std::unique_ptr<QSignalSpy> printed, saved;
    QQuickItem *display = nullptr;
    QObject *info = nullptr;
    double pixel = 0; // window pixels an inch
    // The print files the machine has taken whole, in order: the raw
    // listener's, unless a test puts a machine of its own there.
    std::function<std::vector<std::string>()> received = [this] { return machine.received(); };

    EditAndPrint()
    {
        sceneFolder();
    }
    ~EditAndPrint()
    {
        closeTheDialog();
        UndoRedoManager::inst().clearUndoStack();
    }

    void open(const QString &jobName, const QByteArray &drawing, const QString &processes)
    {
        ASSERT_NE(machine.port, 0);
        name = jobName;
        addJobRows(name, sceneFolder(), drawing, processes);
        ASSERT_NO_FATAL_FAILURE(openAgain());
    }
    void openAgain()
    {
        dialog = openJobDialog(name);
        ASSERT_TRUE(dialog);
        QObject *model = dialog->property("model").value<QObject *>();
        ASSERT_TRUE(model);
        printed = std::make_unique<QSignalSpy>(model, SIGNAL(signal_printCurrentJob(int)));
        saved = std::make_unique<QSignalSpy>(model, SIGNAL(signal_jobDataSavedToDatabase(JobSaveTypes::SaveType)));
        dialog->setProperty("currentEditTab", 0);
        display = named("jobDisplay", dialog);
        ASSERT_TRUE(display);
        info = display->property("info").value<QObject *>();
        ASSERT_TRUE(info);
        click(named("toFitButton", dialog));
        // The fit settles before anything is taken.
        double before = 0;
        ASSERT_EVENTUALLY((pixel = QLineF(at({0, 0}), at({1, 0})).length()) > 0, 5000);
        ASSERT_EVENTUALLY(pixel > 30 && std::exchange(before, at({1, 1}).x()) == at({1, 1}).x(), 5000);
        pixel = QLineF(at({0, 0}), at({1, 0})).length();
    }
    // Where a point of the table (inches) is in the window.
    QPointF at(const QPointF &inches) const
    {
        QQuickItem *canvas = nullptr;
        for (QQuickItem *child : display->childItems())
            if (child->inherits("ZGraphicsView"))
                canvas = child;
        const double perInch = info->property("resolution").toDouble();
        return canvas ? canvas->mapToScene(info->property("transform").value<QTransform>().map(inches * perInch))
                      : QPointF();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        display->forceActiveFocus();
        QTest::keyClick(window().view(), k, modifiers);
    }
    // Nothing chosen (Escape lets a selection go; with none it would close
    // the dialog).
    void deselect()
    {
        display->forceActiveFocus();
        if (info->property("hasSelectedItems").toBool())
            QTest::keyClick(window().view(), Qt::Key_Escape);
        ASSERT_EVENTUALLY(!info->property("hasSelectedItems").toBool(), 5000);
    }
    // The part under that point (inches) chosen by a click, alone.
    void choose(const QPointF &inches)
    {
        ASSERT_NO_FATAL_FAILURE(deselect());
        QTest::mouseClick(window().view(), Qt::LeftButton, Qt::NoModifier, at(inches).toPoint());
        ASSERT_EVENTUALLY(info->property("hasSelectedItems").toBool(), 5000);
    }
    // A value typed into a field of the preview's tools, in the operator's
    // unit, and Return.
    void type(const char *fieldName, double inches)
    {
        QQuickItem *tools = named("previewTools", dialog);
        ASSERT_TRUE(tools);
        typeInto(tools, fieldName, inches * tools->property("unitMultiply").toDouble());
    }
    // The selection moved by arrow key presses, one view pixel each; how
    // far, in inches.
    QPointF nudge(Qt::Key arrow, int presses)
    {
        for (int i = 0; i < presses; ++i)
            key(arrow);
        const double by = presses / pixel;
        return arrow == Qt::Key_Right  ? QPointF(by, 0)
               : arrow == Qt::Key_Left ? QPointF(-by, 0)
               : arrow == Qt::Key_Down ? QPointF(0, by)
                                       : QPointF(0, -by);
    }
    // The part under that point (inches) chosen by a click and moved by
    // arrow key presses, once the selection has gone with them: how far (and
    // the selection's frame before the move).
    void chooseAndNudge(const QPointF &inches, Qt::Key arrow, int presses, QPointF *by, QRectF *framed = nullptr)
    {
        ASSERT_NO_FATAL_FAILURE(choose(inches));
        const QRectF before = info->property("selectionRectInInches").toRectF();
        if (framed)
            *framed = before;
        *by = nudge(arrow, presses);
        ASSERT_EVENTUALLY(QLineF(info->property("selectionRectInInches").toRectF().topLeft(), before.topLeft() + *by)
                                  .length()
                              < 0.02,
                          5000)
            << "the selection did not move";
    }
    // Every step undone (Ctrl+Z), or redone (Ctrl+Shift+Z), on the display.
    void undoAll()
    {
        for (int i = 0; i < 100 && UndoRedoManager::inst().allowUndo(); ++i)
            key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(UndoRedoManager::inst().allowUndo());
    }
    void redoAll()
    {
        for (int i = 0; i < 100 && UndoRedoManager::inst().allowRedo(); ++i)
            key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(UndoRedoManager::inst().allowRedo());
    }
    // Saved with the dialog's Save, the dialog left open, or closed and the
    // job opened again under the name it was saved by.
    void save(bool closeAndOpenAgain)
    {
        Config::inst().setAutoCloseAfterSaveJM(closeAndOpenAgain);
        const int saves = saved->count();
        click(areaButton("saveButton"));
        if (!closeAndOpenAgain) {
            ASSERT_EVENTUALLY(saved->count() > saves, 10000) << "the job was not saved";
            ASSERT_TRUE(primaryDialog());
            return;
        }
        ASSERT_EVENTUALLY(primaryDialog() == nullptr, 10000);
        ASSERT_NO_FATAL_FAILURE(openAgain());
    }
    // Quick Print clicked; the print file the machine got for it.
    QByteArray quickPrint()
    {
        LogCapture log;
        const size_t before = received().size();
        const int asked = printed->count();
        QQuickItem *button = named("quickPrintButton", dialog);
        EXPECT_TRUE(button);
        if (!button)
            return QByteArray();
        EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000));
        click(button);
        EXPECT_TRUE(QTest::qWaitFor([&] { return printed->count() > asked; }, 20000)) << "nothing printed";
        std::vector<std::string> got;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (got = received()).size() > before; }, 60000))
            << "the machine got no print file; the log:\n" << log.lines().join('\n').right(4000).toStdString();
        return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
    }
    // The print files of a job of that many pages, the first page's first.
    std::vector<QByteArray> quickPrintPages(int pages)
    {
        const size_t before = machine.received().size();
        std::vector<QByteArray> files{quickPrint()};
        for (int p = 1; p < pages; ++p)
            files.push_back(file(before + size_t(p)));
        return files;
    }
};

// A construction line drawn with the dialog's construction tool from one
// point of the table to another (inches, on bare table), Alt held as the
// tool draws a free line; the selection tool taken again after it.
inline void drawConstructionLine(EditAndPrint &m, const QPointF &from, const QPointF &to)
{
    QQuickItem *tools = named("previewTools", m.dialog);
    ASSERT_TRUE(tools);
    clickWhereDrawn(named("constructionToolButton", tools));
    ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == PreviewTypes::ToolConstructionLines,
                      5000);
    const int steps = UndoRedoManager::inst().index();
    const QPoint start = m.at(from).toPoint();
    drag(start, m.at(to).toPoint() - start, Qt::AltModifier);
    ASSERT_EVENTUALLY(UndoRedoManager::inst().index() > steps, 5000) << "no construction line drawn";
    clickWhereDrawn(named("selectionToolButton", tools));
    ASSERT_EVENTUALLY(m.info->property("tool").value<PreviewTypes::Preview_Tools>() == PreviewTypes::ToolSelection,
                      5000);
}

// The scene's machine made one of that type for the life of this object,
// the job's prints sent straight to its address (an LPD queue of the test,
// as the older series take their prints); at the end the dialog closed and
// the bench laser and its listener again.
struct OlderBench
{
    EditAndPrint &m;
    ShopMachine queue{"127.0.0.1", 0, true};
    OlderBench(EditAndPrint &edit, Machine::MachineType type, const LaserPairList &lasers) : m(edit)
    {
        EXPECT_NE(queue.port(), 0);
        GalvoBench::make(type, lasers);
        sendTo(queue.port());
        m.received = [this] {
            std::vector<std::string> files;
            for (const ShopMachine::Job &job : queue.jobs())
                files.push_back(job.data);
            return files;
        };
    }
    ~OlderBench()
    {
        closeTheDialog();
        GalvoBench::make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
        sendTo(m.machine.port);
        m.received = [&listener = m.machine] { return listener.received(); };
    }
    static void sendTo(quint16 port)
    {
        sendPrintsToPort(port);
    }
};

// A second machine beside the bench laser for the life of this object: the
// galvo whose field is 4 inches square with its origin in the middle.
struct SecondMachineGalvo
{
    int id = -1;
    SecondMachineGalvo()
    {
        sceneFolder();
        id = addRow(DBMain::inst().machineTable(), {{"Name", "Galvo bench"},
                                                    {"Type", int(Machine::SORVEK_GALVO_K700)},
                                                    {"CameraEnabled", 0},
                                                    {"IPAddress", "127.0.0.1"},
                                                    {"LaserType", Machine::writePairList({{"Fiber", "30"}})}});
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
    ~SecondMachineGalvo()
    {
        closeTheDialog();
        QSqlQuery remove(DBMain::inst().database());
        remove.prepare(QStringLiteral("DELETE FROM Machines WHERE ID = ?"));
        remove.addBindValue(id);
        EXPECT_TRUE(remove.exec()) << remove.lastError().text().toStdString();
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
};

// An edit the operator makes, named for the trace of what fails in it.
struct Edit {
    const char *name;
    std::function<void()> make;
};

// The edits made one after another, each named in the trace of what fails
// in it; false once one has failed fatally (which ends them).
inline bool makeEdits(const std::vector<Edit> &edits)
{
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        if (::testing::Test::HasFatalFailure())
            return false;
    }
    return true;
}

// The job printed as drawn against `drawn`; the edits made one after another
// (the first that fails ends them), and the job printed after them against
// `expected`, which they change; after everything is undone (Ctrl+Z)
// against `drawn`; redone, and in the job saved, closed and opened again,
// against `expected` again. Beside each print, `shown` (when given) holds
// what the dialog shows against the same.
inline void makeEditsAndPrint(EditAndPrint &m, const std::vector<Edit> &edits, const std::map<QString, Printed> &drawn,
                              const std::map<QString, Printed> &expected, double tolerance,
                              const std::function<void(const std::map<QString, Printed> &)> &shown = {})
{
    const auto expectPrinted = [&](const QByteArray &file, const std::map<QString, Printed> &parts, double reach) {
        EditPrintTest::expectPrinted(file, parts, reach);
        if (shown) {
            SCOPED_TRACE("shown");
            shown(parts);
        }
    };
    {
        SCOPED_TRACE("as drawn");
        expectPrinted(m.quickPrint(), drawn, tolerance);
    }
    ASSERT_FALSE(::testing::Test::HasFailure()) << "the drawing is not printed as drawn";
    if (!makeEdits(edits))
        return;
    {
        SCOPED_TRACE("after the edits");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    m.undoAll();
    {
        SCOPED_TRACE("after undoing everything");
        expectPrinted(m.quickPrint(), drawn, tolerance);
    }
    m.redoAll();
    {
        SCOPED_TRACE("after redoing everything");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
    ASSERT_NO_FATAL_FAILURE(m.save(true));
    {
        SCOPED_TRACE("saved, closed and opened again");
        expectPrinted(m.quickPrint(), expected, tolerance);
    }
}

// The operator's unit (0 inches, 1 centimetres, 2 millimetres) for the life
// of this object, as the program settings set it; inches again at the end.
struct OperatorUnit
{
    QObject *units = contextObject("unitHandler");
    explicit OperatorUnit(int type)
    {
        EXPECT_TRUE(units);
        if (units)
            units->setProperty("unitType", type);
    }
    ~OperatorUnit()
    {
        if (units)
            units->setProperty("unitType", 0);
    }
    double multiply() const { return units ? units->property("unitMultiply").toDouble() : 0; }
};

// What the dialog's view shows of the drawing, nothing chosen: each dark
// window pixel of its canvas where it lies on the table, in inches, as ink
// (engraved: the view does not tell a cut apart), and with `cutLines` each
// red one too (the thin lines the view draws the parts of vector processes
// by). Grabbed once two grabs in a row are alike (the repaints have
// settled).
inline std::vector<Ink> shownInk(EditAndPrint &m, QImage &image, bool cutLines = false)
{
    std::vector<Ink> ink;
    m.deselect();
    QImage last;
    const bool settled = QTest::qWaitFor(
        [&] {
            image = view()->grabWindow();
            return !image.isNull() && std::exchange(last, image) == image;
        },
        5000);
    EXPECT_TRUE(settled) << "the view did not settle";
    QRectF canvas;
    for (QQuickItem *child : m.display->childItems())
        if (child->inherits("ZGraphicsView"))
            canvas = child->mapRectToScene(QRectF(0, 0, child->width(), child->height())).adjusted(2, 2, -2, -2);
    EXPECT_FALSE(canvas.isEmpty());
    const double ratio = image.devicePixelRatio();
    const QPointF origin = m.at({0, 0});
    const double perInch = QLineF(origin, m.at({1, 0})).length();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF inWindow = QPointF(x + 0.5, y + 0.5) / ratio;
            const QRgb pixel = image.pixel(x, y);
            const bool red = cutLines && qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 60;
            if (canvas.contains(inWindow) && (qGray(pixel) < 90 || red))
                ink.push_back({(inWindow - origin) / perInch, false, -1});
        }
    return ink;
}

// The scene's machine made one of that type for the life of this object,
// its prints taken by an LPD queue of the test (`lpd`) or the raw listener;
// the bench laser again at the end.
struct MachineBench
{
    std::optional<OlderBench> older;
    bool raw = false;
    MachineBench(EditAndPrint &m, Machine::MachineType type, const LaserPairList &lasers, bool lpd)
    {
        if (lpd)
            older.emplace(m, type, lasers);
        else {
            GalvoBench::make(type, lasers);
            raw = true;
        }
    }
    ~MachineBench()
    {
        if (raw) {
            closeTheDialog();
            GalvoBench::make(Machine::SORVEK_VANTA_24, {{"CO2", "30"}});
        }
    }
};

class EditThenPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sceneFolder();
        MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
        EXPECT_TRUE(QTest::qWaitFor([] { return primaryQueueEmpty(); }, 5000));
        closeTheDialog();
    }
};

// The gaps between the distinct hatch lines whose offsets across their
// angle are given (lines nearer than a third of `spacing` are one line, as
// one the part's hole breaks), in the order of the offsets; the middle gap
// (the median) in `median`, 0 with fewer than two lines.
inline std::vector<double> hatchLineGaps(std::vector<double> offsets, double spacing, double &median)
{
    std::sort(offsets.begin(), offsets.end());
    std::vector<double> gaps;
    for (size_t i = 1; i < offsets.size(); ++i)
        if (offsets[i] - offsets[i - 1] > spacing / 3)
            gaps.push_back(offsets[i] - offsets[i - 1]);
    std::vector<double> sorted = gaps;
    std::nth_element(sorted.begin(), sorted.begin() + long(sorted.size() / 2), sorted.end());
    median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    return gaps;
}

inline QByteArray u(double inches)
{
    return QByteArray::number(inches * 72, 'g', 10);
}

inline QByteArray rect(const QRectF &r, const QByteArray &id, const QByteArray &style = "fill=\"#000000\"")
{
    return "<rect" + (id.isEmpty() ? QByteArray() : " id=\"" + id + "\"") + " x=\"" + u(r.x()) + "\" y=\"" + u(r.y())
           + "\" width=\"" + u(r.width()) + "\" height=\"" + u(r.height()) + "\" " + style + "/>";
}


inline QByteArray page(const QByteArray &content)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + content + "</page></pageSet></svg>";
}

// A drawing of those pages, each page's content given, on pages of 9.5 by 9
// inches.
inline QByteArray pagesOf(const std::vector<QByteArray> &contents)
{
    QByteArray pages;
    for (const QByteArray &content : contents)
        pages += "<page ignore=\"0\" x=\"0\" y=\"0\">" + content + "</page>";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"9.5in\" "
           "height=\"9in\" viewBox=\"0 0 684 648\"><pageSet>"
           + pages + "</pageSet></svg>";
}

// Quick Print clicked in the dialog; each page's print file against what
// that page is expected to burn, the first page's first.
inline void expectPagesPrinted(EditAndPrint &m, const std::vector<std::map<QString, Printed>> &pages,
                               double tolerance, const char *when)
{
    SCOPED_TRACE(when);
    const std::vector<QByteArray> files = m.quickPrintPages(int(pages.size()));
    ASSERT_EQ(files.size(), pages.size());
    for (size_t p = 0; p < files.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPrinted(files[p], pages[p], tolerance);
    }
}

// The dialog closed through its frame, the question of unsaved changes
// answered `answer`.
inline void closeAnswering(QDialogButtonBox::StandardButton answer)
{
    MessageDialog::setAutoAnswer(true, answer);
    QMetaObject::invokeMethod(frame(), "closePrimaryDialog");
    const bool closed = QTest::qWaitFor([] { return primaryQueueEmpty() && primaryDialog() == nullptr; }, 10000);
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    ASSERT_TRUE(closed) << "the dialog stays open";
}

// The box of the engraving a print file tells the machine of ("*z#x#y#w#H",
// in 1016ths of an inch from the table's origin), in inches.
QRectF engravingBoxOf(const QByteArray &file)
{
    const PrintFileDecoder::Decoded d = PrintFileDecoder::decode(file);
    std::vector<double> box;
    for (const char *name : {"*zX", "*zY", "*zW", "*zH"}) {
        const std::vector<double> values = PrintFileDecoder::valuesOf(d, name);
        EXPECT_EQ(values.size(), 1u) << name;
        box.push_back(values.empty() ? 0 : values.front() / 1016);
    }
    return QRectF(box[0], box[1], box[2], box[3]);
}

// That box round what is burnt.
void expectEngravingBoxRound(const QByteArray &file, const QRectF &burnt, double tolerance)
{
    const QRectF box = engravingBoxOf(file);
    EXPECT_NEAR(box.left(), burnt.left(), tolerance) << "the engraving's box";
    EXPECT_NEAR(box.top(), burnt.top(), tolerance) << "the engraving's box";
    EXPECT_NEAR(box.right(), burnt.right(), tolerance) << "the engraving's box";
    EXPECT_NEAR(box.bottom(), burnt.bottom(), tolerance) << "the engraving's box";
}

// Quick Print clicked; the print file the machine got, or nothing (a
// failure) when the print is refused.
inline QByteArray printedOrRefused(EditAndPrint &m)
{
    QSignalSpy refused(&PrintingManager::inst(), &PrintingManager::signal_error);
    const size_t before = m.received().size();
    const int asked = m.printed->count();
    QQuickItem *button = named("quickPrintButton", m.dialog);
    EXPECT_TRUE(button);
    if (!button)
        return QByteArray();
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible() && button->isEnabled(); }, 10000));
    click(button);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.printed->count() > asked; }, 20000)) << "nothing printed";
    std::vector<std::string> got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got = m.received()).size() > before || !refused.isEmpty(); }, 60000))
        << "the machine got no print file";
    EXPECT_TRUE(refused.isEmpty()) << "refused: " << refused.at(0).at(1).toString().toStdString();
    return got.size() > before ? QByteArray::fromStdString(got[before]) : QByteArray();
}

// The scene's machine at a loopback address of its own for the life of
// this object, its prints taken by a raw listener there; at the bench
// listener's address again at the end.
struct MachineAt
{
    EditAndPrint &m;
    RawListener listener;
    MachineAt(EditAndPrint &edit, const char *address) : m(edit), listener(address)
    {
        EXPECT_NE(listener.port, 0) << "cannot listen on " << address;
        pointTheBenchLaserAt(address);
        sendPrintsToPort(listener.port);
        m.received = [this] { return listener.received(); };
    }
    ~MachineAt()
    {
        closeTheDialog();
        pointTheBenchLaserAt("127.0.0.1");
        sendPrintsToPort(m.machine.port);
        m.received = [&bench = m.machine] { return bench.received(); };
    }
};

// A page of black rectangles, one for each part, with the part's name as id.
inline QByteArray rectanglesOf(const std::map<QString, Printed> &parts)
{
    QByteArray content;
    for (const auto &[id, part] : parts)
        content += rect(part.box, id.toLatin1());
    return page(content);
}

// A drawing of one page 9.5 by 9 inches (as `page` writes it) clipped to
// the page.
inline QByteArray clippedToThePage(QByteArray svg)
{
    svg.replace("<pageSet>", "<defs><clipPath id=\"pageClip\"><rect x=\"0\" y=\"0\" width=\"684\" height=\"648\"/>"
                             "</clipPath></defs><pageSet>");
    svg.replace("<page ignore=\"0\" x=\"0\" y=\"0\">", "<page ignore=\"0\" x=\"0\" y=\"0\" clip-path=\"url(#pageClip)\">");
    return svg;
}

// The parts as rectangles on a page 9.5 by 9 inches clipped to the page.
inline QByteArray clippedPageOf(const std::map<QString, Printed> &parts)
{
    return clippedToThePage(rectanglesOf(parts));
}

// A page 3 inches square of two parts for the machine switches: one to be
// nudged near its top left corner, one to stay; and an engraving of both.
inline const std::map<QString, Printed> &smallPageParts()
{
    static const std::map<QString, Printed> parts{{"nudged", {{0.3, 0.3, 0.6, 0.3}}},
                                                  {"still", {{1.5, 1.5, 0.6, 0.3}}}};
    return parts;
}

inline QByteArray smallPageDrawing()
{
    QByteArray content;
    for (const auto &[id, part] : smallPageParts())
        content += rect(part.box, id.toLatin1());
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3in\" height=\"3in\" "
           "viewBox=\"0 0 216 216\"><pageSet><page ignore=\"0\" x=\"0\" y=\"0\">"
           + content + "</page></pageSet></svg>";
}

inline QString smallPageProcesses(int power)
{
    return QStringLiteral(
               "<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
               "rasterPower=\"%1\"><objects><processPage page=\"0\"><object id=\"nudged\"/><object id=\"still\"/>"
               "</processPage></objects></process></list>")
        .arg(power);
}

// The part to be nudged chosen by a click and nudged by the arrow keys
// (how far in `by`), then the galvo chosen in the dialog's machine box.
inline void nudgeAndChooseTheGalvo(EditAndPrint &m, QPointF *by)
{
    const QRectF box = smallPageParts().at("nudged").box;
    ASSERT_NO_FATAL_FAILURE(m.choose(box.center()));
    *by = m.nudge(Qt::Key_Right, 20);
    ASSERT_EVENTUALLY(std::abs(m.info->property("selectionRectInInches").toRectF().left() - box.left() - by->x()) < 0.02,
                      5000)
        << "the part did not move";
    ASSERT_NO_FATAL_FAILURE(m.deselect());
    QQuickItem *machines = named("machineCombo", m.dialog);
    ASSERT_TRUE(machines);
    QMetaObject::invokeMethod(machines, "itemSelected", Q_ARG(int, 1));
    ASSERT_EVENTUALLY(Machines::inst().currentMachine()
                          && Machines::inst().currentMachine()->machineType() == Machine::SORVEK_GALVO_K700,
                      5000)
        << "the galvo is not chosen";
}

// The tools' link of width and height set as asked by clicks on its button.
inline void setLinked(QQuickItem *tools, bool linked)
{
    if (tools->property("linked").toBool() != linked)
        clickWhereDrawn(named("linkButton", tools));
    ASSERT_EQ(tools->property("linked").toBool(), linked);
}

// A PNG picture of that many pixels, black but for the right half when
// `half`.
// A picture's file in that format ("PNG", "JPG"), of that quality (-1 the
// format's default).
inline QByteArray encodedImage(const QImage &image, const char *format, int quality = -1)
{
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return file;
}

inline QByteArray halfBlackPng(int width, int height, bool half = true)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(half ? Qt::white : Qt::black);
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::black);
    return encodedImage(image, "PNG");
}

// One engrave process of that name and power holding the parts of those
// ids on the first page.
inline QString engravingOfIds(const QStringList &ids, int power, const QString &name = QStringLiteral("E"))
{
    QString objects;
    for (const QString &id : ids)
        objects += QStringLiteral("<object id=\"%1\"/>").arg(id);
    return QStringLiteral("<list><process processName=\"%1\" processType=\"1\" passes=\"1\" rasterSpeed=\"50\" "
                          "rasterPower=\"%2\"><objects><processPage page=\"0\">%3</processPage></objects></process>"
                          "</list>")
        .arg(name)
        .arg(power)
        .arg(objects);
}

// A picture of 16 x 8 pixels, black but for the right half when `half`,
// turned by `degrees` (clockwise on the screen) about its middle. A picture
// is written as the converter writes one: its transform maps its pixels into
// the page, its x and y placing it after that.
// Any picture so written: its file of that type (a MIME subtype, "png" or
// "jpeg") and its size in pixels. With `placedByTransform` it is written as
// other programs write one, its transform placing it as well (x and y 0).
inline QByteArray pictureOf(const QByteArray &file, const char *type, const QSize &pixels, const QRectF &r,
                            const QByteArray &id, double degrees = 0, bool placedByTransform = false)
{
    const QPointF middle = QPointF(r.width(), r.height()) * 72 / 2;
    const QTransform t = QTransform::fromScale(r.width() * 72 / pixels.width(), r.height() * 72 / pixels.height())
                         * QTransform().translate(middle.x(), middle.y()).rotate(degrees).translate(-middle.x(), -middle.y())
                         * (placedByTransform ? QTransform::fromTranslate(r.x() * 72, r.y() * 72) : QTransform());
    QByteArrayList matrix;
    for (const double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()})
        matrix << QByteArray::number(v, 'g', 12);
    return "<image" + (id.isEmpty() ? QByteArray() : " id=\"" + id + "\"") + " x=\""
           + (placedByTransform ? QByteArray("0") : u(r.x())) + "\" y=\""
           + (placedByTransform ? QByteArray("0") : u(r.y())) + "\" width=\"" + QByteArray::number(pixels.width()) + "\" height=\""
           + QByteArray::number(pixels.height()) + "\" transform=\"matrix(" + matrix.join(',')
           + ")\" preserveAspectRatio=\"none\" xlink:href=\"data:image/" + type + ";base64," + file.toBase64()
           + "\"/>";
}

inline QByteArray picture(const QRectF &r, const QByteArray &id, bool half, double degrees = 0)
{
    return pictureOf(halfBlackPng(16, 8, half), "png", QSize(16, 8), r, id, degrees);
}

// A turn of `degrees` (clockwise on the screen) about a point, in inches.
inline QTransform turnAbout(const QPointF &at, double degrees)
{
    return QTransform().translate(at.x(), at.y()).rotate(degrees).translate(-at.x(), -at.y());
}

// A mirror across the vertical (`horizontally`) or horizontal line through
// a point.
inline QTransform mirrorAbout(const QPointF &at, bool horizontally)
{
    return QTransform().translate(at.x(), at.y()).scale(horizontally ? -1 : 1, horizontally ? 1 : -1).translate(-at.x(),
                                                                                                                -at.y());
}

// The mark of the tools' origin grid drawn at that place on the screen (0
// the top left, 4 the middle, 8 the bottom right; the grid is drawn turned
// with the selection) clicked, as the operator chooses the corner that the
// position fields are of.
inline void chooseShownCorner(QQuickItem *tools, int place)
{
    QQuickItem *grid = named("originGrid", tools);
    ASSERT_TRUE(grid && grid->isVisible() && !grid->childItems().isEmpty());
    std::vector<QQuickItem *> marks;
    for (QQuickItem *mark : grid->childItems().front()->childItems())
        if (mark->isVisible() && mark->width() > 0)
            marks.push_back(mark);
    ASSERT_EQ(marks.size(), 9u);
    const auto middle = [](QQuickItem *mark) {
        const QPointF p = mark->mapToScene(QPointF(mark->width() / 2, mark->height() / 2));
        return std::make_pair(std::lround(p.y()), std::lround(p.x()));
    };
    // The marks are read where the window draws them: the panel lays them
    // out anew in the polish before a frame.
    ASSERT_TRUE(settledOnScreen(grid));
    std::vector<QQuickItem *> shown = marks;
    std::sort(shown.begin(), shown.end(), [&](QQuickItem *a, QQuickItem *b) { return middle(a) < middle(b); });
    clickWhereDrawn(shown[size_t(place)]);
    const int corner = int(std::find(marks.begin(), marks.end(), shown[size_t(place)]) - marks.begin());
    ASSERT_EVENTUALLY(grid->property("corner").toInt() == corner, 5000);
}

// The item below `from` whose title is that text.
inline QQuickItem *titled(QQuickItem *from, const QString &title)
{
    return firstItem(from, [&](QQuickItem *i) { return i->property("title").toString() == title; });
}

// An engraved rectangle (black) and a cut one (a red stroke), for the tests
// that give each a process of its own.
inline const std::map<QString, Printed> &engravedAndCutParts()
{
    static const std::map<QString, Printed> p{{"engraved", {{1.0, 1.0, 1.0, 0.5}}},
                                              {"cut", {{3.0, 2.0, 1.5, 1.0}, false, true}}};
    return p;
}

inline QByteArray engravedAndCutDrawing()
{
    return page(rect(engravedAndCutParts().at("engraved").box, "engraved")
                + rect(engravedAndCutParts().at("cut").box, "cut",
                       "fill=\"none\" stroke=\"#ff0000\" stroke-width=\"0.1\""));
}

} // namespace EditPrintTest
} // namespace
