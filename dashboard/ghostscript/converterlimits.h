#pragma once

#include <QString>
#include <QtGlobal>

// What the PostScript converter and the intake that runs it agree on: how
// large a converted drawing may get, and the exit status that says it got
// larger.
namespace ConverterLimits {

// Exit status of the converter when the drawing is over the limit (nothing
// is written to standard output then).
constexpr int kTooLargeExitCode = 3;

constexpr qint64 kDefaultOutputLimitBytes = 64ll * 1024 * 1024;

// The limit in bytes of the SVG (and of the PDF made on the way):
// TALVEX_CONVERTER_OUTPUT_LIMIT when set to a positive byte count.
inline qint64 outputLimitBytes()
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable("TALVEX_CONVERTER_OUTPUT_LIMIT").toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultOutputLimitBytes;
}

} // namespace ConverterLimits
