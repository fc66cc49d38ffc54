/*
 * Declares the stored columns of a material preset and creates the table from them. Separately,
 * processStructure supplies a list of process columns under other names, which takes no part in
 * creating the table.
 */
#include "common/database/materialtable.h"

MaterialTable::MaterialTable(QSqlDatabase database, QString name) : Table(database, name)
{
    // The number is part of the column's name in the file. Its leading zero keeps a sort by name
    // in this order, with _09_DPI before _10_Hatches.
    addColumn(QStringLiteral("_01_Name"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("_02_Thickness"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_03_Offset"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_04_ProcessType"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_05_Speed"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_06_Power"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_07_Frequency"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_08_Waveform"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_09_DPI"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("_10_Hatches"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("_11_Notes"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("_12_FolderID"), QStringLiteral("NUM"), QString());
    createTable();
}

EntryStructure MaterialTable::processStructure()
{
    // Built once, on the first call; callers get it by value.
    static const EntryStructure structure = [] {
        EntryStructure s;
        // The order here is the order of the columns, and each starts with an empty default.
        for (const char *n : {"materialThickness", "offsetFocus", "processType", "rasterSpeed", "rasterPower",
                              "rasterFreq", "rasterPulse", "vectorSpeed", "vectorPower", "vectorFreq", "vectorPulse",
                              "rasterResolution", "laserType", "hatches"})
            s.append(EntryColumn(QString::fromLatin1(n), QStringLiteral("BLOB"), QString()));
        return s;
    }();
    return structure;
}
