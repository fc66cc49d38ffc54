#pragma once

// Where a test keeps what a person should look at (screenshots): the build
// folder's test-artifacts/<area>, made when missing. A test run in parts
// names each part's folder apart (TALVEX_ARTEFACT_SUFFIX).
#include <QDir>
#include <QString>

inline QString testArtefactDir(const QString &area)
{
    const QString dir = qEnvironmentVariable("TALVEX_BINARY_DIR") + QStringLiteral("/test-artifacts/") + area
                        + qEnvironmentVariable("TALVEX_ARTEFACT_SUFFIX");
    QDir().mkpath(dir);
    return dir;
}
