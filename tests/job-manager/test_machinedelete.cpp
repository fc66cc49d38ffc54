// The machine a job open in the job edit dialog is set for changes in the
// machine list while the dialog is open: removed, renamed and moved to
// another address, or another machine chosen in the other program. The job
// manager reads the machine list again (as it does when the dashboard tells
// it the list changed); the dialog's machine box shows what the job will
// now be printed on, and the job printed with the dialog's Quick Print
// reaches that machine and no other, or the operator is told that nothing
// was printed. The machines are raw listeners of the test at loopback
// addresses of their own, at one port; what each one gets is decoded.
#include "common/database/dbmain.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/messages/messagedialog.h"
#include "dashboard/print-generation/printingmanager.h"
#include "tests/job-manager/editprinttestsupport.h"
#include "tests/job-manager/editscenetestsupport.h"
#include "tests/support/eventually.h"
#include "tests/support/shopmachine.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <chrono>
#include <functional>
#include <string>

namespace {

using namespace EditPrintTest;

constexpr int kPower = 27;

// A second laser of the bench's model at an address of its own, listed
// beside the bench laser; `first` lists it above the bench.
int addSecondLaser(const char *address, bool first)
{
    const int id = addRow(DBMain::inst().machineTable(), {{"Name", "Second laser"},
                                                          {"Type", int(Machine::SORVEK_VANTA_24)},
                                                          {"CameraEnabled", 0},
                                                          {"IPAddress", address},
                                                          {"LaserType", Machine::writePairList({{"CO2", "30"}})}});
    if (id > 0 && first) {
        QSqlQuery order(DBMain::inst().database());
        order.prepare(QStringLiteral("UPDATE Machines SET SortID = (SELECT MIN(SortID) FROM Machines) - 1 WHERE ID = ?"));
        order.addBindValue(id);
        EXPECT_TRUE(order.exec()) << order.lastError().text().toStdString();
    }
    window().updateMachineList();
    return id;
}

// The machine row removed from the database as the machine list removes it
// in the other program, and the job manager told to read its list again.
void removeMachineElsewhere(int id)
{
    QSqlQuery remove(DBMain::inst().database());
    remove.prepare(QStringLiteral("DELETE FROM Machines WHERE ID = ?"));
    remove.addBindValue(id);
    ASSERT_TRUE(remove.exec()) << remove.lastError().text().toStdString();
    window().updateMachineList();
}

// The name the dialog's machine box shows, empty when it shows none.
QString shownMachine(QQuickItem *dialog)
{
    QQuickItem *box = named("machineCombo", dialog);
    if (!box)
        return QStringLiteral("<no machine box>");
    const int index = box->property("currentIndex").toInt();
    const auto rows = Machines::inst().items();
    return index >= 0 && index < rows.size() && rows[index] ? rows[index]->get(Machine::KeyName).toString() : QString();
}

// The model and table size the job of that name was last saved for.
std::pair<QString, QString> laidOutFor(const QString &job)
{
    QSqlQuery read(DBMain::inst().database());
    read.prepare(QStringLiteral("SELECT MachineTypeAtLastSave, TableSizeAtLastSave FROM Jobs WHERE Name = ?"));
    read.addBindValue(job);
    if (!read.exec() || !read.next())
        return {};
    return {read.value(0).toString(), read.value(1).toString()};
}

// How often the machine's print history lists the job of that name.
int printsInHistory(int machineId, const QString &job)
{
    QSqlQuery read(DBMain::inst().database());
    read.prepare(QStringLiteral("SELECT JobHistory FROM Machines WHERE ID = ?"));
    read.addBindValue(machineId);
    if (!read.exec() || !read.next())
        return -1;
    return read.value(0).toString().count(QStringLiteral("\"") + job.toHtmlEscaped() + QStringLiteral("\""));
}

// The machine of that id removed again at the end of a case, the bench
// laser alone and chosen for the next one.
struct RemovedAtTheEnd {
    int id;
    ~RemovedAtTheEnd()
    {
        closeTheDialog();
        QSqlQuery remove(DBMain::inst().database());
        remove.prepare(QStringLiteral("DELETE FROM Machines WHERE ID = ?"));
        remove.addBindValue(id);
        remove.exec();
        window().updateMachineList();
        Machines::inst().setCurrentIndex(0, true, false);
    }
};

// The machine of that id chosen in the open dialog's machine box.
void chooseInTheDialog(EditAndPrint &m, int id)
{
    QQuickItem *box = named("machineCombo", m.dialog);
    ASSERT_TRUE(box);
    QMetaObject::invokeMethod(box, "itemSelected", Q_ARG(int, Machines::inst().indexOfItemWithId(id)));
    ASSERT_EVENTUALLY(Machines::inst().currentId() == id, 5000) << "machine " << id << " is not chosen";
}

// The print files a listener of the test has taken whole, in order.
std::function<std::vector<std::string>()> filesOf(ShopMachine &listener)
{
    return [&listener] {
        std::vector<std::string> files;
        for (const ShopMachine::Job &job : listener.jobs())
            files.push_back(job.data);
        return files;
    };
}

struct Removal {
    const char *name;
    bool listedFirst; // the removed machine above the bench laser
};

class MachineRemovedUnderTheDialog : public EditThenPrint, public ::testing::WithParamInterface<Removal>
{
};

// The second laser chosen in the dialog's machine box, the job printed there
// once, then the second laser removed. The dialog's box no longer shows it;
// the job saved and printed again with Quick Print goes to the machine the
// box shows (the bench laser), or, with none shown, the operator is told and
// nothing is sent. The removed machine's address never gets the second
// print, nothing is sent twice, and a print told as not sent has no record.
// Saved while no machine is chosen, the job keeps the model and table it
// was laid out on (it was stored as laid out for the stand-in of a new
// machine, a model the shop does not have).
TEST_P(MachineRemovedUnderTheDialog, QuickPrintGoesToTheMachineShownOrIsTold)
{
    EditAndPrint m;
    ShopMachine second("127.0.0.62", m.machine.port, false);
    ASSERT_EQ(second.port(), m.machine.port) << "the test's second address is taken";
    const int secondId = addSecondLaser("127.0.0.62", GetParam().listedFirst);
    ASSERT_GT(secondId, 0);
    ASSERT_EQ(Machines::inst().indexOfItemWithId(secondId), GetParam().listedFirst ? 0 : Machines::inst().count() - 1);
    const RemovedAtTheEnd removeAtTheEnd{secondId};
    const int benchId = Machines::inst().items()[GetParam().listedFirst ? 1 : 0]->get(Machine::KeyID).toInt();
    ASSERT_NO_FATAL_FAILURE(m.open(QStringLiteral("For a machine removed, ") + QLatin1String(GetParam().name),
                                   smallPageDrawing(), smallPageProcesses(kPower)));

    ASSERT_NO_FATAL_FAILURE(chooseInTheDialog(m, secondId));
    EXPECT_EQ(shownMachine(m.dialog).toStdString(), "Second laser");
    {
        SCOPED_TRACE("printed on the second laser");
        m.received = filesOf(second);
        const QByteArray file = m.quickPrint();
        ASSERT_FALSE(file.isEmpty());
        expectPrinted(file, smallPageParts(), 0.05);
    }
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0, 30000);
    ASSERT_EQ(m.machine.received().size(), 0u) << "the bench laser got the second laser's print";

