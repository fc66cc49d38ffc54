#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTimer>
#include <QUuid>

#include <functional>

#include "common/database/config.h"
#include "common/database/database_table.h"
#include "common/database/databasenames.h"
#include "common/database/dblibrary.h"
#include "common/database/dbmain.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/k700machine.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/machine-control/machines/sorvekvantamachine.h"
#include "common/machine-control/serial/k5.h"
#include "common/messages/messagedialog.h"
#include "machinetestsupport.h"
#include "tests/support/logcapture.h"
#include "tests/support/helddatabase.h"

namespace {

// A machine list bound to the job database's machines table.
class MachineList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list = std::make_unique<Machines>();
        list->setTable("Machines", "Name");
        ASSERT_TRUE(list->table());
    }
    void TearDown() override
    {
        list.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Adds a machine through the default item, as the add-machine dialog does.
    bool add(const QString &name, int type, const QString &laserType1 = "CO2", const QString &laserPower1 = "40",
             const QString &serial = QString())
    {
        auto item = list->defaultItem();
        item->set("Name", name);
        item->set("Type", type);
        item->set("LaserType_1", laserType1);
        item->set("LaserPower_1", laserPower1);
        item->set("LaserType_2", QString());
        item->set("LaserPower_2", QString());
        item->set("SerialNumber", serial);
        return list->requestDatabaseAddFromQml();
    }

    static QString unique(const QString &base) { return base + " " + QUuid::createUuid().toString(QUuid::Id128).left(8); }

    std::unique_ptr<Machines> list;
};

int countRows(const QString &table, const QString &where)
{
    return MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                                      QString("SELECT COUNT(*) FROM '%1' WHERE %2;").arg(table, where))
        .toInt();
}

// Runs the call while another program (sqlite3) holds the job database's
// write lock, with the busy time-out shortened meanwhile.
void whileTheDatabaseIsHeld(const std::function<void()> &call)
{
    QSqlQuery(DBMain::inst().database()).exec("PRAGMA busy_timeout = 300");
    const auto restore = qScopeGuard([] { QSqlQuery(DBMain::inst().database()).exec("PRAGMA busy_timeout = 10000"); });
    QProcess holder;
    holder.start("sqlite3", {DatabaseNames::jobDatabasePath()});
    ASSERT_TRUE(holder.waitForStarted(10000));
    holder.write("BEGIN IMMEDIATE;\nSELECT 'held';\n");
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_TRUE(holder.readAllStandardOutput().contains("held"));
    call();
    holder.write("COMMIT;\n.quit\n");
    ASSERT_TRUE(holder.waitForFinished(10000));
}

} // namespace

TEST_F(MachineList, FactoryCreatesTheClassOfTheDriver)
{
    const QList<QPair<int, QString>> cases{
        {0, "Sorvek"},  {1, "Sorvek"},  {2, "Sorvek"},         {10, "Sorvek"},
        {3, "Machine"}, {5, "Machine"}, {7, "Machine"},        {-1, "Machine"},
        {12, "K5"},     {13, "SorvekVantaMachine"}, {16, "SorvekKeltoMachine"}, {21, "SorvekDumoMachine"},
        {24, "K700Machine"}, {26, "SorvekTarvoMachine"}, {25, "SorvekLirraMachine"},
    };
    for (const auto &c : cases) {
        EntryStructure row = list->defaultItem()->entries();
        row.set("Type", c.first);
        auto machine = list->createMachine(row);
        ASSERT_TRUE(machine);
        EXPECT_EQ(QString(machine->metaObject()->className()), c.second) << c.first;
        EXPECT_TRUE(machine->has("connect_status"));
    }
}

TEST_F(MachineList, NetworkMachinesLimitTheirRotarySpeedByTheirMotionProfile)
{
    const auto jaw = RotaryTypes::Rotary_Types::Rotary3Jaw;
    EXPECT_LT(Machine::maxRotarySpeed(Machine::SORVEK_VANTA_24, jaw, 0.01, 0), 100);
    EXPECT_EQ(Machine::maxRotarySpeed(Machine::SORVEK_VANTA_24, RotaryTypes::Rotary_Types::RotaryRim, 0.01, 0), 100);
}

