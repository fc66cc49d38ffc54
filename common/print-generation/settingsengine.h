#pragma once

#include "common/machine-control/machines/machine.h"

#include <QString>

#include <utility>

// The job manager's binding of the settings engine library: the library is
// opened once by its own handle (RTLD_LOCAL) and every result goes back to
// that library's own free function.
namespace SettingsEngine {

struct Result
{
    QString data;
    QString error;
    bool success = false;
};

// Settings JSON or SVG artwork of a test-grid request for a machine.
Result generate(const QString &request, Machine::MachineType machineType);
Result generateArtwork(const QString &request, Machine::MachineType machineType);

// The libraries' machine-model index of a machine type (7 where none).
int machineIndex(Machine::MachineType machineType);
// 0 newest family, 1 K5, 2 Sorvek, 3 legacy.
int generatorType(Machine::MachineType machineType);

// Engine words of the program's values; "" where a value has none.
QString engraveDirectionName(quint8 direction);
QString hatchPatternName(int hatchType);
QString laserTypeName(int laserType);
QString vectorSortingName(int sortType);
QString autofocusName(bool on, int autofocusType);
// (on, type) of an autofocus word.
std::pair<bool, int> autofocusFromName(const QString &word);

} // namespace SettingsEngine
