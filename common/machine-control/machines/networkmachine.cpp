/*
 * Works out both answers on each call, from the program configuration and the machine type.
 */
#include "common/machine-control/machines/networkmachine.h"

#include "common/database/config.h"

bool NetworkMachine::camEnabled() const
{
    return !Config::inst().camerasDisabled();
}

bool NetworkMachine::allowsTimeEstimation() const
{
    return machineType() != SORVEK_GALVO_K700;
}