    ASSERT_NO_FATAL_FAILURE(removeMachineElsewhere(secondId));
    ASSERT_EVENTUALLY(Machines::inst().indexOfItemWithId(secondId) < 0, 5000);
    const QString shown = shownMachine(m.dialog);
    EXPECT_NE(shown.toStdString(), "Second laser") << "the dialog shows a machine that was removed";
    {
        QQuickItem *shownBox = named("machineCombo", m.dialog);
        const int shownAt = shownBox ? shownBox->property("currentIndex").toInt() : -1;
        const auto rows = Machines::inst().items();
        EXPECT_EQ(Machines::inst().isValidIndex(shownAt) ? rows[shownAt]->get(Machine::KeyID).toInt() : -1,
                  Machines::inst().isValidIndex(Machines::inst().currentIndex()) ? Machines::inst().currentId() : -1)
            << "the dialog shows another machine than the one chosen";
    }

    // Saved, the job keeps the model and table it was laid out on when no
    // machine is chosen: none is there to lay it out on anew.
    const std::pair<QString, QString> laidOut = laidOutFor(m.name);
    ASSERT_FALSE(laidOut.first.isEmpty());
    ASSERT_NO_FATAL_FAILURE(m.save(false));
    if (shown.isEmpty()) {
        const std::pair<QString, QString> saved = laidOutFor(m.name);
        EXPECT_EQ(saved.first.toStdString(), laidOut.first.toStdString()) << "the model the job is laid out for";
        EXPECT_EQ(saved.second.toStdString(), laidOut.second.toStdString()) << "the table the job is laid out for";
    }
    QSignalSpy told(&PrintingManager::inst(), &PrintingManager::signal_error);
    QSignalSpy ended(&PrintingManager::inst(), &PrintingManager::printEnded);
    const int asked = m.printed->count();
    QQuickItem *quick = named("quickPrintButton", m.dialog);
    ASSERT_TRUE(quick);
    ASSERT_EVENTUALLY(quick->isVisible() && quick->isEnabled(), 10000);
    click(quick);
    ASSERT_EVENTUALLY(m.printed->count() > asked, 20000) << "Quick Print was not asked";
    ASSERT_EVENTUALLY(!told.isEmpty() || !ended.isEmpty(), 60000) << "the print neither ended nor was told";
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0, 30000);
    QTest::qWait(500); // a print sent twice, or to the removed address, would come now

    EXPECT_EQ(second.jobs().size(), 1u) << "the removed machine's address got a print after it was removed";
    EXPECT_EQ(printsInHistory(benchId, m.name), shown.isEmpty() ? 0 : 1) << "the bench laser's history";
    if (shown.isEmpty()) {
        EXPECT_EQ(m.machine.received().size(), 0u) << "sent to a machine the dialog did not show";
        EXPECT_GE(told.count(), 1) << "nothing was printed and the operator was not told";
        for (const auto &e : ended)
            EXPECT_FALSE(e[3].toBool()) << "reported sent";
    } else {
        ASSERT_EQ(m.machine.received().size(), 1u) << "the machine shown did not get the print once";
        expectPrinted(QByteArray::fromStdString(m.machine.received()[0]), smallPageParts(), 0.05);
        EXPECT_EQ(told.count(), 0);
        ASSERT_EQ(ended.count(), 1);
        EXPECT_EQ(ended[0][2].toString().toStdString(), shown.toStdString());
        EXPECT_TRUE(ended[0][3].toBool());
    }
}

