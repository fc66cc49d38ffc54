#pragma once

#include "common/database/database_table.h"

#include <functional>

// Saved print settings: a global-settings map and a process list per row.
// The working form of a row carries one "Default_" column per process
// setting and one "Global_" column per global setting; they are never stored.
class SettingsTable : public Table
{
    Q_OBJECT
public:
    SettingsTable(QSqlDatabase database, QString name);

    EntryStructure packStructure(EntryStructure dataStructure) override;
    EntryStructure unpackStructure() override;
    EntryStructure takeRow(int spareColumns = 0) override;
    void takeValues(QVector<QVariant> &values, QBitArray &set) override;

    // The keys of the job-wide and of the per-process settings, in their
    // defined order. They are defined with the settings generation, above
    // this library; the program's start-up passes them in (until then both
    // lists are empty).
    static QStringList globalSettingsKeys();
    static QStringList processSettingsKeys();
    static void setSettingsKeys(const QStringList &globalKeys, const QStringList &processKeys);

    static EntryStructure dropWorkingColumns(EntryStructure entry);
    static void expandGlobalSettings(EntryStructure &entry, const QString &column);
    static EntryStructure expandedGlobalSettings(const EntryStructure &entry, const QString &column);
    static QMap<QString, QString> globalSettingsMap(const EntryStructure &entry, const QString &column);
    static void packGlobalSettings(EntryStructure &entry, const QString &column);
    static bool hasRegistrationProcess(const QList<QMap<QString, QString>> &processes);
};
