#include "common/machine-control/machinelist/machines.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaMethod>
#include <QScopeGuard>

#include <cmath>

#include "common/database/database_table.h"
#include "common/database/dbmain.h"
#include "common/database/storetransaction.h"
#include "common/machine-control/hid/hidcomm.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machines/k700machine.h"
#include "common/database/config.h"
#include "common/machine-control/machines/sorvekdumomachine.h"
#include "common/machine-control/machines/sorvekkeltomachine.h"
#include "common/machine-control/machines/sorveklirramachine.h"
#include "common/machine-control/machines/sorvektarvomachine.h"
#include "common/machine-control/machines/sorvekvantamachine.h"
#include "common/machine-control/rpc/morivrpcmachine.h"
#include "common/machine-control/serial/k5.h"
#include "common/messages/messagedialog.h"

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("Machines", text);
}

// Whether a write refused on the machines table or on the tables of a
// machine's library met the database held by another program (asked before
// any other statement of these tables).
bool refusalFoundDatabaseHeld(const Table &machines)
{
    bool held = machines.lastStatementFoundDatabaseHeld();
    for (const QString &name : {QStringLiteral("Settings"), QStringLiteral("MaterialFolders")}) {
        const auto t = DBMain::inst().table(name);
        held = held || (t && t->lastStatementFoundDatabaseHeld());
    }
    return held;
}

Machine::MachineType asType(int type)
{
    return static_cast<Machine::MachineType>(type);
}

QList<QObject *> asObjects(const QList<Laser *> &lasers)
{
    QList<QObject *> list;
    for (Laser *laser : lasers)
        list.append(laser);
    return list;
}

int driverOfEntry(const EntryStructure &entry)
{
    bool ok = false;
    const int type = entry.has(Machine::KeyType) ? entry.get(Machine::KeyType).toInt(&ok) : -1;
    return Machine::driverFromType(asType(ok ? type : -1));
}
} // namespace

Machines &Machines::inst()
{
    static Machines machines;
    return machines;
}

Machines::Machines() : QmlDatabaseModel(nullptr)
{
    // The rotary speed limit of the networked machines reads their motion profiles.
    MorivRpcMachine::registerMotionProfileProvider();
    setDefaultItem(makeShared(new Machine(EntryStructure())));
    defaultItem()->setToDefaults();
    m_relay = std::static_pointer_cast<Sorvek>(makeShared(new Sorvek(EntryStructure())));
    connect(this, &QmlModel::currentIndexChanged, this, &Machines::currentIndexChanged_);
    connect(this, &QmlModel::countChanged, this, &Machines::machineDefaultJobSettingsMayHaveChanged);
}

Machines::~Machines() = default;

std::shared_ptr<Machine> Machines::makeShared(Machine *machine)
{
    // Its connection thread ends as the last holder lets go, not when the
    // object goes: that waits for the event loop, held up by any question
    // opened since and still open. (The list's own end, after the
    // application's, leaves the threads to the process's end as before.)
    return std::shared_ptr<Machine>(machine, [](Machine *m) {
        if (QCoreApplication::instance())
            m->endRpcManager();
        m->deleteLater();
    });
}

std::shared_ptr<Machine> Machines::machineAt(int index) const
{
    return std::dynamic_pointer_cast<Machine>(itemAt(index));
}

// ---------------------------------------------------------------------------
// Creating and listing machines

std::shared_ptr<Machine> Machines::createMachine(const EntryStructure &entry)
{
    Machine *machine = nullptr;
    switch (driverOfEntry(entry)) {
    case Machine::SORVEK: machine = new Sorvek(entry); break;
    case Machine::GALVO: machine = new K5(entry); break;
    case Machine::SORVEK_VANTA: machine = new SorvekVantaMachine(entry); break;
    case Machine::SORVEK_KELTO: machine = new SorvekKeltoMachine(entry); break;
    case Machine::SORVEK_DUMO: machine = new SorvekDumoMachine(entry); break;
    case Machine::SORVEK_GALVO: machine = new K700Machine(entry); break;
    case Machine::SORVEK_TARVO: machine = new SorvekTarvoMachine(entry); break;
    case Machine::SORVEK_LIRRA: machine = new SorvekLirraMachine(entry); break;
    default: machine = new Machine(entry); break;
    }
    auto shared = makeShared(machine);
    createItem(shared);
    return shared;
}