TEST_F(MachineList, DefaultItemOfANewMachine)
{
    auto item = list->defaultItem();
    EXPECT_EQ(item->get("ID").toInt(), -1);
    EXPECT_EQ(item->get("Name").toString(), "New Machine");
    EXPECT_EQ(item->get("Type").toInt(), 21);
    EXPECT_EQ(item->get("IPAddress").toString(), "192.168.1.1");
    EXPECT_TRUE(item->has("connect_status"));
    EXPECT_TRUE(list->activeMachineRelay());
}

TEST_F(MachineList, AddListsTheMachineLastAndSelectsIt)
{
    QSignalSpy sync(list.get(), &Machines::signal_synchronize);
    const QString a = unique("Alpha"), b = unique("Beta");
    ASSERT_TRUE(add(a, Machine::TIKO_24));
    ASSERT_TRUE(add(b, Machine::SORVEK_VANTA_24, "CO2", "60"));
    EXPECT_EQ(sync.count(), 2);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(list->activeMachine()->name(), b);
    EXPECT_TRUE(qobject_cast<SorvekVantaMachine *>(list->activeMachine()));
    const int id = list->activeMachine()->get("ID").toInt();
    EXPECT_GT(id, 0);
    EXPECT_EQ(list->activeMachine()->get("SortID").toInt(), id);
    // The stored row carries no run-time column and its lasers as a pair list.
    EXPECT_EQ(countRows("Machines", QString("ID=%1 AND Name='%2'").arg(id).arg(b)), 1);
    const QString stored = MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                                                      QString("SELECT LaserType FROM Machines WHERE ID=%1;").arg(id));
    EXPECT_EQ(Machine::laserListFromText(stored), LaserPairList({{"CO2", "60"}}));
    // The default item is reset for the next machine.
    EXPECT_EQ(list->defaultItem()->get("Name").toString(), "New Machine");
    EXPECT_EQ(list->machineFromId(id)->name(), b);
    EXPECT_FALSE(list->machineFromId(-5));
}

TEST_F(MachineList, DuplicateNamesAreRefused)
{
    QSignalSpy sync(list.get(), &Machines::signal_synchronize);
    const QString name = unique("Gamma");
    ASSERT_TRUE(add(name, Machine::TIKO_24));
    EXPECT_FALSE(add(name, Machine::TIKO_24));
    EXPECT_FALSE(add(name.toUpper(), Machine::TIKO_24)); // letter case of ASCII letters is ignored
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(sync.count(), 1);
    EXPECT_TRUE(list->machineHasName(name));
    EXPECT_FALSE(list->machineHasName(name.toUpper()));
    EXPECT_FALSE(list->machineHasName(" " + name));
}

TEST_F(MachineList, WildcardsInNamesMatchLiterally)
{
    const QString name = unique("Delta");
    ASSERT_TRUE(add(name, Machine::TIKO_24));
    // "%" and "_" would match the stored name as a pattern; they are plain characters.
    EXPECT_TRUE(add(name.left(3) + "%", Machine::TIKO_24));
    EXPECT_TRUE(add("_" + name.mid(1), Machine::TIKO_24));
    EXPECT_EQ(list->count(), 3);
    EXPECT_FALSE(add(name.left(3) + "%", Machine::TIKO_24));
}

TEST_F(MachineList, SerialNumbersCompareTrimmedAndCaseFree)
{
    ASSERT_TRUE(add(unique("Epsilon"), Machine::SORVEK_TARVO_12, "CO2", "40", "ab12cd"));
    EXPECT_TRUE(list->hasMachineWithSerialNumber("  AB12CD "));
    EXPECT_FALSE(list->hasMachineWithSerialNumber("AB12C"));
}

