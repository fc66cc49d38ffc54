#include "job-manager/machineselection.h"

#include "common/database/config.h"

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

}

namespace MachineSelection {

SelectedMachine current()
{
    if (machineSource())
        return machineSource()();
    return SelectedMachine();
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
