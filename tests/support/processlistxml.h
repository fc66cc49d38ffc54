#pragma once

#include <QString>

// The process list of a job with one engrave process (raster speed 100) and
// one vector process (vector speed 50), each over the <processPage> elements
// given, as a stored job's process settings hold them.
inline QString engraveAndCutProcesses(const QString &engravedPages, const QString &cutPages)
{
    return QStringLiteral("<list><process processName=\"E\" processType=\"1\" passes=\"1\" rasterSpeed=\"100\">"
                          "<objects>%1</objects></process>"
                          "<process processName=\"V\" processType=\"2\" passes=\"1\" vectorSpeed=\"50\">"
                          "<objects>%2</objects></process></list>")
        .arg(engravedPages, cutPages);
}
