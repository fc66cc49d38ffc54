#pragma once

#include "common/database/database_table.h"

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

    static QStringList globalSettingsKeys();
    static QStringList processSettingsKeys();

    static EntryStructure dropWorkingColumns(EntryStructure entry);
    static void expandGlobalSettings(EntryStructure &entry, const QString &column);
    static EntryStructure expandedGlobalSettings(const EntryStructure &entry, const QString &column);
    static QMap<QString, QString> globalSettingsMap(const EntryStructure &entry, const QString &column);
    static void packGlobalSettings(EntryStructure &entry, const QString &column);
    static bool hasRegistrationProcess(const QList<QMap<QString, QString>> &processes);
};