const Removal kRemovals[] = {
    {"ListedLast", false},
    {"ListedFirst", true},
};

INSTANTIATE_TEST_SUITE_P(Removals, MachineRemovedUnderTheDialog, ::testing::ValuesIn(kRemovals),
                         [](const ::testing::TestParamInfo<Removal> &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The machine chosen in the job's dialog renamed and moved to another
// address in the other program while the dialog is open: the dialog's
// machine box shows the new name, and Quick Print sends the job there, once,
// whole, and to neither the old address nor the bench laser; the print is
// recorded for that machine.
TEST_F(EditThenPrint, AMachineRenamedAndMovedUnderTheDialogGetsTheQuickPrintAtItsNewAddress)
{
    EditAndPrint m;
    ShopMachine before("127.0.0.64", m.machine.port, false);
    ShopMachine after("127.0.0.65", m.machine.port, false);
    ASSERT_EQ(before.port(), m.machine.port) << "the test's first address is taken";
    ASSERT_EQ(after.port(), m.machine.port) << "the test's second address is taken";
    const int secondId = addSecondLaser("127.0.0.64", false);
    ASSERT_GT(secondId, 0);
    const RemovedAtTheEnd removeAtTheEnd{secondId};
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("For a machine moved"), smallPageDrawing(), smallPageProcesses(kPower)));
    ASSERT_NO_FATAL_FAILURE(chooseInTheDialog(m, secondId));

    QSqlQuery move(DBMain::inst().database());
    move.prepare(QStringLiteral("UPDATE Machines SET Name = ?, IPAddress = ? WHERE ID = ?"));
    move.addBindValue(QStringLiteral("Moved laser"));
    move.addBindValue(QStringLiteral("127.0.0.65"));
    move.addBindValue(secondId);
    ASSERT_TRUE(move.exec()) << move.lastError().text().toStdString();
    window().updateMachineList();
    ASSERT_EVENTUALLY(shownMachine(m.dialog) == QLatin1String("Moved laser"), 5000)
        << "the dialog shows " << shownMachine(m.dialog).toStdString();
    EXPECT_EQ(Machines::inst().currentId(), secondId);

    m.received = filesOf(after);
    const QByteArray file = m.quickPrint();
    ASSERT_FALSE(file.isEmpty());
    expectPrinted(file, smallPageParts(), 0.05);
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0, 30000);
    QTest::qWait(500); // a print sent twice, or to the old address, would come now
    EXPECT_EQ(after.jobs().size(), 1u);
    EXPECT_EQ(before.jobs().size(), 0u) << "the old address got the print";
    EXPECT_EQ(m.machine.received().size(), 0u) << "the bench laser got the print";
    ASSERT_EVENTUALLY(printsInHistory(secondId, m.name) == 1, 10000) << "the moved machine's history";
}

} // namespace

