#pragma once

#include "common/database/database_table.h"

// The configured machines. The working form of a row shows the stored laser
// pair list as the columns LaserType_1/2 and LaserPower_1/2.
class MachineTable : public Table
{
    Q_OBJECT
public:
    MachineTable(QSqlDatabase database, QString name);

    EntryStructure packStructure(EntryStructure dataStructure) override;
    EntryStructure unpackStructure() override;
    EntryStructure takeRow(int spareColumns = 0) override;
    void takeValues(QVector<QVariant> &values, QBitArray &set) override;

    // The column list of a machine row, built once.
    static EntryStructure columnStructure();
    static EntryStructure expandLaserColumns(EntryStructure machineRow);
    void setStructure(const EntryStructure &columns);

    // A machine's print history ("JobHistory"): one (job id, printed
    // settings id, job name) triplet per print, oldest first. Entries that an
    // earlier version wrote with the name first are read in the same order.
    // whole, when given, is false when the text is damaged part way: the
    // prints before the damage are returned.
    static QList<std::tuple<QString, QString, QString>> jobHistory(const QString &xml, bool *whole = nullptr);
    // Adds a print to the selected machine's history and writes that column
    // alone; false when the row was not written, or when the history stored
    // cannot be read whole (it is left as it is).
    bool recordPrintedJob(int jobId, int printedSettingsId, const QString &jobName);

public slots:
    void upgradeLaserColumns();
};
