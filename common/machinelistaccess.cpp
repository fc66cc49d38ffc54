/*
 * Connects the application base, the print processes and the list models to the machine list by
 * handing them callbacks. install() registers everything, and create() builds the part for
 * switching RPC connections. The callbacks hold no machine of their own: they ask Machines::inst()
 * again on each call, so a change of the current machine takes effect without a new install().
 */
#include "common/machinelistaccess.h"

#include "common/database/processes/qmlstructureprocess.h"
#include "common/machine-control/machinelist/machines.h"
#include "common/machine-control/machines/machinerpclink.h"
#include "common/print-generation/settingkeys.h"
#include "common/qmlmodels/listmodelhooks.h"

#include <QDebug>

namespace {

// Switches one machine's RPC connection; a machine without one is logged
// and left alone.
void setRpcActive(const std::shared_ptr<Machine> &machine, bool active)
{
    const auto link = machine->rpcManager();
    if (!link) {
        qCritical() << "Can not set communication enabled: null pointer.";
        return;
    }
    link->setActive(active);
}

// A machine of the database, not the list's placeholder.
bool isStoredMachine(const Machine &machine)
{
    // An ID that is missing or -1 marks the placeholder: 7 counts as stored, -1 does not. Text
    // that is no number converts to 0 and so counts as stored.
    const QVariant id = machine.get(QStringLiteral("ID"));
    return id.isValid() && id.toInt() != -1;
}

}

namespace MachineListAccess {

QTalvexApplication::MachineAccess create()
{
    QTalvexApplication::MachineAccess access;
    access.currentIsRpcCameraMachine = [] { return Machines::inst().currentMachine()->isSorvekRpcMachine(); };
    access.currentRpcEnabled = [] {
        // The local shared pointer keeps the machine alive until its link has been asked, even if
        // the selection changes meanwhile.
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        const auto link = machine->rpcManager();
        if (!link) {
            // The list's placeholder (no machine chosen) has no link by
            // design; only a stored machine without one is a fault.
            if (isStoredMachine(*machine))
                qCritical() << "Can not get communication enabled: null pointer.";
            return false;
        }
        return link->isActive();
    };
    // Runs over all machines, not just the current one. One without a link is logged by
    // setRpcActive and the loop goes on to the next.
    access.disableAllRpc = [] {
        for (const std::shared_ptr<Machine> &machine : Machines::inst().allMachines())
            setRpcActive(machine, false);
    };
    // The placeholder is filtered out first, because setRpcActive would log its missing link as an
    // error.
    access.enableCurrentRpc = [] {
        const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
        if (isStoredMachine(*machine))
            setRpcActive(machine, true);
    };
    return access;
}

int currentMachineType()
{
    return Machines::inst().currentMachine()->type();
}

void install()
{
    QTalvexApplication::setMachineAccess(create());
    QmlStructureProcess::setCurrentMachineTypeSource(&currentMachineType);
    // What the list models need of the machine list.
    Machines &machines = Machines::inst();
    ListModelHooks::setMachineList(&machines);
    // The index is checked before it is turned into an ID, so a list without a valid selection
    // yields -1, the same value isStoredMachine treats as no machine.
    ListModelHooks::setCurrentMachineIdSource([] {
        Machines &list = Machines::inst();
        return list.isValidIndex(list.currentIndex()) ? list.idAtIndex(list.currentIndex()) : -1;
    });
    // The hooks deal in plain int, so the enum casts happen here, on the way in and on the way
    // out.
    ListModelHooks::setDriverOfTypeSource(
        [](int type) { return static_cast<int>(Machine::driverFromType(static_cast<Machine::MachineType>(type))); });
    ListModelHooks::setMachineAppender(
        [](const EntryStructure &row) { return Machines::inst().appendMachine(Machines::inst().createMachine(row)); });
    ListModelHooks::setMachinesLoadedSink([](bool loaded) { Machines::inst().setLoaded(loaded); });
    // Returns the key's type together with its default text. The caller names both machine type
    // and process type, so the answer does not depend on the current machine.
    ListModelHooks::setProcessSettingKeySource([](const QString &key, int machineType, int processType) {
        const ProcessSettingKeyInfo info = processSettingKey(key);
        return qMakePair(info.type, defaultText(info, static_cast<Machine::MachineType>(machineType),
                                                static_cast<ProcessTypes::Type>(processType)));
    });
    // Unlike the process keys, only the name is passed in: the default text follows the machine
    // that is current at the time of the call, or type 0 when there is none.
    ListModelHooks::setGlobalSettingKeySource([](const QString &name) {
        const SettingKeyInfo info = jobSettingKey(name);
        const auto machine = Machines::inst().currentMachine();
        const auto type = machine ? static_cast<Machine::MachineType>(machine->type()) : Machine::MachineType(0);
        return qMakePair(info.type, defaultText(info, type));
    });
}

}
