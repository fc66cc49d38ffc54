#pragma once

// A job stored in the job database the way the job list keeps it, for tests
// that print it: its drawing, its processes and job settings, last saved for
// a machine of that type and table size. Its row id, or -1.
#include "common/database/database_table.h"
#include "common/machine-control/machinelist/machines.h"

#include "tests/support/tablerows.h"

#include <QMap>
#include <QSizeF>
#include <QString>

inline int storePrintJob(const QString &name, Machine::MachineType savedFor, const QSizeF &tableSize,
                         const QByteArray &svg, const QString &processes, const QMap<QString, QString> &jobSettings)
{
    const int data = addRow(QStringLiteral("JobData"),
                            {{QStringLiteral("JobData"), svg}, {QStringLiteral("OriginalJobData"), QByteArray("")}});
    const int settings = addRow(QStringLiteral("Settings"),
                                {{QStringLiteral("Name"), QString("")},
                                 {QStringLiteral("ProcessSettings"), processes},
                                 {QStringLiteral("GlobalSettings"), Table::stringMapToXmlString(jobSettings)}});
    return addRow(QStringLiteral("Jobs"),
                  {{QStringLiteral("Name"), name},
                   {QStringLiteral("SettingsID"), settings},
                   {QStringLiteral("JobDataID"), data},
                   {QStringLiteral("MachineTypeAtLastSave"), int(savedFor)},
                   {QStringLiteral("TableSizeAtLastSave"), Machines::getTableSizeStringForDatabase(tableSize)},
                   {QStringLiteral("Version"), QStringLiteral("3.0.0.0")},
                   {QStringLiteral("DeleteAfterPrint"), 0}});
}