namespace {

// The other program's operator chooses the bench laser while the job's
// dialog is open on the second laser: the dialog's box follows, and Quick
// Print sends the job to the bench laser, the machine the box shows, and
// nothing to the second laser.
TEST_F(EditThenPrint, AnotherMachineChosenInTheOtherProgramUnderTheDialogIsShownAndPrintedTo)
{
    EditAndPrint m;
    ShopMachine second("127.0.0.66", m.machine.port, false);
    ASSERT_EQ(second.port(), m.machine.port) << "the test's second address is taken";
    const int secondId = addSecondLaser("127.0.0.66", false);
    ASSERT_GT(secondId, 0);
    const RemovedAtTheEnd removeAtTheEnd{secondId};
    ASSERT_NO_FATAL_FAILURE(
        m.open(QStringLiteral("For another machine chosen"), smallPageDrawing(), smallPageProcesses(kPower)));
    ASSERT_NO_FATAL_FAILURE(chooseInTheDialog(m, secondId));
    const int benchId = Machines::inst().items()[0]->get(Machine::KeyID).toInt();
    window().setMachineSelection(0);
    ASSERT_EVENTUALLY(shownMachine(m.dialog) == QLatin1String("Bench laser"), 5000)
        << "the dialog shows " << shownMachine(m.dialog).toStdString();
    const QByteArray file = m.quickPrint();
    ASSERT_FALSE(file.isEmpty());
    expectPrinted(file, smallPageParts(), 0.05);
    ASSERT_EVENTUALLY(PrintingManager::inst().printQueueModelCount() == 0, 30000);
    QTest::qWait(500); // a print sent twice, or to the other machine, would come now
    EXPECT_EQ(m.machine.received().size(), 1u);
    EXPECT_EQ(second.jobs().size(), 0u) << "the machine no longer chosen got the print";
    ASSERT_EVENTUALLY(printsInHistory(benchId, m.name) == 1, 10000) << "the bench laser's history";
}

} // namespace