TEST_F(MachineList, MovesKeepTheSortOrderAcrossReloads)
{
    const QString a = unique("M1"), b = unique("M2");
    ASSERT_TRUE(add(a, Machine::TIKO_24));
    ASSERT_TRUE(add(b, Machine::TIKO_24));
    QSignalSpy sync(list.get(), &Machines::signal_synchronize);
    QSignalSpy saves(list.get(), &QmlModel::signal_databaseSave);
    list->requestMoveUp();
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->activeMachine()->name(), b);
    EXPECT_EQ(saves.count(), 2);
    EXPECT_EQ(sync.count(), 1);
    for (const auto &call : saves)
        EXPECT_FALSE(call[0].value<EntryStructure>().has("connect_status"));
    list->requestMoveUp(); // the top row cannot move: nothing is saved
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(saves.count(), 2);
    EXPECT_EQ(sync.count(), 2);

    // A new list filled from the table in any order lists by "SortID".
    Machines reloaded;
    reloaded.setTable("Machines", "Name");
    auto table = reloaded.table();
    ASSERT_TRUE(table->selectEntries(QStringLiteral("ID"), QString(), WHERE_CONTAINS));
    QList<EntryStructure> rows;
    while (table->next())
        rows.prepend(table->unpackStructure());
    for (const auto &row : rows)
        reloaded.appendMachine(reloaded.createMachine(row));
    QStringList names;
    for (const auto &m : reloaded.allMachines())
        if (m->name() == a || m->name() == b)
            names << m->name();
    EXPECT_EQ(names, QStringList({b, a}));
}

TEST_F(MachineList, SaveRebuildsTheLibraryOnlyWhenALaserChanges)
{
    const QString library = DatabaseNames::materialLibraryPath();
    DBLibrary::inst();
    MachineTestSupport::sqlite(library, "INSERT INTO Folders (ID, SortID, Name) VALUES (501, 501, 'Woods');");
    MachineTestSupport::sqlite(library, "INSERT INTO SorvekDumo40W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Oak', 1, 50, 60, 501);");
    MachineTestSupport::sqlite(library, "INSERT INTO SorvekDumo30W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Pine', 2, 10, 90, 501);");
    ASSERT_TRUE(add(unique("Zeta"), Machine::SORVEK_DUMO_24_12, "CO2", "40"));
    const int id = list->activeMachine()->get("ID").toInt();
    const QString mine = QString("MachineID=%1").arg(id);
    EXPECT_EQ(countRows("Settings", mine + " AND Name='Oak' AND TalvexProvided=1"), 1);

    // A save without laser change leaves the library alone.
    list->currentItem()->set("IPAddress", "10.0.0.9");
    QSignalSpy indexChanged(list.get(), &Machines::currentIndexChanged_);
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(indexChanged.count(), 0);
    EXPECT_EQ(countRows("Settings", mine), 1);
    EXPECT_EQ(list->activeMachine()->ipAddress(), "10.0.0.9");

    // A changed laser replaces the provided presets; an operator's setting stays.
    MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                               QString("INSERT INTO Settings (Name, MachineID, FolderID, TalvexProvided) SELECT "
                                       "'Mine', %1, ID, 0 FROM MaterialFolders WHERE MachineID=%1;")
                                   .arg(id));
    list->currentItem()->set("LaserPower_1", "30");
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(countRows("Settings", mine + " AND Name='Oak'"), 0);
    EXPECT_EQ(countRows("Settings", mine + " AND Name='Pine' AND TalvexProvided=1"), 1);
    EXPECT_EQ(countRows("Settings", mine + " AND Name='Mine'"), 1);
    EXPECT_EQ(countRows("MaterialFolders", mine + " AND Name='Woods'"), 1);

    // Only a table-size change refreshes everything that depends on it.
    list->setTableSizeIndexForItem(list->currentItem().get(), Machine::SORVEK_DUMO_24_12, 3);
    list->currentItem()->set("TableSize", Machine::getTableSizeStringForDatabase(QSizeF(10, 10)));
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(indexChanged.count(), 1);
    EXPECT_EQ(list->activeMachine()->currentTableSize(), QSizeF(10, 10));
}

