#pragma once

#include "common/qtalvexapplication.h"

// How the application base reaches the machine list: the RPC family test of
// the current machine and the switching of the machines' RPC connections.
namespace MachineListAccess {

QTalvexApplication::MachineAccess create();

}
