#pragma once

#include "dashboard/gsmanager.h"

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
