/*
 * Lays out the settings table: the constructor registers one column per setting with its name, SQL
 * type and starting value, then creates the table from that list. Config reads and writes the
 * table's single row by key.
 */
#include "common/database/configurationtable.h"

ConfigurationTable::ConfigurationTable(QSqlDatabase database, QString name) : Table(database, name)
{
    addColumn(QStringLiteral("BackupFolder"), QStringLiteral("TEXT"), QString());
    // Column names need not match the Config properties: compare lineStitchDisabled with
    // DisableLineStitching, or defaultSettingsType with DefaultPrintSettingsType. Search for both
    // spellings before renaming either.
    addColumn(QStringLiteral("DisableLineStitching"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("Language"), QStringLiteral("TEXT"), QStringLiteral("English"));
    // Numeric, but given a null string rather than a number, so no particular machine is preset.
    addColumn(QStringLiteral("MachineID"), QStringLiteral("NUM"), QString());
    addColumn(QStringLiteral("NoDelConfirm_Folders"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("NoDelConfirm_Items"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("NoDelConfirm_Machines"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("NoDelConfirm_SubFolders"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("UnitType"), QStringLiteral("NUM"), 0);
    addColumn(QStringLiteral("Version"), QStringLiteral("TEXT"), QString());
    addColumn(QStringLiteral("CountdownMessages"), QStringLiteral("NUM"), QStringLiteral("1"));
    addColumn(QStringLiteral("DefaultPrintSettingsType"), QStringLiteral("NUM"), 3);
    addColumn(QStringLiteral("AutoOpenJM"), QStringLiteral("NUM"), QStringLiteral("1"));
    addColumn(QStringLiteral("AutoDiscardAfterPrint"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("AutoCloseAfterSaveJM"), QStringLiteral("NUM"), QStringLiteral("1"));
    addColumn(QStringLiteral("AutoCloseAfterPrintJM"), QStringLiteral("NUM"), QStringLiteral("1"));
    addColumn(QStringLiteral("OpenDashboardAsMaximized"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("OpenJMAsMaximized"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("SeparateWhitespaceFromNewJobs"), QStringLiteral("NUM"), QStringLiteral("1"));
    addColumn(QStringLiteral("AutoExtendMargins"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("ProxySolutionEnabled"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("CameraSystemDisabled"), QStringLiteral("NUM"), QStringLiteral("0"));
    addColumn(QStringLiteral("VideoOnByDefault"), QStringLiteral("NUM"), QStringLiteral("1"));
    // Formatted with up to six significant digits, which gives "0.003".
    // Config::hairlineThresholdDefault() returns the same number from its own literal, so a change
    // to one has to be made in the other.
    addColumn(QStringLiteral("HairlineThreshold"), QStringLiteral("NUM"), QString::number(0.003, 'g', 6));
    addColumn(QStringLiteral("HasShownHDPlusZoomNotification"), QStringLiteral("NUM"), QStringLiteral("0"));
    // Stays last: the table is made from the columns added above, and one added later would miss
    // its creation.
    createTable();
}
