#pragma once

#include "common/database/database_entrystructure.h"

#include <QPair>
#include <QString>

#include <functional>

class QmlDatabaseModel;

// What the list models need of the machine list, which lives in a higher
// library: the program installs these at start-up. Until then there is no
// current machine (-1) and no driver series (-1).
class ListModelHooks
{
public:
    static void setCurrentMachineIdSource(std::function<int()> source);
    static void setDriverOfTypeSource(std::function<int(int)> source);
    static void setMachineList(QmlDatabaseModel *machines);
    // The value kind of a global setting and its default text for the
    // current machine's model.
    // Builds a machine of the machine list from a row of the Machines table
    // and appends it; the row's index in the list.
    static void setMachineAppender(std::function<int(const EntryStructure &)> appender);
    // Tells the machine list that it has been filled.
    static void setMachinesLoadedSink(std::function<void(bool)> sink);
    // The value kind of a process setting and its default text for a
    // machine model and process type.
    static void setProcessSettingKeySource(std::function<QPair<int, QString>(const QString &, int, int)> source);
    static void setGlobalSettingKeySource(std::function<QPair<int, QString>(const QString &)> source);

    // The "ID" of the machine list's current row, -1 for none.
    static int currentMachineId();
    // The driver series of a machine model.
    static int driverOfType(int machineType);
    // The machine list ("machs"), null until installed.
    static QmlDatabaseModel *machineList();
    static int appendMachine(const EntryStructure &row);
    // Kind 0 and no default for a key the table lacks or with no source.
    static QPair<int, QString> processSettingKey(const QString &key, int machineType, int processType);
    static void setMachinesLoaded(bool loaded);
    // Kind 0 and no default for a name the table lacks or with no source.
    static QPair<int, QString> globalSettingKey(const QString &name);

private:
    static std::function<int()> &machineIdSource();
    static std::function<int(int)> &driverSource();
    static QmlDatabaseModel *&machines();
    static std::function<QPair<int, QString>(const QString &)> &keySource();
    static std::function<int(const EntryStructure &)> &appender();
    static std::function<QPair<int, QString>(const QString &, int, int)> &processKeySource();
    static std::function<void(bool)> &loadedSink();
};
