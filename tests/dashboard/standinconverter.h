#pragma once

#include "dashboard/gsmanager.h"
#include "dashboard/newjobhandler.h"

#include <QFile>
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
