#pragma once

// A program in the job manager's place for the dashboard's application
// object of the test: it notes each end request (SIGTERM) in the file
// "termed" beside it and ends once the file "quit" appears there. For a test
// program that runs DashboardAppTest::run.
#include "tests/dashboard/dashboardapptestsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

class StandIn
{
public:
    StandIn()
    {
        m_script = m_dir.filePath(QStringLiteral("jobmanager.sh"));
        QFile file(m_script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n"
                       "dir=$(dirname \"$0\")\n"
                       "trap 'echo >> \"$dir/termed\"' TERM\n"
                       "while [ ! -e \"$dir/quit\" ]; do sleep 0.05; done\n");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QmlWindowApplication::setJobManagerProgram(m_script);
    }
    ~StandIn()
    {
        quit();
        QmlWindowApplication::setJobManagerProgram(QString());
        DashboardAppTest::app().closeJobManager();
    }
    bool termed() const { return QFileInfo::exists(m_dir.filePath(QStringLiteral("termed"))); }
    void quit()
    {
        QFile file(m_dir.filePath(QStringLiteral("quit")));
        file.open(QIODevice::WriteOnly);
    }
    // Running programs of this script (its process is the shell).
    bool running() const
    {
        QProcess pgrep;
        pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-f"), m_script});
        pgrep.waitForFinished(10000);
        return !pgrep.readAllStandardOutput().trimmed().isEmpty();
    }

private:
    QTemporaryDir m_dir;
    QString m_script;
};