TEST_F(MachineList, RemovalAsksAndTakesTheProvidedLibraryAlong)
{
    ASSERT_TRUE(add(unique("Eta"), Machine::SORVEK_DUMO_24_12, "CO2", "30"));
    const int id = list->activeMachine()->get("ID").toInt();
    const QString mine = QString("MachineID=%1").arg(id);
    ASSERT_TRUE(Config::inst().setNoDelConfirmMachines(false));

    MessageDialog::setAutoAnswer(true, QDialogButtonBox::No);
    EXPECT_FALSE(list->requestDatabaseRemove());
    EXPECT_EQ(list->count(), 1);

    MessageDialog::setAutoAnswer(true);
    ASSERT_TRUE(Config::inst().setNoDelConfirmMachines(true));
    QSignalSpy sync(list.get(), &Machines::signal_synchronize);
    EXPECT_TRUE(list->requestDatabaseRemove());
    EXPECT_EQ(sync.count(), 1);
    EXPECT_EQ(list->count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(countRows("Machines", QString("ID=%1").arg(id)), 0);
    EXPECT_EQ(countRows("Settings", mine), 0);
    EXPECT_EQ(countRows("MaterialFolders", mine), 0);
    Config::inst().setNoDelConfirmMachines(false);
}

// A move the database refuses half way (a trigger of the file refuses the
// place of one of the two machines, as a full disk refuses the second write):
// both keep their places, in the list and stored, and the operator is told.
TEST_F(MachineList, AMoveRefusedHalfWayKeepsBothPlaces)
{
    const QString a = unique("N1"), b = unique("N2");
    ASSERT_TRUE(add(a, Machine::TIKO_24));
    ASSERT_TRUE(add(b, Machine::TIKO_24));
    const int idA = list->itemAt(0)->get("ID").toInt();
    const int idB = list->itemAt(1)->get("ID").toInt();
    const QString job = DatabaseNames::jobDatabasePath();
    const QString places = QString("SELECT group_concat(SortID) FROM (SELECT SortID FROM Machines WHERE ID IN (%1, %2) "
                                   "ORDER BY ID);")
                               .arg(idA)
                               .arg(idB);
    const QString before = MachineTestSupport::sqlite(job, places);
    MachineTestSupport::sqlite(job, QString("CREATE TRIGGER KeepPlace BEFORE UPDATE OF SortID ON Machines WHEN OLD.ID = %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                                        .arg(idA));
    {
        LogCapture log;
        list->requestMoveUp();
        EXPECT_EQ(log.count("The changes could not be saved to the database"), 1) << log.lines().join("\n").toStdString();
    }
    MachineTestSupport::sqlite(job, "DROP TRIGGER KeepPlace;");
    EXPECT_EQ(MachineTestSupport::sqlite(job, places), before);
    EXPECT_EQ(list->itemAt(0)->get("ID").toInt(), idA);
    EXPECT_EQ(list->itemAt(1)->get("ID").toInt(), idB);
    EXPECT_EQ(list->currentIndex(), 1);

    list->requestMoveUp();
    EXPECT_EQ(list->itemAt(0)->get("ID").toInt(), idB);
    const QStringList now = MachineTestSupport::sqlite(job, places).split(',');
    ASSERT_EQ(now.size(), 2);
    EXPECT_GT(now[0].toInt(), now[1].toInt()); // A after B
}

// A removal the database refuses: held by the other program past the busy
// time-out (shortened here), or refused half way (a trigger of the file
// refuses the machine's row, as a full disk refuses the last write of the
// removal). Each time the machine stays stored and listed with its whole
// library, and the operator is told; once the database takes it, the machine
// and its library go together.
TEST_F(MachineList, ARemovalTheDatabaseRefusesRemovesNothingAndIsTold)
{
    DBLibrary::inst(); // the library file with its tables
    const QString library = DatabaseNames::materialLibraryPath();
    MachineTestSupport::sqlite(library, "INSERT OR IGNORE INTO Folders (ID, SortID, Name) VALUES (601, 601, 'Papers'), "
                                        "(602, 602, 'Boards');");
    MachineTestSupport::sqlite(library, "INSERT INTO SorvekDumo50W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Card', 1, 50, 60, 601), ('Felt', 2, 5, 90, 601), "
                                        "('Board', 2, 4, 95, 602);");
    const QString name = unique("Kappa");
    ASSERT_TRUE(add(name, Machine::SORVEK_DUMO_24_12, "CO2", "50"));
    const int id = list->activeMachine()->get("ID").toInt();
    const QString mine = QString("MachineID=%1").arg(id);
    ASSERT_EQ(countRows("Settings", mine + " AND TalvexProvided=1"), 3);
    ASSERT_EQ(countRows("MaterialFolders", mine), 2);
    ASSERT_TRUE(Config::inst().setNoDelConfirmMachines(true));
    const QString job = DatabaseNames::jobDatabasePath();
    const auto stillThere = [&](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->activeMachine()->name(), name);
        EXPECT_EQ(countRows("Machines", QString("ID=%1").arg(id)), 1);
        EXPECT_EQ(countRows("Settings", mine + " AND TalvexProvided=1"), 3);
        EXPECT_EQ(countRows("MaterialFolders", mine), 2);
    };

    whileTheDatabaseIsHeld([&] {
        LogCapture log;
        EXPECT_FALSE(list->requestDatabaseRemove());
        EXPECT_TRUE(log.contains("Another program may be using it; please try again.")) << log.lines().join("\n").toStdString();
    });
    ASSERT_FALSE(HasFatalFailure());
    stillThere("held");

    MachineTestSupport::sqlite(job, QString("CREATE TRIGGER KeepMachine BEFORE DELETE ON Machines WHEN OLD.ID = %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                                        .arg(id));
    {
        LogCapture log;
        EXPECT_FALSE(list->requestDatabaseRemove());
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    MachineTestSupport::sqlite(job, "DROP TRIGGER KeepMachine;");
    stillThere("refused half way");

    QSignalSpy sync(list.get(), &Machines::signal_synchronize);
    EXPECT_TRUE(list->requestDatabaseRemove());
    EXPECT_EQ(sync.count(), 1);
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(countRows("Machines", QString("ID=%1").arg(id)), 0);
    EXPECT_EQ(countRows("Settings", mine), 0);
    EXPECT_EQ(countRows("MaterialFolders", mine), 0);
    Config::inst().setNoDelConfirmMachines(false);
}

// An add the database refuses: held by the other program past the busy
// time-out (shortened here), or the machine's row refused (a trigger of the
// file, as a full disk refuses the write). Each time nothing is stored or
// listed, the machine shown before stays the one edited, and the operator is
// told why.
TEST_F(MachineList, AnAddTheDatabaseRefusesStoresNothingAndIsTold)
{
    const QString shown = unique("Mu");
    ASSERT_TRUE(add(shown, Machine::TIKO_24));
    const QString job = DatabaseNames::jobDatabasePath();
    const QString name = unique("Nu");
    const auto nothingAdded = [&](const char *how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(list->currentItem()->get("Name").toString(), shown);
        EXPECT_EQ(countRows("Machines", QString("Name='%1'").arg(name)), 0);
        EXPECT_EQ(list->defaultItem()->get("Name").toString(), name);
    };
    QSignalSpy sync(list.get(), &Machines::signal_synchronize);

    whileTheDatabaseIsHeld([&] {
        LogCapture log;
        EXPECT_FALSE(add(name, Machine::SORVEK_DUMO_24_12, "CO2", "50"));
        EXPECT_TRUE(log.contains("Another program may be using it; please try again.")) << log.lines().join("\n").toStdString();
    });
    ASSERT_FALSE(HasFatalFailure());
    nothingAdded("held");

    MachineTestSupport::sqlite(job, "CREATE TRIGGER RefuseMachine BEFORE INSERT ON Machines "
                                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    {
        LogCapture log;
        EXPECT_FALSE(add(name, Machine::SORVEK_DUMO_24_12, "CO2", "50"));
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    MachineTestSupport::sqlite(job, "DROP TRIGGER RefuseMachine;");
    nothingAdded("row refused");
    EXPECT_EQ(sync.count(), 0);

    ASSERT_TRUE(add(name, Machine::SORVEK_DUMO_24_12, "CO2", "50"));
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(countRows("Machines", QString("Name='%1'").arg(name)), 1);
}

// The lasers of a machine changed while the database refuses the machine's
// row (a trigger of the file, as a full disk refuses the write): the save is
// told as refused, and the machine keeps the library of the lasers it is
// still stored with, not the presets of the new ones.
TEST_F(MachineList, ALaserChangeWhoseRowIsRefusedKeepsTheLibraryOfBefore)
{
    DBLibrary::inst(); // the library file with its tables
    const QString library = DatabaseNames::materialLibraryPath();
    MachineTestSupport::sqlite(library, "INSERT OR IGNORE INTO Folders (ID, SortID, Name) VALUES (611, 611, 'Leathers');");
    MachineTestSupport::sqlite(library, "INSERT INTO SorvekDumo50W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Suede', 1, 50, 60, 611);");
    MachineTestSupport::sqlite(library, "INSERT INTO SorvekDumo30W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Nappa', 1, 40, 30, 611);");
    ASSERT_TRUE(add(unique("Lambda"), Machine::SORVEK_DUMO_24_12, "CO2", "50"));
    const int id = list->activeMachine()->get("ID").toInt();
    const QString job = DatabaseNames::jobDatabasePath();
    const QString presets = QString("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE MachineID=%1 "
                                    "ORDER BY Name);")
                                .arg(id);
    const QString before = MachineTestSupport::sqlite(job, presets);
    ASSERT_TRUE(before.contains("Suede")) << before.toStdString();
    ASSERT_FALSE(before.contains("Nappa")) << before.toStdString();
    const QString lasers = QString("SELECT LaserType FROM Machines WHERE ID=%1;").arg(id);
    const QString storedLasers = MachineTestSupport::sqlite(job, lasers);

    MachineTestSupport::sqlite(job, QString("CREATE TRIGGER KeepLasers BEFORE UPDATE ON Machines WHEN OLD.ID = %1 "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                                        .arg(id));
    list->currentItem()->set("LaserPower_1", "30");
    {
        LogCapture log;
        EXPECT_FALSE(list->requestDatabaseSave());
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    MachineTestSupport::sqlite(job, "DROP TRIGGER KeepLasers;");
    EXPECT_EQ(MachineTestSupport::sqlite(job, lasers), storedLasers);
    EXPECT_EQ(MachineTestSupport::sqlite(job, presets), before);

    // Listed as stored, the edit kept; saved again once the database takes
    // it: the new lasers and their presets.
    EXPECT_EQ(list->itemAt(list->currentIndex())->get("LaserPower_1").toString(), "50");
    EXPECT_EQ(list->currentItem()->get("LaserPower_1").toString(), "30");
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(MachineTestSupport::sqlite(job, lasers), "<pairlist><element val1=\"CO2\" val2=\"30\"/></pairlist>");
    const QString after = MachineTestSupport::sqlite(job, presets);
    EXPECT_TRUE(after.contains("Nappa")) << after.toStdString();
    EXPECT_FALSE(after.contains("Suede")) << after.toStdString();
}

TEST_F(MachineList, ChangingTheFamilyReplacesTheObject)
{
    ASSERT_TRUE(add(unique("Theta"), Machine::TIKO_24));
    Machine *before = list->activeMachine();
    list->currentItem()->set("Type", static_cast<int>(Machine::PAZU_16));
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(list->activeMachine(), before); // drivers 1..3 share the plain class

    list->currentItem()->set("Type", static_cast<int>(Machine::SORVEK_GALVO_K700));
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_NE(list->activeMachine(), before);
    EXPECT_TRUE(qobject_cast<K700Machine *>(list->activeMachine()));
    EXPECT_TRUE(list->activeMachine()->rpcManager());
}

// The list read again while a question is open that was asked after the
// read let go of the old machines and before the event loop ran again (a
// print refused as the dashboard takes the next command): the old machines'
// connection threads end at once, not when the question is answered.
TEST_F(MachineList, TheLinksOfMachinesLetGoEndWhileAQuestionAskedSinceIsOpen)
{
    ASSERT_TRUE(add(unique("Kappa"), Machine::SORVEK_GALVO_K700));
    ASSERT_TRUE(add(unique("Lambda"), Machine::SORVEK_GALVO_K700));
    std::vector<std::shared_ptr<MachineRpcLink>> links;
    for (const auto &machine : list->allMachines()) {
        ASSERT_TRUE(machine->rpcManager());
        links.push_back(machine->rpcManager());
    }
    ASSERT_EQ(links.size(), 2u);
    ASSERT_TRUE(links[0]->isRunning() && links[1]->isRunning());

    std::vector<bool> endedMeanwhile;
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        list->clear(true);
        QEventLoop question;
        QTimer::singleShot(0, &question, [&] {
            for (const auto &link : links)
                endedMeanwhile.push_back(link->isFinished());
            question.quit();
        });
        question.exec();
        program.quit();
    });
    program.exec();
    EXPECT_EQ(endedMeanwhile, std::vector<bool>({true, true}));
}

TEST_F(MachineList, FieldSizeReportsOfTheCurrentMachine)
{
    ASSERT_TRUE(add(unique("Iota"), Machine::SORVEK_GALVO_K700));
    const int id = list->activeMachine()->get("ID").toInt();
    QSignalSpy saves(list.get(), &QmlModel::signal_databaseSave);
    list->updateCurrentMachineTableSizeInDatabase(id + 1000, QSizeF(6, 6));
    EXPECT_EQ(saves.count(), 0);
    list->updateCurrentMachineTableSizeInDatabase(id, QSizeF(4 + 1e-14, 4));
    EXPECT_EQ(saves.count(), 0);
    list->updateCurrentMachineTableSizeInDatabase(id, QSizeF(6, 6));
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(list->activeMachine()->currentTableSize(), QSizeF(6, 6));
}

TEST_F(MachineList, DefaultJobSettingsId)
{
    list->updateDefaultJobSettingsIdForCurrentMachine(3); // no current row: logged, nothing stored
    ASSERT_TRUE(add(unique("Kappa"), Machine::TIKO_24));
    EXPECT_FALSE(list->anyMachineUsesJobSettings(77));
    QSignalSpy changed(list.get(), &Machines::machineDefaultJobSettingsMayHaveChanged);
    list->updateDefaultJobSettingsIdForCurrentMachine(77);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(list->anyMachineUsesJobSettings(77));
    EXPECT_FALSE(list->oneOrMoreMachinesHaveDefaultJobSettings()); // no settings row 77
}

// The dashboard records prints in the machine's print history and keeps
// the machine's default print settings, in the same file, while this list
// holds the row it read. A save of the machine (here its default job
// settings) and a move leave both as stored.
TEST_F(MachineList, SavesAndMovesKeepThePrintHistoryAndDefaultsWrittenMeanwhile)
{
    ASSERT_TRUE(add(unique("Lambda"), Machine::TIKO_24));
    ASSERT_TRUE(add(unique("Mu"), Machine::TIKO_24));
    const int id = list->currentId();
    const auto recordElsewhere = [&](const QString &job) {
        const QString history =
            Table::stringTripletListToXmlString({std::make_tuple(job, QString("34"), QString("Coaster"))});
        MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                                   QString("UPDATE Machines SET JobHistory='%1', DefaultPrintSettings_Global='<map/>', "
                                           "DefaultPrintSettings_Process='<list>%2</list>' WHERE ID=%3;")
                                       .arg(history, job)
                                       .arg(id));
        return history + "|<map/>|<list>" + job + "</list>|";
    };
    const auto stored = [&] {
        return MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                                          QString("SELECT JobHistory || '|' || DefaultPrintSettings_Global || '|' || "
                                                  "DefaultPrintSettings_Process || '|' || "
                                                  "ifnull(DefaultPrintSettings_JobSettingsId, '') FROM Machines "
                                                  "WHERE ID=%1;")
                                              .arg(id));
    };
    QString expected = recordElsewhere("12");
    list->requestMoveUp();
    EXPECT_EQ(list->currentId(), id);
    EXPECT_EQ(stored(), expected + "-1");
    expected = recordElsewhere("13");
    list->updateDefaultJobSettingsIdForCurrentMachine(55);
    EXPECT_EQ(stored(), expected + "55");
}

// The other program removed the machine while it was being edited here: the
// save stores nothing, says so to its caller and the operator, and tells the
// other program of no change.
TEST_F(MachineList, SavingAMachineTheOtherProgramRemovedFailsAndSaysSo)
{
    ASSERT_TRUE(add(unique("Nu"), Machine::TIKO_24));
    const int id = list->currentId();
    MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(), QString("DELETE FROM Machines WHERE ID=%1;").arg(id));
    list->currentItem()->set("Name", unique("Nu renamed"));
    MessageDialog::setAutoAnswer(true, QDialogButtonBox::Ok);
    QSignalSpy synchronize(list.get(), &Machines::signal_synchronize);
    LogCapture log;
    EXPECT_FALSE(list->requestDatabaseSave());
    EXPECT_TRUE(log.contains("could not be saved to the database")) << log.lines().join('\n').toStdString();
    EXPECT_EQ(synchronize.count(), 0);
    EXPECT_EQ(countRows("Machines", QString("ID=%1").arg(id)), 0);
}

TEST_F(MachineList, SignalsOfTheActiveSorvekReachTheRelay)
{
    ASSERT_TRUE(add(unique("Lambda"), Machine::SORVEK_32_R7));
    auto *sorvek = qobject_cast<Sorvek *>(list->activeMachine());
    ASSERT_TRUE(sorvek);
    QSignalSpy relayed(list->activeMachineRelay().get(), &Sorvek::signal_stateChanged);
    emit sorvek->signal_stateChanged();
    EXPECT_EQ(relayed.count(), 1);
    // Selecting again does not connect twice.
    list->setCurrentIndex(0, true, false);
    emit sorvek->signal_stateChanged();
    EXPECT_EQ(relayed.count(), 2);
}

// The same machine edited in both programs: the other program renamed it
// while this list changes its address. The save stores the address and
// leaves the other program's name, instead of putting back the name this
// list read.
TEST_F(MachineList, ASaveKeepsWhatTheOtherProgramChangedInTheMachineMeanwhile)
{
    ASSERT_TRUE(add(unique("Xi"), Machine::TIKO_24));
    const int id = list->currentId();
    const QString renamed = unique("Xi, renamed elsewhere");
    MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                               QString("UPDATE Machines SET Name='%1' WHERE ID=%2;").arg(renamed).arg(id));
    list->currentItem()->set("IPAddress", "127.0.0.9");
    ASSERT_TRUE(list->requestDatabaseSave());
    EXPECT_EQ(MachineTestSupport::sqlite(DatabaseNames::jobDatabasePath(),
                                         QString("SELECT Name || '|' || IPAddress FROM Machines WHERE ID=%1;").arg(id)),
              renamed + "|127.0.0.9");
}

// The material library file held by another program (sqlite3 inside BEGIN
// EXCLUSIVE) while the operator adds a machine and then changes its lasers:
// the presets that cannot be read are not taken for none. The add is
// refused and told, and made again once the file is free the machine comes
// with its presets; the laser change is saved and told, and the machine
// keeps the presets it had (they were deleted, none written, and the save
// reported as if all was well).
TEST_F(MachineList, PresetsTheLibraryFileCannotGiveNowAreNotTakenForNone)
{
    DBLibrary::inst();
    const QString library = DatabaseNames::materialLibraryPath();
    MachineTestSupport::sqlite(library, "INSERT OR IGNORE INTO Folders (ID, SortID, Name) VALUES (621, 621, 'Papers');");
    MachineTestSupport::sqlite(library, "INSERT INTO Pazu40W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Card', 1, 50, 60, 621);");
    MachineTestSupport::sqlite(library, "INSERT INTO Pazu30W (_01_Name, _04_ProcessType, _05_Speed, _06_Power, "
                                        "_12_FolderID) VALUES ('Vellum', 1, 40, 30, 621);");
    const QString job = DatabaseNames::jobDatabasePath();
    const QString name = unique("Mu");
    const QString machines = MachineTestSupport::sqlite(job, "SELECT COUNT(*) FROM Machines;");
    {
        DatabaseHeldElsewhere held(library);
        ASSERT_TRUE(held.held());
        LogCapture log;
        EXPECT_FALSE(add(name, Machine::PAZU_24, "CO2", "40"));
        EXPECT_TRUE(log.contains("The changes could not be saved to the database")) << log.lines().join("\n").toStdString();
    }
    EXPECT_EQ(MachineTestSupport::sqlite(job, "SELECT COUNT(*) FROM Machines;"), machines);
    ASSERT_TRUE(add(name, Machine::PAZU_24, "CO2", "40"));
    const int id = list->activeMachine()->get("ID").toInt();
    const QString presets = QString("SELECT group_concat(Name) FROM (SELECT Name FROM Settings WHERE MachineID=%1 "
                                    "ORDER BY Name);")
                                .arg(id);
    ASSERT_EQ(MachineTestSupport::sqlite(job, presets), "Card");

    list->currentItem()->set("LaserPower_1", "30");
    {
        DatabaseHeldElsewhere held(library);
        ASSERT_TRUE(held.held());
        LogCapture log;
        EXPECT_TRUE(list->requestDatabaseSave());
        EXPECT_TRUE(log.contains("The material library of the machine could not be written"))
            << log.lines().join("\n").toStdString();
    }
    EXPECT_EQ(MachineTestSupport::sqlite(job, presets), "Card");
}
