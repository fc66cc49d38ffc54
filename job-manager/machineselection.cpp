/*
 * Answers which machine is selected and whether the cameras are off. Each question goes to a
 * replaceable function first and, when that is empty, to the machine list or the configuration.
 * The machine comes back as a snapshot, so its values stay put when the selection changes.
 */
#include "job-manager/machineselection.h"

#include "common/database/config.h"
#include "common/machine-control/hid/sorvek.h"
#include "common/machine-control/machinelist/machines.h"

namespace {

std::function<SelectedMachine()> &machineSource()
{
    static std::function<SelectedMachine()> source;
    return source;
}

std::function<bool()> &camerasDisabledSource()
{
    static std::function<bool()> source;
    return source;
}

// The machine list's current machine (its empty default machine when none
// is selected).
SelectedMachine fromMachineList()
{
    SelectedMachine selected;
    const std::shared_ptr<Machine> machine = Machines::inst().currentMachine();
    if (!machine)
        return selected;
    const QVariant id = machine->get(QStringLiteral("ID"));
    // An invalid QVariant converts to 0, which callers would take for a selected machine, as they
    // test for -1.
    selected.id = id.isValid() ? id.toInt() : -1;
    selected.type = machine->type();
    selected.isSorvek = machine->isSorvek();
    selected.isSorvekRpcMachine = machine->isSorvekRpcMachine();
    selected.camEnabled = machine->camEnabled();
    selected.ipAddress = machine->ipAddress().toLocal8Bit();
    selected.tableSize = machine->currentTableSize();
    // Needs the table size read just above.
    selected.originInInches = Machine::originInInches(machine->machineType(), selected.tableSize);
    selected.serialNumber = machine->serialNumber();
    // Null for another class; otherwise it shares ownership, keeping the machine alive as long as
    // the snapshot.
    selected.sorvek = std::dynamic_pointer_cast<Sorvek>(machine);
    return selected;
}

}

namespace MachineSelection {

SelectedMachine current()
{
    if (machineSource())
        return machineSource()();
    return fromMachineList();
}

bool camerasDisabled()
{
    if (camerasDisabledSource())
        return camerasDisabledSource()();
    return Config::inst().camerasDisabled();
}

void setSource(std::function<SelectedMachine()> machine, std::function<bool()> disabled)
{
    machineSource() = std::move(machine);
    camerasDisabledSource() = std::move(disabled);
}

}