void Machines::connectCommsSignals(std::shared_ptr<Machine> machine)
{
    if (!machine)
        return;
    if (machine->isSorvek()) {
        if (auto *sorvek = qobject_cast<Sorvek *>(machine.get()); sorvek && sorvek->hidComm()) {
            connect(this, &Machines::signal_hidDeviceConnected, sorvek->hidComm(), &HidComm::checkDevicePathToConnect);
            connect(this, &Machines::signal_hidDeviceDisconnected, sorvek->hidComm(),
                    &HidComm::checkDevicePathToDisconnect);
            connect(sorvek->hidComm(), &HidComm::signal_error, this, &Machines::tellLinkError);
        }
    }
    connect(machine.get(), &Machine::fieldSizeChangedFromRpc, this, &Machines::updateCurrentMachineTableSizeInDatabase);
    machine->initRpcManager();
}

int Machines::appendMachine(std::shared_ptr<Machine> machine)
{
    connectCommsSignals(machine);
    return addItem(machine, -1);
}

std::shared_ptr<Machine> Machines::currentMachine() const
{
    if (isValidIndex(currentIndex()))
        return machineAt(currentIndex());
    return std::dynamic_pointer_cast<Machine>(defaultItem());
}

std::shared_ptr<Machine> Machines::machineFromId(int id) const
{
    return machineAt(indexOfItemWithId(id));
}

QList<std::shared_ptr<Machine>> Machines::allMachines() const
{
    QList<std::shared_ptr<Machine>> list;
    for (int i = 0; i < count(); ++i)
        list.append(machineAt(i));
    return list;
}

bool Machines::machineHasName(const QString &name) const
{
    for (const auto &item : items()) {
        if (item->get(Machine::KeyName).toString() == name)
            return true;
    }
    return false;
}

bool Machines::hasMachineWithSerialNumber(const QString &serial) const
{
    const QString wanted = serial.trimmed().toLower();
    for (const auto &item : items()) {
        if (item->get(Machine::KeySerialNumber).toString().trimmed().toLower() == wanted)
            return true;
    }
    return false;
}

bool Machines::anyMachineUsesJobSettings(int id) const
{
    for (const auto &machine : allMachines()) {
        if (machine && machine->defaultJobSettingsId() == id)
            return true;
    }
    return false;
}

bool Machines::oneOrMoreMachinesHaveDefaultJobSettings() const
{
    const auto settings = DBMain::inst().table(QStringLiteral("Settings"));
    for (const auto &machine : allMachines()) {
        const int id = machine ? machine->defaultJobSettingsId() : -1;
        if (id > 0 && settings && settings->countEntries(QStringLiteral("ID"), id, WHERE_EQUAL) > 0)
            return true;
    }
    return false;
}

void Machines::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged(loaded);
}

void Machines::setTableSizeForItem(QmlStructure *item, QSizeF size)
{
    if (item)
        item->set(Machine::KeyTableSize, Machine::getTableSizeStringForDatabase(size));
}

void Machines::setTableSizeIndexForItem(QmlStructure *item, int type, int index)
{
    const QList<QSizeF> options = Machine::tableSizeOptionsFromType(asType(type));
    const QSizeF size = (index >= 0 && index < options.size()) ? options[index]
                                                                : Machine::defaultTableSizeFromType(asType(type));
    setTableSizeForItem(item, size);
}

// ---------------------------------------------------------------------------
// Hooks

std::shared_ptr<QmlStructure> Machines::createItem(std::shared_ptr<QmlStructure> item)
{
    if (item && !item->has(Machine::KeyConnectStatus)) {
        EntryColumn column(Machine::KeyConnectStatus, QStringLiteral("NUM"), -1);
        column.value = -1;
        column.valueSet = false;
        item->appendColumn(column);
    }
    return item;
}

std::shared_ptr<QmlStructure> Machines::itemForDatabase(std::shared_ptr<QmlStructure> item)
{
    if (item)
        item->removeColumn(Machine::KeyConnectStatus);
    return item;
}

