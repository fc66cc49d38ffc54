/*
 * Keeps one process-wide slot for each thing the list models need from above, every slot being a
 * static local inside its own accessor. A setter fills the slot and the matching query calls
 * through it, so both have to go through the same accessor. The queries look at the slot at the
 * moment of the call and give a fixed answer while it is empty, so what they return can change
 * once a source is installed.
 */
#include "common/qmlmodels/listmodelhooks.h"

// The static is built at the first call, so a source can be installed from any file without
// depending on the order in which static objects are initialised.
std::function<int()> &ListModelHooks::machineIdSource()
{
    static std::function<int()> source;
    return source;
}

std::function<int(int)> &ListModelHooks::driverSource()
{
    static std::function<int(int)> source;
    return source;
}

// Returns a reference to the pointer itself, so that setMachineList can assign through it. Nothing
// here deletes the list: whoever installs it keeps it alive, or installs null before it goes.
QmlDatabaseModel *&ListModelHooks::machines()
{
    static QmlDatabaseModel *list = nullptr;
    return list;
}

void ListModelHooks::setCurrentMachineIdSource(std::function<int()> source)
{
    machineIdSource() = std::move(source);
}

void ListModelHooks::setDriverOfTypeSource(std::function<int(int)> source)
{
    driverSource() = std::move(source);
}

void ListModelHooks::setMachineList(QmlDatabaseModel *list)
{
    machines() = list;
}

// The slot is tested first because calling an empty std::function throws std::bad_function_call.
// Installing an empty function brings the -1 back.
int ListModelHooks::currentMachineId()
{
    return machineIdSource() ? machineIdSource()() : -1;
}

int ListModelHooks::driverOfType(int machineType)
{
    return driverSource() ? driverSource()(machineType) : -1;
}

QmlDatabaseModel *ListModelHooks::machineList()
{
    return machines();
}

std::function<QPair<int, QString>(const QString &)> &ListModelHooks::keySource()
{
    static std::function<QPair<int, QString>(const QString &)> source;
    return source;
}

void ListModelHooks::setGlobalSettingKeySource(std::function<QPair<int, QString>(const QString &)> source)
{
    keySource() = std::move(source);
}

QPair<int, QString> ListModelHooks::globalSettingKey(const QString &name)
{
    return keySource() ? keySource()(name) : QPair<int, QString>(0, QString());
}

std::function<int(const EntryStructure &)> &ListModelHooks::appender()
{
    static std::function<int(const EntryStructure &)> f;
    return f;
}

std::function<void(bool)> &ListModelHooks::loadedSink()
{
    static std::function<void(bool)> f;
    return f;
}

void ListModelHooks::setMachineAppender(std::function<int(const EntryStructure &)> f)
{
    appender() = std::move(f);
}

void ListModelHooks::setMachinesLoadedSink(std::function<void(bool)> sink)
{
    loadedSink() = std::move(sink);
}

int ListModelHooks::appendMachine(const EntryStructure &row)
{
    return appender() ? appender()(row) : -1;
}

void ListModelHooks::setMachinesLoaded(bool loaded)
{
    // Without a sink the call is dropped and not remembered: a sink installed later is not told of
    // it.
    if (loadedSink())
        loadedSink()(loaded);
}

std::function<QPair<int, QString>(const QString &, int, int)> &ListModelHooks::processKeySource()
{
    static std::function<QPair<int, QString>(const QString &, int, int)> source;
    return source;
}

void ListModelHooks::setProcessSettingKeySource(std::function<QPair<int, QString>(const QString &, int, int)> source)
{
    processKeySource() = std::move(source);
}

QPair<int, QString> ListModelHooks::processSettingKey(const QString &key, int machineType, int processType)
{
    return processKeySource() ? processKeySource()(key, machineType, processType) : QPair<int, QString>(0, QString());
}
