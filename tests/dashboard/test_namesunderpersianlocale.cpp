// Run under a Persian system locale (the program's environment), whose
// digits are not the ASCII ones: the names the dashboard gives its files
// are those it gives them under LANG=C.
#include "dashboard/databasemaintenance.h"
#include "dashboard/printerdata.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

// A spool file's name begins with the time its job came in: the order the
// left-over jobs are taken in again at the next start is read from it (a
// name of another form goes after all others, whatever its time).
TEST(NamesUnderAPersianLocale, SpoolFilesAndOfferedBackupsAreNamedAsUnderC)
{
    ASSERT_NE(QLocale::system().zeroDigit(), QLatin1Char('0')) << "the program is meant to run under fa_IR";

    PrinterData job(QStringLiteral("7_3"), Machine::SORVEK_32, QSizeF(32, 20));
    EXPECT_TRUE(job.fileName().contains(QRegularExpression(
        QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}\\.[0-9]{2}\\.[0-9]{2}\\.[0-9]{1,3}_job_7_3\\.ps$"))))
        << job.fileName().toStdString();

    EXPECT_EQ(DatabaseMaintenance::defaultBackupName(QDate(2025, 3, 7)), QStringLiteral("TalvexDatabase_Backup_03-07-2025"));
}
