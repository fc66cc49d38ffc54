#pragma once

#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"
#include "tests/dashboard/cupsbackendtestsupport.h"
#include "tests/support/eventually.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A converter in place of the real one that answers every job with the
// drawing given: a converter installed beside the dashboard may write
// drawings the suite's own would not.
class StandInConverter
{
public:
    explicit StandInConverter(const QByteArray &drawing)
    {
        EXPECT_TRUE(m_dir.isValid());
        QFile svg(m_dir.filePath(QStringLiteral("drawing.svg")));
        EXPECT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(drawing);
        svg.close();
        QFile program(m_dir.filePath(QStringLiteral("gswin64c")));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\nexec cat \"$(dirname \"$0\")/drawing.svg\"\n");
        program.close();
        EXPECT_TRUE(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        GSManager::setGhostscriptFolder(m_dir.path() + QLatin1Char('/'));
    }
    ~StandInConverter() { GSManager::setGhostscriptFolder(QString()); }

private:
    QTemporaryDir m_dir;
};

// A print job of one page with that title handed to the intake on the
// connection, whole, as the CUPS backend hands it over: for the converter to
// answer.
inline void handOverPrintJob(NewJobHandler &handler, const QString &connection, const QByteArray &title)
{
    handler.handlePrinterData(connection, QStringLiteral("PrintData"),
                              "%!PS-Adobe-3.0\n%%Title: " + title
                                  + "\n%%Pages: 1\n%%EndComments\n%%Page: 1 1\n100 100 200 2 rectfill\nshowpage\n"
                                    "%%EOF\n");
    handler.handlePrinterData(connection, QStringLiteral("PrintData"), QByteArray(1, '\x04'));
}

// Waits for the intake to store the job handed over (jobReady counted by
// "ready", errorSignal by "errors") under that title, and gives the drawing
// stored with it.
inline void waitForStoredDrawing(NewJobHandler &handler, const QSignalSpy &ready, const QSignalSpy &errors,
                                 const char *title, QByteArray &stored)
{
    ASSERT_EVENTUALLY(ready.size() == 1 || !errors.isEmpty(), 60000);
    ASSERT_TRUE(errors.isEmpty()) << errors[0][1].toString().toStdString();
    ASSERT_EVENTUALLY(!handler.hasIncomingJob(), 10000);
    ASSERT_EQ(IntakeTest::sql(QStringLiteral("SELECT Name FROM NewJobs ORDER BY ID DESC LIMIT 1")),
              QString::fromLatin1(title));
    stored = IntakeTest::sql(QStringLiteral("SELECT d.JobData FROM NewJobs n JOIN JobData d ON d.ID = n.JobDataID "
                                            "ORDER BY n.ID DESC LIMIT 1"))
                 .toUtf8();
}