void Machines::setTable(const QString &tableName, const QString &nameColumn)
{
    QmlDatabaseModel::setTable(tableName, nameColumn);
    const auto t = table();
    if (!t)
        return;
    auto structure = std::make_shared<QmlStructure>(t->unpackStructure());
    createItem(structure);

    auto defaultMachine = makeShared(new Machine(structure->entries()));
    defaultMachine->setToDefaults();
    defaultMachine->set(Machine::KeyID, -1);
    defaultMachine->set(nameColumn, tr("New Machine"));
    setDefaultItem(defaultMachine);

    EntryStructure nulls = structure->entries();
    nulls.setAllNull();
    auto relay = std::make_shared<QmlStructure>(nulls);
    createItem(relay);
    m_relay = std::static_pointer_cast<Sorvek>(makeShared(new Sorvek(relay->entries())));

    setupDefaultItem(t->unpackStructure(), false);
}

void Machines::tellLibraryNotWritten()
{
    if (MessageDialog *dialog = MessageDialog::inst())
        dialog->showMessage(QMessageBox::Warning, tr("Warning"),
                            tr("The material library of the machine could not be written to the database. Another "
                               "program may be using the database; the machine's provided material settings are as they were."),
                            false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void Machines::tellLinkError(const QString &title, const QString &message)
{
    qWarning().noquote() << "Machine link error:" << title << message;
    if (MessageDialog *dialog = MessageDialog::inst())
        dialog->showMessage(QMessageBox::Warning, title, message, false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

void Machines::tellNameTaken(const QString &name)
{
    MessageDialog::inst()->showMessage(QMessageBox::Warning, tr("Machine Naming Error"),
                                       tr("A machine called '%1' already exists!").arg(name) + "\n\n"
                                           + tr("Please rename this machine to something unique."),
                                       false, QDialogButtonBox::Ok, QDialogButtonBox::Ok);
}

bool Machines::nameTakenByAnotherMachine(const QString &name, int machineId)
{
    const auto t = table();
    if (!t)
        return false;
    DatabaseQuery others;
    others.count(t->name()).andWhere(DatabaseQuery().filter(nameColumn(), name, WHERE_LIKE),
                                     DatabaseQuery().filter(Machine::KeyID, machineId, WHERE_NOT_LIKE));
    if (t->countEntries(others) <= 0)
        return false;
    tellNameTaken(name);
    return true;
}

bool Machines::addToDatabase(std::shared_ptr<QmlStructure> item, const QString &tableName)
{
    item = itemForDatabase(item);
    if (!item)
        return false;
    const QString name = item->get(nameColumn()).toString();
    const auto t = DBMain::inst().table(tableName);
    if (!t)
        return false;
    // The machine and its maker-provided library go in together or not at
    // all: a library refused half way (the database held by the other
    // program past the busy time-out, a full disk) would leave the machine
    // stored, and listed again at the next start, without its presets or
    // with part of them. Held from the start, the name is still free when
    // the row goes in.
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        qWarning() << "The machine" << name << "was not added: the database is held by another program or not open";
        showStoreFailure(false, true);
        return false;
    }
    if (t->selectFirst(nameColumn(), name, WHERE_LIKE)) {
        tellNameTaken(name);
        return false;
    }
    const int id = addToTable(tableName, item);
    const bool written = id != -1 && writeLibrary(id, *item, false);
    const bool held = !written && refusalFoundDatabaseHeld(*t);
    if (written && store.commit())
        return true;
    store.abandon();
    // Rolled back: the row has no id.
    item->set(Machine::KeyID, -1);
    item->set(QStringLiteral("SortID"), -1);
    qWarning() << "The machine" << name << "was not added: the database did not take it and its material library";
    showStoreFailure(false, held);
    return false;
}

int Machines::insertAddedItem(std::shared_ptr<QmlStructure> item, int)
{
    item = itemForDatabase(item);
    if (item) {
        auto machine = createMachine(item->entries());
        appendMachine(machine);
    }
    setCurrentIndex(count() - 1, true, false);
    return count() - 1;
}

bool Machines::requestDatabaseAdd()
{
    const bool added = QmlDatabaseModel::requestDatabaseAdd();
    if (added)
        emit signal_synchronize();
    return added;
}

bool Machines::requestDatabaseAddFromQml()
{
    // Kept for an add the database refuses: the dialog stays open with the
    // answers the operator gave, and the machine tab's editor goes on
    // editing the machine it shows rather than the one not added.
    const EntryStructure edited = currentItem()->entries();
    const EntryStructure asked = defaultItem()->entries();
    currentItem()->setEntry(asked);
    resetDefaultItem();
    if (requestDatabaseAdd())
        return true;
    currentItem()->setEntry(edited);
    defaultItem()->setEntry(asked);
    return false;
}

bool Machines::requestDatabaseSave()
{
    const int index = currentIndex();
    if (!isValidIndex(index))
        return false;
    const auto stored = itemAt(index);
    const auto edited = currentItem();
    // A new name is checked as the name of a machine added: a name that
    // another machine has, letter case aside, would give two machines that
    // the lists and the print queue show alike.
    const QString name = edited->get(nameColumn()).toString();
    if (name != stored->get(nameColumn()).toString()
        && nameTakenByAnotherMachine(name, stored->get(Machine::KeyID).toInt()))
        return false;
    bool lasersChanged = false;
    for (const QString &key : {Machine::KeyLaserType1, Machine::KeyLaserPower1, Machine::KeyLaserType2,
                               Machine::KeyLaserPower2}) {
        if (stored->get(key).toString() != edited->get(key).toString())
            lasersChanged = true;
    }
    // The library of the new lasers and the row that names them are stored
    // as one: a row the database refuses after its library was written would
    // leave the machine stored with the lasers of before and the presets of
    // the new ones.
    StoreTransaction store(DBMain::inst());
    bool libraryWritten = false;
    if (lasersChanged) {
        const int id = stored->get(Machine::KeyID).toInt();
        libraryWritten = store.begin() && writeLibrary(id, *edited, true);
        if (!libraryWritten) {
            // The row is saved all the same, beside the library of before.
            store.abandon();
            qWarning() << "The material library of machine" << id << "was not replaced: the database refused";
            tellLibraryNotWritten();
        }
    }
    const bool tableSizeChanged =
        stored->get(Machine::KeyTableSize).toString() != edited->get(Machine::KeyTableSize).toString();
    // Only what the edit changed is written: the other program edits the
    // same machines, and the rest of the list's copy may be older than the
    // stored row by now.
    QStringList changed = changedColumns(entryForDatabase(stored->entries()), entryForDatabase(edited->entries()));
    // The two lasers are stored together in one column: a change of one
    // writes all four of their columns.
    const QStringList laserKeys{Machine::KeyLaserType1, Machine::KeyLaserPower1, Machine::KeyLaserType2,
                                Machine::KeyLaserPower2};
    if (lasersChanged) {
        for (const QString &key : laserKeys) {
            if (!changed.contains(key))
                changed << key;
        }
    }
    const EntryStructure listedBefore = stored->entries();
    if (!doSaveInList(edited, index))
        return false;
    // A save the database refused leaves the list showing the machine as it
    // is stored (a later save then finds the lasers changed again), and the
    // edit where it was made.
    auto refused = qScopeGuard([&] {
        const EntryStructure edit = currentItem()->entries();
        updateItem(index, listedBefore, edit);
        currentItem()->setEntry(edit);
    });
    // The print history and the default print settings are never edited
    // here: the prints and the dashboard's job intake write them, in either
    // program, and the list's copy of them may be older than the stored one.
    for (const QString &column : {QStringLiteral("JobHistory"), QStringLiteral("DefaultPrintSettings_Global"),
                                  QStringLiteral("DefaultPrintSettings_Process")})
        changed.removeAll(column);
    const EntryStructure row = entryForDatabase(currentItem()->entries());
    const int failures = storeFailures();
    limitNextSave(changed);
    emit signal_databaseSave(row);
    endSaveLimit();
    // Nothing was stored (the row is gone): the operator has been told, and
    // the other program has nothing to take over. A library written for the
    // save is rolled back with it.
    if (storeFailures() != failures)
        return false;
    if (libraryWritten && !store.commit()) {
        showStoreFailure(false, false);
        return false;
    }
    refused.dismiss();
    emit signal_synchronize();
    if (tableSizeChanged)
        emit currentIndexChanged();
    return true;
}

bool Machines::confirmRemove(std::shared_ptr<QmlStructure> item)
{
    const QString name = item ? item->get(nameColumn()).toString() : QString();
    bool goAhead = Config::inst().noDelConfirmMachines();
    if (!goAhead) {
        const MessageDialogResultInfo answer = MessageDialog::inst()->showSynchronousMessage(
            QMessageBox::Warning, tr("Delete Confirmation"),
            tr("Are you sure you want to delete this machine?") + "\n"
                + tr("%1 and all materials associated with this machine will be deleted permanently.").arg(name),
            true, QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
        goAhead = answer.button == QDialogButtonBox::Yes;
        if (goAhead && answer.doNotShowAgain)
            Config::inst().setNoDelConfirmMachines(true);
    }
    return goAhead;
}

bool Machines::removeFromDatabase(int machineId, bool *held)
{
    *held = false;
    const auto machines = table();
    if (!machines)
        return false;
    // The machine and its maker-provided library go together or not at all:
    // a library removal refused half way (the database held by the other
    // program past the busy time-out, a full disk) would leave the machine
    // removed with part of its presets, or the machine stored (and listed
    // again at the next start) without them.
    StoreTransaction store(DBMain::inst());
    if (!store.begin()) {
        *held = true;
        qWarning() << "The machine" << machineId << "was not removed: the database is held by another program or not open";
        return false;
    }
    const bool ok = removeProvidedLibrary(machineId) && machines->remove(machineId);
    if (!ok)
        *held = refusalFoundDatabaseHeld(*machines);
    if (!ok || !store.commit()) {
        qWarning() << "The machine" << machineId << "was not removed: the database did not take the delete";
        return false;
    }
    return true;
}

bool Machines::requestDatabaseRemove()
{
    if (!isValidIndex(currentIndex()))
        return false;
    // The machine asked about: while the question is open the list may be
    // read again (the other program added or removed a machine) and another
    // one chosen; the answer is about this one all the same.
    const std::shared_ptr<QmlStructure> asked = QmlStructure::create(currentItem()->entries());
    if (!confirmRemove(asked))
        return false;
    const int id = asked->get(Machine::KeyID).toInt();
    bool held = false;
    if (id > 0 && !removeFromDatabase(id, &held)) {
        // Still stored, so still listed: the operator can remove it again.
        showStoreFailure(false, held);
        return false;
    }
    const int listed = id > 0 ? indexOfItemWithId(id) : currentIndex();
    if (isValidIndex(listed)) {
        if (listed == currentIndex()) {
            doListRemove(listed);
        } else {
            const int chosen = currentId();
            removeItem(listed);
            setCurrentIndex(indexOfItemWithId(chosen), true, false);
        }
    }
    emit signal_synchronize();
    return true;
}

void Machines::requestMoveUp()
{
    moveCurrent(-1);
}

void Machines::requestMoveDown()
{
    moveCurrent(1);
}

void Machines::moveCurrent(int delta)
{
    // The other program reads the machines again after any move asked for,
    // made or not.
    const auto synchronize = qScopeGuard([this] { emit signal_synchronize(); });
    const int from = currentIndex();
    if (isValidIndex(from + delta) && !canMoveItem(from, from + delta))
        return;
    const auto moved = delta < 0 ? doMoveUp(from, 1, 1, true) : doMoveDown(from, 1, 1, true);
    if (moved.first.isEmpty() && moved.second.isEmpty())
        return;
    // The two machines exchange their places as one: one place stored
    // without the other would give both the same place.
    const int failures = storeFailures();
    const int goneRows = storesOfGoneRows();
    StoreTransaction store(DBMain::inst());
    const bool begun = store.begin();
    if (begun) {
        setStoreFailuresShown(false); // one move, one message
        emitMovedRows(moved);
        setStoreFailuresShown(true);
    }
    if (!begun || storeFailures() != failures || !store.commit()) {
        store.abandon();
        showStoreFailure(storesOfGoneRows() != goneRows, !begun || lastStoreFoundDatabaseHeld());
        // Back to the places stored.
        const int to = currentIndex();
        (void)(delta < 0 ? doMoveDown(to, 1, 1, true) : doMoveUp(to, 1, 1, true));
    }
}

void Machines::setCurrentItem(std::shared_ptr<QmlStructure> item, bool allowToggle)
{
    QmlDatabaseModel::setCurrentItem(item, allowToggle);
    manageSignalsToActiveMachine(currentMachine(), false);
    manageSignalsToActiveMachine(currentMachine(), true);
}

void Machines::updateItem(int index, const EntryStructure &newValues, const EntryStructure &oldValues)
{
    if (isValidIndex(index)) {
        auto machine = machineAt(index);
        const int oldDriver = driverOfEntry(oldValues);
        const int newDriver = driverOfEntry(newValues);
        const QString oldSerial = oldValues.get(Machine::KeySerialNumber).toString();
        const QString newSerial = newValues.get(Machine::KeySerialNumber).toString();
        if (oldDriver == newDriver && oldSerial != newSerial && machine) {
            // Without USB links (the dashboard) a new serial number changes nothing.
            const int number = newSerial.toInt();
            if (auto *sorvek = qobject_cast<Sorvek *>(machine.get()); sorvek && sorvek->hidComm()) {
                if (sorvek->hidComm()->serialNumber() != number)
                    sorvek->hidComm()->connectToSerialNumber(number);
            } else if (auto *k5 = qobject_cast<K5 *>(machine.get()); k5 && machine->isK5()) {
                if (k5->deviceSerialNumber() != number)
                    k5->connectToSerialNumber(number);
            }
        } else if (oldDriver != newDriver && !(oldDriver >= 1 && oldDriver <= 3 && newDriver >= 1 && newDriver <= 3)) {
            auto replacement = createMachine(newValues);
            connectCommsSignals(replacement);
            replaceItem(index, replacement);
        }
    }
    QmlDatabaseModel::updateItem(index, newValues, oldValues);
}

void Machines::refreshItem(int index, const EntryStructure &oldRow, const EntryStructure &newRow)
{
    if (isValidIndex(index))
        updateItem(index, newRow, oldRow);
}

void Machines::refreshMachine(int machineId, const EntryStructure &oldRow, const EntryStructure &newRow)
{
    const auto all = allMachines();
    for (int i = 0; i < all.size(); ++i)
        if (all[i] && all[i]->databaseId() == machineId)
            refreshItem(i, oldRow, newRow);
}

void Machines::update(int index)
{
    QmlDatabaseModel::update(index);
    // The machine's own values changed with its row: what shows them (its
    // default job settings, its name, its lasers) reads them again.
    if (const auto machine = machineAt(index))
        machine->updateMachine();
    emit currentMachineUpdated();
}

// ---------------------------------------------------------------------------
// Field size, default job settings, signal relay

void Machines::updateCurrentMachineTableSizeInDatabase(int machineId, QSizeF tableSize)
{
    if (machineId != currentItem()->get(Machine::KeyID).toInt()) {
        qCritical() << "Received update for table size from a machine that is not currently selected.";
        return;
    }
    const auto machine = currentMachine();
    const QSizeF current = machine ? machine->currentTableSize() : QSizeF();
    auto same = [](double a, double b) { return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b)); };
    if (same(current.width(), tableSize.width()) && same(current.height(), tableSize.height()))
        return;
    currentItem()->set(Machine::KeyTableSize, Machine::getTableSizeStringForDatabase(tableSize));
    requestDatabaseSave();
}

void Machines::updateDefaultJobSettingsIdForCurrentMachine(int jobSettingsId)
{
    if (!isValidIndex(currentIndex())) {
        qWarning() << "Unable to set default job settings id:"
                   << "invalid index (" << currentIndex() << "of" << count() << ")";
        return;
    }
    currentItem()->set(Machine::KeyDefaultJobSettingsId, jobSettingsId);
    requestDatabaseSave();
    emit machineDefaultJobSettingsMayHaveChanged();
}

void Machines::manageSignalsToActiveMachine(std::shared_ptr<Machine> dev, bool doConnect)
{
    if (!dev || !m_relay || dev.get() == m_relay.get())
        return;
    const QMetaObject *devMeta = dev->metaObject();
    const QMetaObject *relayMeta = m_relay->metaObject();
    for (int i = 0; i < devMeta->methodCount(); ++i) {
        const QMetaMethod method = devMeta->method(i);
        const QByteArray signature = method.methodSignature();
        if (method.methodType() != QMetaMethod::Signal || devMeta->indexOfSignal(signature.constData()) != i)
            continue;
        if (i >= relayMeta->methodCount() || relayMeta->method(i).methodSignature() != signature)
            continue;
        const QByteArray text = "2" + signature;
        if (doConnect)
            connect(dev.get(), text.constData(), m_relay.get(), text.constData());
        else
            disconnect(dev.get(), text.constData(), m_relay.get(), text.constData());
    }
}

// ---------------------------------------------------------------------------
// Per-model functions for QML

QString Machines::typeTextFromType(int type) { return Machine::typeTextFromType(asType(type)); }
QString Machines::seriesTextFromType(int type) { return Machine::seriesTextFromType(asType(type)); }
QString Machines::seriesTextFromSeries(int series)
{
    return Machine::seriesTextFromSeries(static_cast<Machine::MachineSeries>(series));
}
int Machines::seriesFromType(int type) { return Machine::seriesFromType(asType(type)); }
int Machines::driverFromType(int type) { return Machine::driverFromType(asType(type)); }
QString Machines::imageFromType(int type) { return Machine::imageFromType(asType(type)); }
QVariantList Machines::tableSizeOptionsFromType(int type)
{
    QVariantList list;
    for (const QSizeF &size : Machine::tableSizeOptionsFromType(asType(type)))
        list.append(size);
    return list;
}
QSizeF Machines::defaultTableSizeFromType(int type) { return Machine::defaultTableSizeFromType(asType(type)); }
QSizeF Machines::getTableSizeFromString(const QString &text, QSizeF defaultSize)
{
    return Machine::getTableSizeFromString(text, defaultSize);
}
QString Machines::getTableSizeStringForDatabase(QSizeF size) { return Machine::getTableSizeStringForDatabase(size); }
QSizeF Machines::getTableSizeForItem(QmlStructure *item, QSizeF defaultSize)
{
    return Machine::getTableSizeForItem(item, defaultSize);
}
bool Machines::supportsRimStyleRotary(int type) { return Machine::supportsRimStyleRotary(asType(type)); }
bool Machines::supports3JawRotary(int type) { return Machine::supports3JawRotary(asType(type)); }
bool Machines::typeHasCenterOrigin(int type) { return Machine::typeHasCenterOrigin(asType(type)); }
double Machines::maxRotaryDiameter(int type) { return Machine::maxRotaryDiameter(asType(type)); }
QPointF Machines::originInInches(int type, QSizeF size) { return Machine::originInInches(asType(type), size); }
QPointF Machines::totalOriginOffsetInInches(int type, QSizeF size)
{
    return Machine::totalOriginOffsetInInches(asType(type), size);
}
bool Machines::typeAllowsDualSource(int type) { return Machine::typeAllowsDualSource(asType(type)); }
bool Machines::isSorvek(int type) { return Machine::isSorvek(asType(type)); }
bool Machines::isQuorvi(int type) { return Machine::isQuorvi(asType(type)); }
bool Machines::isOrvath(int type) { return Machine::isOrvath(asType(type)); }
bool Machines::isPazu(int type) { return Machine::isPazu(asType(type)); }
bool Machines::isK5(int type) { return Machine::isK5(asType(type)); }
bool Machines::isGalvo(int type) { return Machine::isGalvo(asType(type)); }
bool Machines::isSorvekVanta(int type) { return Machine::isSorvekVanta(asType(type)); }
bool Machines::isNewSorvekVanta(int type) { return Machine::isNewSorvekVanta(asType(type)); }
bool Machines::isSorvekKelto(int type) { return Machine::isSorvekKelto(asType(type)); }
bool Machines::isSorvekDumo(int type) { return Machine::isSorvekDumo(asType(type)); }
bool Machines::isSorvekGalvo(int type) { return Machine::isSorvekGalvo(asType(type)); }
bool Machines::isSorvekTarvo(int type) { return Machine::isSorvekTarvo(asType(type)); }
bool Machines::isSorvekLirra(int type) { return Machine::isSorvekLirra(asType(type)); }
bool Machines::isSorvekRpcMachine(int type) { return Machine::isSorvekRpcMachine(asType(type)); }
QList<QObject *> Machines::supportedCO2Lasers(int type) { return asObjects(Machine::supportedCO2Lasers(asType(type))); }
QList<QObject *> Machines::supportedFiberLasers(int type)
{
    return asObjects(Machine::supportedFiberLasers(asType(type)));
}
QList<QObject *> Machines::supportedBlueLasers(int type)
{
    return asObjects(Machine::supportedBlueLasers(asType(type)));
}
bool Machines::supportsCO2Lasers(int type) { return !Machine::supportedCO2Lasers(asType(type)).isEmpty(); }
bool Machines::supportsFiberLasers(int type) { return !Machine::supportedFiberLasers(asType(type)).isEmpty(); }
bool Machines::supportsBlueLasers(int type) { return !Machine::supportedBlueLasers(asType(type)).isEmpty(); }
QString Machines::laserFriendlyName(const QString &symbol) { return Machine::laserFromSymbol(symbol)->friendlyName(); }
int Machines::laserPowerFromSymbol(const QString &symbol) { return Machine::laserFromSymbol(symbol)->power(); }
