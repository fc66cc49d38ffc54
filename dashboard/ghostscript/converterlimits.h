#pragma once

#include <QString>
#include <QtGlobal>

// What the PostScript converter and the intake that runs it agree on: how
// large a converted drawing may get, how long a run may take, and the exit
// statuses that tell the intake why a run gave nothing.
namespace ConverterLimits {

// Exit status of the converter when the drawing is over the limit (nothing
// is written to standard output then).
constexpr int kTooLargeExitCode = 3;

// Exit status of the converter when the run was ended at its time limit.
constexpr int kTimeLimitExitCode = 4;
// Exit status of the converter when the input is not PostScript (nor PDF)
// and nothing could be drawn from it.
constexpr int kNotPostScriptExitCode = 5;
// Exit status of the converter when a step could not write its files for
// want of room (the disk, or the size a file may grow to, is full): not the
// job's fault, so the job is kept and converted again later.
constexpr int kNoRoomExitCode = 6;
// Exit status of the converter when the document stops before the end its
// structure comments announce (cut off on its way): the SVG of the pages it
// holds is written.
constexpr int kCutOffExitCode = 7;
// Exit status of the converter when the document asks the printer for more
// copies of a page than a job is taken with (nothing is written then).
constexpr int kTooManyCopiesExitCode = 8;
// Exit status of the converter when drawing a page would take more memory
// than the drawing step may take or has (nothing is written then).
constexpr int kTooLargeForMemoryExitCode = 9;

// The most copies of a page a document may ask of the printer itself: the
// intake's limit of copies, that of the print scheduler too.
constexpr int kMostCopies = 9999;

constexpr int kDefaultTimeLimitSeconds = 120;
constexpr int kMaxTimeLimitSeconds = 3600;

constexpr qint64 kDefaultOutputLimitBytes = 64ll * 1024 * 1024;

// The limit in bytes of the SVG (and of the PDF made on the way):
// TALVEX_CONVERTER_OUTPUT_LIMIT when set to a positive byte count.
inline qint64 outputLimitBytes()
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable("TALVEX_CONVERTER_OUTPUT_LIMIT").toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultOutputLimitBytes;
}

// The memory the drawing step may take, in bytes: it holds a page in memory
// until the page is done, and a page of a few hundred kilobytes of PDF can
// ask it for gigabytes. A picture of 20,000 by 20,000 dots takes a quarter
// of this. TALVEX_CONVERTER_DRAWING_MEMORY when set to a positive byte count.
constexpr qint64 kDefaultDrawingMemoryBytes = 2048ll * 1024 * 1024;

inline qint64 drawingMemoryLimitBytes()
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable("TALVEX_CONVERTER_DRAWING_MEMORY").toLongLong(&ok);
    return ok && value > 0 ? value : kDefaultDrawingMemoryBytes;
}

// The time limit of a whole run in seconds: TALVEX_CONVERTER_TIME_LIMIT
// when set to a positive number of seconds up to an hour.
inline int timeLimitSeconds()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("TALVEX_CONVERTER_TIME_LIMIT", &ok);
    return ok && value > 0 && value <= kMaxTimeLimitSeconds ? value : kDefaultTimeLimitSeconds;
}

} // namespace ConverterLimits
