#pragma once

#include "common/qtalvexapplication.h"

// How the shared libraries reach the machine list: the application base
// for the RPC family test of the current machine and the switching of the
// machines' RPC connections, the print processes for the current model.
namespace MachineListAccess {

QTalvexApplication::MachineAccess create();
// The current machine's model (that of the list's default machine when none
// is selected).
int currentMachineType();
// Hands both to the application base and the print processes.
void install();

}
