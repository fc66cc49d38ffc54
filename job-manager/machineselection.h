#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class Sorvek;

// What the job manager's application object needs to know about the
// selected machine and the camera setting, read from the machine list and
// the program configuration.
struct SelectedMachine
{
    int id = -1;
    int type = -1;
    bool isSorvek = false;
    bool isSorvekRpcMachine = false;
    bool camEnabled = false;
    QByteArray ipAddress;
    QPointF originInInches;
    QSizeF tableSize;
    QString serialNumber;
    // The machine as the older family's class; null when it is not one.
    std::shared_ptr<Sorvek> sorvek;
};

namespace MachineSelection {

// The selected machine; the empty default machine (id -1) when none.
SelectedMachine current();
// The program setting that switches every camera off.
bool camerasDisabled();

// Replaces where the two answers come from (empty functions restore the
// default source).
void setSource(std::function<SelectedMachine()> machine, std::function<bool()> camerasDisabled);

}
