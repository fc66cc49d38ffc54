// The dashboard's PostScript converter. It takes the command line of a
// Ghostscript console run that writes SVG to standard output
//   -q -dQUIET -dNOPAUSE -dBATCH -dNOCACHE -dSAFER -r1200 -sDEVICE=svg
//   -sOutputFile=- -sstdout=nul [-dDoNumCopies [-dNumCopies=<n>]] -f <file>
// (with -dDoNumCopies, the copies the document asks of the printer are
// pages of the SVG; -dNumCopies gives the printer's copies before the
// document asks for any)
// and produces that SVG with the system's Ghostscript (PostScript to PDF, in
// SAFER mode, on the page size the document asks for) and poppler's cairo
// back end (PDF to one SVG document with a page per page, drawn on a sheet
// that holds the largest page; poppler's pdfinfo gives each page's own size,
// where the SVG has the first one's). Text keeps its
// fonts on the way, so each glyph's outline is written once and used where
// the glyph stands (a page of text stays small), unless the document has
// stroked fonts or Type 3 glyphs that the drawing step cannot draw as one
// outline in the text's colour: its text is drawn as shapes then; every other use, of images
// and paths, is written out in place; a picture's transparency, which the
// renderer writes as a mask beside it, is put into the picture, and what
// the suite cannot read as drawn (patterns, masks of shapes) is drawn as
// pictures by librsvg (a page with a one-bit picture the SVG cannot place
// by Ghostscript, whole). Both run as child processes with argument vectors; the
// whole run is bounded in time, the files it makes in size and the drawing
// step in memory. Exit status 0
// with the SVG on standard output, otherwise a non-zero status (3: the
// drawing is too large, 4: the run was ended at its time limit, 5: the input
// is not PostScript, 6: a step found no room for its files), a reason on standard error and nothing on standard
// output (or, when the job failed after it had drawn something, the SVG of
// what it drew; 7 with the SVG of its pages: the document stops before the
// end its structure comments announce, cut off on its way). Asked to stop (SIGTERM, SIGINT, SIGHUP) it ends the
// running child and removes its work folder; the children end with it
// however it ends.
#include "dashboard/ghostscript/boundstep.h"
#include "dashboard/ghostscript/converterlimits.h"
#include "dashboard/ghostscript/documentparts.h"
#include "dashboard/ghostscript/pdftypethreeglyphs.h"
#include "dashboard/ghostscript/pdfpagesizes.h"
#include "dashboard/ghostscript/svgimagemasks.h"
#include "dashboard/ghostscript/svgpagepictures.h"
#include "dashboard/ghostscript/svgpartpictures.h"
#include "dashboard/ghostscript/postscriptdocumentend.h"
#include "dashboard/ghostscript/postscriptmedia.h"
#include "dashboard/ghostscript/postscriptstrokedfonts.h"
#include "dashboard/ghostscript/stepmessages.h"
#include "dashboard/ghostscript/svgpageclip.h"
#include "dashboard/ghostscript/svguseresolver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace {

// Set when the converter is asked to stop (the intake cancels a job or ends):
// the running step is ended and the work folder removed on the way out.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

void stopOnRequest()
{
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

// The dashboard names itself, and the thread that starts the converter, when
// it starts it: the converter is then asked to stop when that thread ends,
// the dashboard's end included however that comes. The binding is made here
// rather than in the start, which then has nothing to wait for: a dashboard
// killed while it starts a converter leaves no half-started copy of itself
// behind. False when the dashboard or that thread is already gone: a thread
// that ended before the binding was made would leave it to another thread of
// the dashboard, and the converter would run on with nobody to read it.
bool stopWithStarter()
{
    const QByteArray starter = qgetenv("TALVEX_CONVERTER_STARTER");
    if (starter.isEmpty())
        return true;
    const QByteArray thread = qgetenv("TALVEX_CONVERTER_STARTER_THREAD");
    qunsetenv("TALVEX_CONVERTER_STARTER");
    qunsetenv("TALVEX_CONVERTER_STARTER_THREAD");
    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    ::sigprocmask(SIG_UNBLOCK, &mask, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != pid_t(starter.toLongLong()))
        return false;
    // Bound first, looked at then: a thread that ends after the binding
    // asks the converter to stop; one still there has not ended. (Without
    // the process file system nothing can be looked at: the binding holds.)
    if (thread.isEmpty() || !QFileInfo::exists(QStringLiteral("/proc/self/task")))
        return true;
    return QFileInfo::exists(QStringLiteral("/proc/%1/task/%2")
                                 .arg(QString::fromLatin1(starter), QString::fromLatin1(thread)));
}

struct Request {
    QString input;
    // "-dDoNumCopies": every page in as many copies as the document asks of
    // the printer (its NumCopies, or #copies), each copy a page of its own.
    bool documentCopies = false;
    // "-dNumCopies=<n>": the printer's copies until the document sets its
    // own (a job whose copies were left to the printer).
    int printerCopies = 1;
};

int fail(const QString &reason, int code = 1)
{
    std::fprintf(stderr, "converter: %s\n", qPrintable(reason));
    return code;
}

// Accepts the options a Ghostscript console run to SVG is given; anything
// that would change what is produced or where it goes is refused.
std::optional<Request> parse(const QStringList &args, QString &error)
{
    Request request;
    bool svg = false, toStdout = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("-f")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("-f needs a file");
                return std::nullopt;
            }
            request.input = args[++i];
        } else if (a == QLatin1String("-sDEVICE=svg")) {
            svg = true;
        } else if (a == QLatin1String("-sOutputFile=-")) {
            toStdout = true;
        } else if (a == QLatin1String("-dDoNumCopies")) {
            request.documentCopies = true;
        } else if (a.startsWith(QLatin1String("-dNumCopies="))) {
            bool ok = false;
            const int copies = a.mid(12).toInt(&ok);
            if (!ok || copies < 1 || copies > ConverterLimits::kMostCopies) {
                error = QStringLiteral("bad copies %1").arg(a);
                return std::nullopt;
            }
            request.printerCopies = copies;
        } else if (a.startsWith(QLatin1String("-r"))) {
            bool ok = false;
            const int dpi = a.mid(2).toInt(&ok);
            if (!ok || dpi < 1 || dpi > 10000) {
                error = QStringLiteral("bad resolution %1").arg(a);
                return std::nullopt;
            }
        } else if (a == QLatin1String("-q") || a == QLatin1String("-dQUIET") || a == QLatin1String("-dNOPAUSE")
                   || a == QLatin1String("-dBATCH") || a == QLatin1String("-dNOCACHE")
                   || a == QLatin1String("-dSAFER") || a == QLatin1String("-sstdout=nul")) {
            // SAFER holds whether asked for or not; the others are the
            // converter's way of working anyway.
        } else if (!a.startsWith(QLatin1Char('-')) && request.input.isEmpty()) {
            request.input = a;
        } else {
            error = QStringLiteral("unsupported option %1").arg(a);
            return std::nullopt;
        }
    }
    if (!svg || !toStdout) {
        error = QStringLiteral("only -sDEVICE=svg with -sOutputFile=- is supported");
        return std::nullopt;
    }
    if (request.input.isEmpty()) {
        error = QStringLiteral("no input file");
        return std::nullopt;
    }
    return request;
}

enum class Step { Done, Failed, Stopped, TimedOut, TooLarge, TooLargeForMemory };

// How often a running step's output file is measured.
constexpr int kSizeCheckMilliseconds = 100;

// Runs one program with an argument vector: Stopped with a reason when it
// cannot start, crashes or the converter is asked to stop, TimedOut when it is ended at the deadline, TooLarge when the file it
// writes grows over the limit, TooLargeForMemory when the memory it takes
// grows over `memoryLimit` (when not 0; it is ended then), Failed when it
// ends with an error.
Step runStep(const QString &program, const QStringList &args, const QDeadlineTimer &deadline,
             const std::function<qint64()> &outputSize, QString &error, StepMessages *said = nullptr,
             qint64 memoryLimit = 0)
{
    // Ghostscript on a job that loops would otherwise run on for ever once
    // the converter is gone.
    BoundStep p(SIGKILL);
    // What the step says is taken as it comes and kept within a bound: a
    // document can make Ghostscript write without end.
    StepMessages messages(said ? said->mark() : QByteArray());
    if (!p.start(program, args, false)) {
        error = QStringLiteral("%1 could not be started: %2").arg(program, p.errorString());
        return Step::Stopped;
    }
    const qint64 limit = ConverterLimits::outputLimitBytes();
    const QString name = QFileInfo(program).fileName();
    for (;;) {
        if (stopRequested) {
            p.kill();
            p.waitForFinished(5000);
            error = QStringLiteral("stopped on request (%1 was ended)").arg(name);
            return Step::Stopped;
        }
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            p.kill();
            p.waitForFinished(5000);
            error = QStringLiteral("%1 exceeded the time limit and was ended").arg(name);
            return Step::TimedOut;
        }
        // Back when the step says something or ends, or at the next check.
        p.waitForOutput(int(left < 0 ? kSizeCheckMilliseconds : qMin<qint64>(left, kSizeCheckMilliseconds)));
        messages.take(p.takeError());
        const bool finished = !p.running();
        if (outputSize() > limit) {
            p.kill();
            p.waitForFinished(5000);
            error = QStringLiteral("the drawing is larger than the limit of %1 bytes (%2 was ended)").arg(limit).arg(name);
            return Step::TooLarge;
        }
        if (const qint64 used = memoryLimit > 0 && !finished ? p.memoryInUse() : 0; used > memoryLimit) {
            p.kill();
            p.waitForFinished(5000);
            error = QStringLiteral("the drawing is too large for the memory of the drawing step (%1 took %2 MB, more "
                                   "than its %3 MB, and was ended)")
                        .arg(name)
                        .arg(used / (1024 * 1024))
                        .arg(memoryLimit / (1024 * 1024));
            return Step::TooLargeForMemory;
        }
        if (finished)
            break;
    }
    p.waitForFinished(0);
    messages.take(p.takeError());
    if (p.crashed() || p.exitCode() != 0) {
        const QByteArray err = messages.first().left(4000);
        error = QStringLiteral("%1 failed (%2): %3")
                    .arg(QFileInfo(program).fileName())
                    .arg(p.exitCode())
                    .arg(QString::fromLocal8Bit(err).trimmed());
        return p.crashed() ? Step::Stopped : Step::Failed;
    }
    if (said)
        *said = messages;
    return Step::Done;
}

// The size of every page of the PDF as pdftocairo draws it, from pdfinfo;
// empty (every page then takes the first one's) when it cannot tell.
QVector<QSizeF> pageSizesOf(const QString &pdfinfo, const QString &pdf, const QDeadlineTimer &deadline, QString &error)
{
    BoundStep p(SIGKILL);
    // The last page asked for is clamped to the document's page count.
    if (!p.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2000000000"), pdf},
                 true)) {
        error = QStringLiteral("pdfinfo could not be started: %1").arg(p.errorString());
        return {};
    }
    // A few lines a page; more than this is not pdfinfo's list of pages.
    constexpr qint64 kMostOutput = 64 * 1024 * 1024;
    QByteArray out;
    QByteArray said;
    while (!p.waitForFinished(kSizeCheckMilliseconds)) {
        out += p.takeOutput();
        said += p.takeError().left(4000 - said.size());
        if (stopRequested || deadline.hasExpired() || out.size() > kMostOutput) {
            p.kill();
            p.waitForFinished(5000);
            error = QStringLiteral("pdfinfo was ended");
            return {};
        }
    }
    out += p.takeOutput();
    said += p.takeError().left(4000 - said.size());
    if (p.crashed() || p.exitCode() != 0) {
        error = QStringLiteral("pdfinfo failed (%1): %2").arg(p.exitCode()).arg(QString::fromLocal8Bit(said).trimmed());
        return {};
    }
    const QVector<QSizeF> sizes = PdfPageSizes::parse(out);
    if (sizes.isEmpty())
        error = QStringLiteral("pdfinfo listed no page sizes");
    return sizes;
}

// Bytes in the files of a folder (not below it).
qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        total += f.size();
    return total;
}

// Ghostscript's PDF writer keeps what it writes in scratch files until the
// document ends, and then copies them into the PDF: up to some twice the
// PDF's size, on top of the PDF while it is copied. The limit is the
// drawing's, so only the PDF counts against it; the scratch files are held
// within this many times the limit, which no job under the limit reaches.
constexpr qint64 kScratchPerDrawing = 4;

// What the PDF step has made, measured against the drawing's limit: the
// PDF, or the scratch files when they are beyond their own bound.
qint64 madeOfPdfStep(const QString &pdf, const QString &scratch)
{
    return qMax(QFileInfo(pdf).size(), folderSize(scratch) / kScratchPerDrawing);
}

// Less free room than this on the work folder's disk counts as a full disk.
constexpr quint64 kFullDiskBytes = 1024 * 1024;

// Whether a file in the work folder reached the size a file may grow to: the
// step's next write to it failed with EFBIG (or SIGXFSZ ended the step), so
// the file is cut short even when the step did not tell.
bool fileAtSizeLimit(const QString &folder)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return false;
    for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (quint64(f.size()) >= quint64(limit.rlim_cur))
            return true;
    }
    return false;
}

// Whether the disk under the folder is full (a step failed with ENOSPC).
bool diskFull(const QString &folder)
{
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(folder).constData(), &disk) == 0
        && quint64(disk.f_bavail) * quint64(disk.f_frsize) < kFullDiskBytes;
}

// Whether a step found no room for its files. pdftocairo ends with success
// when its writes fail on a full disk (it only says so on its error output,
// and leaves the SVG cut short), so a full disk counts whatever the step
// reported.
bool outOfRoom(Step step, const QString &folder, const QString &scratch)
{
    if (stopRequested || step == Step::TimedOut || step == Step::TooLarge || step == Step::TooLargeForMemory)
        return false;
    return fileAtSizeLimit(folder) || fileAtSizeLimit(scratch) || diskFull(folder);
}

// Whether an SVG file ends as a whole one does: its root element closed,
// white space after it at most.
bool endsWhole(const QByteArray &svg)
{
    int end = svg.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(svg.at(end - 1))))
        --end;
    return QByteArray::fromRawData(svg.constData(), end).endsWith("</svg>");
}

int failForWantOfRoom(const QString &error)
{
    const QString reason = QStringLiteral("no room to write the converted job");
    return fail(error.isEmpty() ? reason : QStringLiteral("%1 (%2)").arg(reason, error), ConverterLimits::kNoRoomExitCode);
}

// Whether Ghostscript, reading a PDF among the documents on its own, says
// that a picture of it could not be read whole (its data cut short or
// damaged: the picture is drawn in part or left out). A run of the converter
// says nothing of it: Ghostscript tells of such errors only where it is not
// asked to be quiet. Unknown (false) when the reading does not end in time.
bool picturesOfAPdfDamaged(const QString &gs, const QStringList &documents, const QDeadlineTimer &deadline)
{
    for (const QString &document : documents) {
        QFile file(document);
        if (!file.open(QIODevice::ReadOnly) || !file.read(1024).contains("%PDF-"))
            continue;
        StepMessages said(QByteArrayLiteral("recoverable image error"));
        QString error;
        const Step read = runStep(gs,
                                  {QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"), QStringLiteral("-dSAFER"),
                                   QStringLiteral("-sDEVICE=nullpage"), QStringLiteral("-sstdout=%stderr"),
                                   QStringLiteral("-f"), document},
                                  deadline, [] { return qint64(0); }, error, &said);
        if (read == Step::Done && said.sawMark())
            return true;
    }
    return false;
}

// Whether a file starts as PostScript or PDF does: "%!" or "%PDF" (or an
// EPS file's binary header), after white space, end-of-job bytes and a
// printer-language header ("\x1b%-12345X" and "@PJL" lines).
bool startsAsPostScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(8192);
    if (head.startsWith("\xC5\xD0\xD3\xC6"))
        return true;
    int i = 0;
    for (;;) {
        while (i < head.size() && (std::isspace(static_cast<unsigned char>(head[i])) || head[i] == '\x04'))
            ++i;
        const QByteArray rest = head.mid(i, 16);
        if (rest.startsWith("\x1b%-12345X")) {
            i += 9;
        } else if (rest.startsWith("@PJL")) {
            const int end = head.indexOf('\n', i);
            if (end < 0)
                return false;
            i = end + 1;
        } else {
            return rest.startsWith("%!") || rest.startsWith("%PDF");
        }
    }
}

// The number Ghostscript printed after the mark, the last time it did; -1
// when it did not (or that part of what it said was not kept).
// Whether Ghostscript said it opens no page of the PDF for want of its
// password.
bool lockedByPassword(const StepMessages &said)
{
    return said.last().contains("requires a password");
}

int numberAfterMark(const QByteArray &said, const QByteArray &mark)
{
    const int at = said.lastIndexOf("\n" + mark);
    if (at < 0)
        return -1;
    const int from = at + 1 + mark.size();
    const int end = said.indexOf('\n', from);
    bool ok = false;
    const int number = said.mid(from, end < 0 ? -1 : end - from).trimmed().toInt(&ok);
    return ok && number >= 0 ? number : -1;
}

// Why the job's last document was cut off on its way (empty when it ends
// whole, or its comments do not tell): Ghostscript draws a PostScript
// document that simply stops after a page as it draws a whole shorter one,
// so its structure comments are held against the pages it showed.
QString cutOffReason(const QString &lastDocument, int pagesShown, int pagesBeforeIt)
{
    if (pagesShown < 0 || pagesBeforeIt < 0)
        return QString();
    QFile file(lastDocument);
    if (!file.open(QIODevice::ReadOnly) || file.read(1024).contains("%PDF-"))
        return QString();
    file.close();
    PostScriptDocumentEnd::Reading reading;
    if (!PostScriptDocumentEnd::read(lastDocument, reading))
        return QString();
    return PostScriptDocumentEnd::cutOff(reading, pagesShown - pagesBeforeIt);
}

// The drawing step draws every page on a sheet of the first page's size
// unless it is given one: what a later, larger page draws wholly outside the
// first page's rectangle (past its width, below its height) would be left
// out. The sheet that holds every page, when one is larger than the first
// (empty otherwise): each page still stands at its top left corner, at its
// own size. The sheet is square: the drawing step turns a sheet to the
// first page's orientation, so a sheet of the widest page's width and the
// tallest page's height would be turned for a landscape first page, and a
// tall later page would lose what it draws below the turned sheet's height.
QStringList sheetForEveryPage(const QVector<QSizeF> &pageSizes)
{
    if (pageSizes.size() < 2)
        return {};
    qreal width = 0, height = 0;
    for (const QSizeF &size : pageSizes) {
        width = qMax(width, size.width());
        height = qMax(height, size.height());
    }
    if (width <= pageSizes.first().width() && height <= pageSizes.first().height())
        return {};
    const QString side = QString::number(qCeil(qMax(width, height)));
    return {QStringLiteral("-paperw"), side, QStringLiteral("-paperh"), side, QStringLiteral("-nocenter"),
            QStringLiteral("-noshrink")};
}

// The drawing drawn on such a sheet has the sheet's size: its root's width,
// height and view box are set to the first page's, as without the sheet.
// False when the root's start tag does not hold all three.
bool sizeRootAsPage(QByteArray &svg, const QSizeF &first)
{
    const int begin = svg.indexOf("<svg");
    const int end = begin < 0 ? -1 : SvgPageClip::tagEnd(svg, begin + 4);
    if (end < 0)
        return false;
    QString tag = QString::fromUtf8(svg.mid(begin, end - begin));
    const QString width = QString::number(first.width(), 'g', 10);
    const QString height = QString::number(first.height(), 'g', 10);
    const QPair<QString, QString> values[] = {{QStringLiteral("width"), width + QStringLiteral("pt")},
                                             {QStringLiteral("height"), height + QStringLiteral("pt")},
                                             {QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width, height)}};
    for (const auto &value : values) {
        const QRegularExpression attribute(QStringLiteral("(\\s%1\\s*=\\s*\")[^\"]*\"").arg(value.first));
        if (!attribute.match(tag).hasMatch())
            return false;
        tag.replace(attribute, QStringLiteral("\\1") + value.second + QLatin1Char('"'));
    }
    svg.replace(begin, end - begin, tag.toUtf8());
    return true;
}

// The resolution of a page drawn as a picture, lowered for a page too
// large for that many pixels.
constexpr int kPagePictureDpi = 600;
constexpr qreal kMostPagePicturePixels = 64.0 * 1024 * 1024;

// Page `page` (from 0) of the PDF drawn by Ghostscript as a grey picture,
// at its size in the units of the drawing's view box.
std::optional<SvgPagePictures::Picture> pagePicture(const QString &gs, const QString &pdf, int page,
                                                    const QVector<QSizeF> &pageSizes, const QByteArray &svg,
                                                    const QString &folder, const QDeadlineTimer &deadline,
                                                    Step &step, QString &error)
{
    step = Step::Failed;
    const int begin = svg.indexOf("<svg");
    const int end = begin < 0 ? -1 : SvgPageClip::tagEnd(svg, begin + 4);
    static const QRegularExpression viewBoxAttribute(QStringLiteral("\\sviewBox\\s*=\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch m
        = end < 0 ? QRegularExpressionMatch() : viewBoxAttribute.match(QString::fromUtf8(svg.mid(begin, end - begin)));
    const QRectF box = m.hasMatch() ? SvgPageClip::viewBox(m.captured(1).toUtf8()) : QRectF();
    if (box.isNull()) {
        error = QStringLiteral("the drawing has no view box");
        return std::nullopt;
    }
    SvgPagePictures::Picture picture;
    QSizeF points = box.size();
    picture.size = box.size();
    if (page < pageSizes.size() && !pageSizes.first().isEmpty()) {
        points = pageSizes[page];
        picture.size = QSizeF(points.width() * box.width() / pageSizes.first().width(),
                              points.height() * box.height() / pageSizes.first().height());
    }
    int dpi = kPagePictureDpi;
    const qreal pixels = points.width() * points.height() / (72.0 * 72.0) * dpi * dpi;
    if (pixels > kMostPagePicturePixels)
        dpi = qMax(1, int(dpi * qSqrt(kMostPagePicturePixels / pixels)));
    const QString png = QDir(folder).filePath(QStringLiteral("page.png"));
    QFile::remove(png);
    const QStringList args{QStringLiteral("-q"),
                           QStringLiteral("-dNOPAUSE"),
                           QStringLiteral("-dBATCH"),
                           QStringLiteral("-dSAFER"),
                           QStringLiteral("-sDEVICE=pnggray"),
                           QStringLiteral("-dUseCropBox"),
                           QStringLiteral("-r%1").arg(dpi),
                           QStringLiteral("-dFirstPage=%1").arg(page + 1),
                           QStringLiteral("-dLastPage=%1").arg(page + 1),
                           QStringLiteral("-sstdout=%stderr"),
                           QStringLiteral("-sOutputFile=") + png,
                           QStringLiteral("-f"),
                           pdf};
    step = runStep(gs, args, deadline, [&png] { return QFileInfo(png).size(); }, error);
    if (step != Step::Done)
        return std::nullopt;
    QFile file(png);
    if (!file.open(QIODevice::ReadOnly) || (picture.png = file.readAll()).isEmpty()) {
        error = QStringLiteral("no picture was made");
        return std::nullopt;
    }
    return picture;
}

// Whether the PDF's first page shows nothing but white: what a document
// that showed no page drew was painted over (an EPS file that the queue's
// filters put before their page setup, which clears the page). False when
// that cannot be told in time.
bool showsNothing(const QString &gs, const QString &pdf, const QDeadlineTimer &deadline)
{
    const QString pgm = QFileInfo(pdf).absolutePath() + QStringLiteral("/shown.pgm");
    QString error;
    // Ghostscript draws every mark at least a dot wide, however thin.
    const Step drawn = runStep(gs,
                               {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                                QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=pgmraw"), QStringLiteral("-r36"),
                                QStringLiteral("-dFirstPage=1"), QStringLiteral("-dLastPage=1"),
                                QStringLiteral("-sstdout=%stderr"), QStringLiteral("-sOutputFile=") + pgm,
                                QStringLiteral("-f"), pdf},
                               deadline, [&pgm] { return QFileInfo(pgm).size(); }, error);
    QFile file(pgm);
    if (drawn != Step::Done || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // "P5", width, height, the largest value, one white space, the dots.
    int at = 0, fields = 0;
    while (fields < 4 && at < bytes.size()) {
        while (at < bytes.size() && (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            else
                ++at;
        }
        while (at < bytes.size() && !std::isspace(static_cast<unsigned char>(bytes[at])))
            ++at;
        ++fields;
    }
    if (fields < 4 || !bytes.startsWith("P5") || at + 1 >= bytes.size())
        return false;
    for (int i = at + 1; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != 255)
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    stopOnRequest();
    if (!stopWithStarter())
        return fail(QStringLiteral("the dashboard that started the converter has ended, or given it up"));
    QCoreApplication app(argc, argv);
    QString error;
    const auto request = parse(app.arguments().mid(1), error);
    if (!request)
        return fail(error, 2);
    if (!QFileInfo(request->input).isFile())
        return fail(QStringLiteral("no such file: %1").arg(request->input));

    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    const QString pdftocairo = QStandardPaths::findExecutable(QStringLiteral("pdftocairo"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (gs.isEmpty() || pdftocairo.isEmpty() || pdfinfo.isEmpty())
        return fail(QStringLiteral("gs, pdftocairo and pdfinfo must be installed"));

    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("no temporary folder: %1").arg(work.errorString()));
    const QString pdf = work.filePath(QStringLiteral("job.pdf"));
    const QString svg = work.filePath(QStringLiteral("job.svg"));
    const QString scratch = work.filePath(QStringLiteral("scratch"));
    if (!QDir().mkpath(scratch))
        return fail(QStringLiteral("no folder for scratch files in %1").arg(work.path()));
    const QDeadlineTimer deadline(qint64(ConverterLimits::timeLimitSeconds()) * 1000);

    // The input is read only as the file named here; "-f" keeps a name that
    // starts with a hyphen from being taken as an option.
    QStringList gsArgs{QStringLiteral("-q"),
                       QStringLiteral("-dNOPAUSE"),
                       QStringLiteral("-dBATCH"),
                       QStringLiteral("-dSAFER"),
                       QStringLiteral("-sDEVICE=pdfwrite"),
                       // Pages stay as the document turns them: with its
                       // text kept, the PDF writer would otherwise turn a
                       // page to make its text upright.
                       QStringLiteral("-dAutoRotatePages=/None"),
                       // A PDF page is the part of its media its crop box
                       // shows: its page in the PDF made here. (Kept as a
                       // crop box, one that reaches past its media box on one
                       // side is cut to the media box wrongly on the other.)
                       QStringLiteral("-dUseCropBox"),
                       QStringLiteral("-sstdout=%stderr"),
                       QStringLiteral("-sOutputFile=") + pdf};
    // Copies a document asks of the printer itself are pages of the job, as
    // the printer would print them: each page so often in turn. A page asked
    // for in more copies than a job is taken with ends the run as it is shown,
    // before any of its copies is made (there may be millions). The check is
    // made as each page ends; a document that sets an end of page of its own
    // has it run first and the check after it, so that the copies it asks
    // for there (or while it replaces the check) are held to the same limit.
    const QByteArray tooManyCopiesMark = "converter-copies-asked: ";
    QStringList copiesCheck;
    if (request->documentCopies) {
        gsArgs << QStringLiteral("-dDoNumCopies");
        // Copies left to the printer hold from the start, for what a
        // document draws before the setup that asks for them too.
        if (request->printerCopies > 1)
            gsArgs << QStringLiteral("-dNumCopies=%1").arg(request->printerCopies);
        // The check takes the reason the page ends for and ends the run when
        // the page is asked for in too many copies.
        const QString check = QStringLiteral(
            "/talvex$copiescheck { 2 ne { currentpagedevice /NumCopies 2 copy known { get } { pop pop null } ifelse "
            "dup null eq { pop /#copies where { /#copies get } { 1 } ifelse } if dup type /integertype eq { dup %1 "
            "gt { (\\n%2) print 20 string cvs print (\\n) print flush systemdict /quit get exec } if } if pop } if "
            "} bind def "
            // The document's own end of page (count reason proc -> bool), then the check.
            "/talvex$endpage { 1 index 4 1 roll exec exch //talvex$copiescheck exec } bind def "
            "<< /EndPage { exch pop dup //talvex$copiescheck exec 2 ne } bind >> setpagedevice "
            "userdict /setpagedevice { dup type /dicttype eq { dup /EndPage known { dup /EndPage get dup xcheck { "
            "[ exch /talvex$endpage cvx ] cvx exch dup length 1 add dict copy dup /EndPage 4 -1 roll put } { pop } "
            "ifelse } if } if systemdict /setpagedevice get exec } bind put")
                                  .arg(ConverterLimits::kMostCopies)
                                  .arg(QString::fromLatin1(tooManyCopiesMark));
        copiesCheck << QStringLiteral("-c") << check;
    }
    // The page the document asks for in its header, not the system's
    // default paper; a page size the document sets itself still wins.
    bool boxPastOrigin = false;
    if (const auto page = PostScriptMedia::requestedPageSize(request->input, &boxPastOrigin)) {
        gsArgs << QStringLiteral("-dDEVICEWIDTHPOINTS=%1").arg(page->width())
               << QStringLiteral("-dDEVICEHEIGHTPOINTS=%1").arg(page->height());
    } else if (boxPastOrigin) {
        // An EPS drawing that reaches below or left of the origin would be
        // cut off at the page's edge: it is drawn on a page of its bounding
        // box, moved with it (Ghostscript does so for EPS files alone).
        gsArgs << QStringLiteral("-dEPSCrop");
    }
    // Text in stroked fonts would be stroked with the widths of other runs
    // of text: such a document's text is drawn as shapes from the start.
    const QString asShapes = QStringLiteral("-dNoOutputFonts");
    if (PostScriptStrokedFonts::found(request->input)) {
        std::fprintf(stderr, "converter: the text is drawn as shapes (the document has a stroked font)\n");
        gsArgs << asShapes;
    }
    // A job of several documents (files printed raw) is run as the files of
    // its documents, one after the other.
    const QStringList documents = DocumentParts::files(QFileInfo(request->input).absoluteFilePath(), work.path(), error);
    if (documents.isEmpty())
        return outOfRoom(Step::Failed, work.path(), scratch) ? failForWantOfRoom(error) : fail(error);
    if (documents.size() > 1)
        std::fprintf(stderr, "converter: the job holds %d documents\n", int(documents.size()));
    // Before the last document: how many pages those before it showed, so
    // that the last one's own are known.
    const QByteArray pagesBeforeLastMark = "converter-pages-before-last: ";
    gsArgs << copiesCheck;
    // Printed through the queue's filters, a document that names its own
    // medium is asked onto the queue's paper first: that paper, where it
    // would not hold the medium, is the medium, so that nothing of the
    // drawing is cut off at the paper's edges. A size the document sets
    // itself after that still holds.
    if (const auto medium = PostScriptMedia::documentMediumUnderQueuePaper(request->input)) {
        const QString w = QString::number(medium->width()), h = QString::number(medium->height());
        gsArgs << QStringLiteral("-c")
               << QStringLiteral(
                      "/talvex$mediumsetpagedevice /setpagedevice load def /talvex$paperasked false def "
                      "userdict /setpagedevice { dup type /dicttype eq talvex$paperasked not and { "
                      "dup /PageSize known { userdict /talvex$paperasked true put "
                      "dup /PageSize get dup length 2 eq { aload pop %2 %3 sub lt exch %1 %3 "
                      "sub lt or } { pop false } ifelse { dup length 1 add dict copy dup /PageSize [%1 %2] put } if "
                      "} if } if talvex$mediumsetpagedevice } bind put")
                      .arg(w, h, QString::number(1.5));
    }
    for (int i = 0; i < documents.size(); ++i) {
        if (i > 0 && i == documents.size() - 1)
            gsArgs << QStringLiteral("-c")
                   << QStringLiteral("(\\n%1) print currentpagedevice /PageCount get == flush")
                          .arg(QString::fromLatin1(pagesBeforeLastMark));
        gsArgs << QStringLiteral("-f") << documents[i];
    }
    // Once the document has run: how many pages it showed. The PDF writer
    // makes a blank page of a document that showed none.
    const QByteArray shownPagesMark = "converter-shown-pages: ";
    gsArgs << QStringLiteral("-c")
           << QStringLiteral("(\\n%1) print currentpagedevice /PageCount get == flush")
                  .arg(QString::fromLatin1(shownPagesMark));
    // Ghostscript tells of an error it met while drawing a page of a PDF
    // (a damaged or cut short file) and goes on: the page is drawn as far as
    // it got, or not at all.
    StepMessages gsSaid(QByteArrayLiteral("**** Error:"));
    // A job that stops with an error after some pages (trailing bytes a
    // driver appends, for one) keeps the pages made before it, as a
    // Ghostscript console run does: the SVG of those pages is written and the
    // exit status tells of the error.
    int status = 0;
    // Ghostscript's scratch files go to a folder of their own in the work
    // folder (removed with it), held within their own bound.
    qputenv("TMPDIR", QFile::encodeName(scratch));
    Step made = runStep(gs, gsArgs, deadline, [&pdf, &scratch] { return madeOfPdfStep(pdf, scratch); }, error, &gsSaid);
    // Type 3 glyphs that paint in colours of their own, fill by the even-odd
    // rule or clip would be drawn as one outline each, filled by the
    // non-zero rule in the text's colour: the document's text is drawn as
    // shapes then, as the glyphs paint them.
    if ((made == Step::Done || (made == Step::Failed && QFileInfo(pdf).size() > 0)) && !stopRequested
        && !gsArgs.contains(asShapes) && PdfTypeThreeGlyphs::found(pdf)) {
        std::fprintf(stderr, "converter: the text is drawn as shapes (a Type 3 font paints glyphs the drawing "
                             "step cannot draw)\n");
        QFile::remove(pdf);
        error.clear();
        gsArgs.insert(gsArgs.indexOf(copiesCheck.isEmpty() ? QStringLiteral("-f") : copiesCheck.first()), asShapes);
        made = runStep(gs, gsArgs, deadline, [&pdf, &scratch] { return madeOfPdfStep(pdf, scratch); }, error, &gsSaid);
    }
    if (made == Step::TooLarge)
        return fail(error, ConverterLimits::kTooLargeExitCode);
    if (made == Step::TimedOut)
        return fail(error, ConverterLimits::kTimeLimitExitCode);
    if (const int at = gsSaid.last().lastIndexOf("\n" + tooManyCopiesMark); made == Step::Done && at >= 0) {
        const QByteArray asked = gsSaid.last().mid(at + 1 + tooManyCopiesMark.size()).split('\n').first().trimmed();
        return fail(QStringLiteral("the document asks the printer for %1 copies of a page, more than the %2 a job is "
                                   "taken with")
                        .arg(QString::fromLatin1(asked))
                        .arg(ConverterLimits::kMostCopies),
                    ConverterLimits::kTooManyCopiesExitCode);
    }
    if (outOfRoom(made, work.path(), scratch))
        return failForWantOfRoom(error);
    // Data that Ghostscript failed on and that does not start as PostScript
    // is not PostScript: that, not Ghostscript's error, is what went wrong.
    const int failedCode = made == Step::Failed && !startsAsPostScript(request->input)
        ? ConverterLimits::kNotPostScriptExitCode
        : 1;
    if (made == Step::Failed && failedCode == ConverterLimits::kNotPostScriptExitCode)
        error = QStringLiteral("the input is not PostScript (%1)").arg(error);
    const QString madeError = error;
    if (made == Step::Stopped || (made == Step::Failed && QFileInfo(pdf).size() == 0))
        return fail(error, failedCode);
    if (made == Step::Failed) {
        std::fprintf(stderr, "converter: %s\n", qPrintable(error));
        status = 1;
    } else if (gsSaid.sawMark()) {
        // What was drawn is kept, as for a job that failed part way; a
        // document of which nothing was drawn gives nothing. A PDF locked by
        // a password is not damaged: it is refused for that below.
        if (!lockedByPassword(gsSaid))
            std::fprintf(stderr, "converter: the document is damaged: Ghostscript could not draw all of it\n");
        status = 1;
    }
    if (stopRequested)
        return fail(QStringLiteral("stopped on request"));
    // A document that ran to its end without an error may still have been
    // cut off on its way: its comments announced more than came.
    const QString cutOff = made == Step::Done && status == 0
        ? cutOffReason(documents.last(), numberAfterMark(gsSaid.last(), shownPagesMark),
                       documents.size() > 1 ? numberAfterMark(gsSaid.last(), pagesBeforeLastMark) : 0)
        : QString();
    // Every page is clipped to its page, not to what is drawn on it.
    QString sizesError;
    const QVector<QSizeF> pageSizes = pageSizesOf(pdfinfo, pdf, deadline, sizesError);
    if (pageSizes.isEmpty())
        std::fprintf(stderr, "converter: every page is clipped to the first page's size: %s\n", qPrintable(sizesError));
    const QStringList sheet = sheetForEveryPage(pageSizes);
    StepMessages drawingSaid;
    const Step drawn = runStep(pdftocairo, QStringList{QStringLiteral("-svg")} + sheet + QStringList{pdf, svg}, deadline,
                               [&svg] { return QFileInfo(svg).size(); }, error, &drawingSaid,
                               ConverterLimits::drawingMemoryLimitBytes());
    if (drawn == Step::TooLarge)
        return fail(error, ConverterLimits::kTooLargeExitCode);
    if (drawn == Step::TooLargeForMemory)
        return fail(error, ConverterLimits::kTooLargeForMemoryExitCode);
    // The drawing step holds a page in memory until the page is done: on a
    // page too large for the memory it has, it says so, ends with success
    // and leaves the page empty or cut short. That is the drawing's size,
    // not a full disk, and never an empty page.
    if (const QString said = drawn == Step::Done ? QString::fromLocal8Bit(drawingSaid.first() + drawingSaid.last())
                                                 : error;
        (drawn == Step::Done || drawn == Step::Failed) && said.contains(QLatin1String("out of memory"), Qt::CaseInsensitive))
        return fail(QStringLiteral("the drawing is too large for the memory of the drawing step (%1)")
                        .arg(said.simplified().left(300)),
                    ConverterLimits::kTooLargeForMemoryExitCode);
    if (drawn == Step::TimedOut)
        return fail(error, ConverterLimits::kTimeLimitExitCode);
    if (outOfRoom(drawn, work.path(), scratch))
        return failForWantOfRoom(error);
    if (drawn != Step::Done)
        return fail(failedCode == ConverterLimits::kNotPostScriptExitCode ? madeError : error, failedCode);

    QFile out(svg);
    if (!out.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("no SVG produced: %1").arg(out.errorString()));
    QByteArray bytes = out.readAll();
    if (bytes.isEmpty())
        return fail(QStringLiteral("empty SVG produced"));
    // A document that showed no page and drew nothing (only its header, or
    // an empty file of PostScript), or nothing that is still seen, is no
    // job: nothing is written, as a console run writes no page for it.
    const int shownAt = gsSaid.last().lastIndexOf("\n" + shownPagesMark);
    const bool showedNoPage = made == Step::Done && shownAt >= 0
        && gsSaid.last().mid(shownAt + 1 + shownPagesMark.size()).trimmed() == "0";
    if (showedNoPage
        && ((!bytes.contains("<path") && !bytes.contains("<image") && !bytes.contains("<use"))
            || (!stopRequested && showsNothing(gs, pdf, deadline)))) {
        // Ghostscript opens no page of a PDF locked by a password, says so,
        // and ends well: the job is not empty, it cannot be read.
        if (lockedByPassword(gsSaid))
            return fail(QStringLiteral("the PDF is locked by a password and cannot be opened without it"));
        // Cut off before its first page: not an empty document.
        if (!cutOff.isEmpty())
            return fail(QStringLiteral("%1 before its first page").arg(cutOff));
        std::fprintf(stderr, "converter: the document has no page\n");
        return 0;
    }
    // A write that failed without a word (a disk quota, where the disk is
    // not full) leaves the drawing cut short: that is not the job, whatever
    // the step said, and the job is kept as when the disk is full.
    if (!endsWhole(bytes))
        return failForWantOfRoom(QStringLiteral("the SVG was cut short at %1 bytes").arg(bytes.size()));
    QByteArray resolved;
    switch (SvgUseResolver::resolve(bytes, ConverterLimits::outputLimitBytes(), resolved, error)) {
    case SvgUseResolver::Result::Resolved:
        bytes = std::move(resolved);
        break;
    case SvgUseResolver::Result::TooLarge:
        return fail(QStringLiteral("the drawing is larger than the limit of %1 bytes")
                        .arg(ConverterLimits::outputLimitBytes()),
                    ConverterLimits::kTooLargeExitCode);
    case SvgUseResolver::Result::Unreadable:
        return fail(error);
    case SvgUseResolver::Result::Unchanged:
        break;
    }
    QSet<int> unreadablePages;
    switch (SvgImageMasks::apply(bytes, ConverterLimits::outputLimitBytes(), resolved, error, &unreadablePages)) {
    case SvgImageMasks::Result::Merged:
        bytes = std::move(resolved);
        break;
    case SvgImageMasks::Result::TooLarge:
        return fail(QStringLiteral("the drawing is larger than the limit of %1 bytes")
                        .arg(ConverterLimits::outputLimitBytes()),
                    ConverterLimits::kTooLargeExitCode);
    case SvgImageMasks::Result::Unreadable:
        return fail(error);
    case SvgImageMasks::Result::Unchanged:
        break;
    }
    switch (SvgPartPictures::apply(bytes, ConverterLimits::outputLimitBytes(), resolved, error,
                                   [&deadline] { return stopRequested || deadline.hasExpired(); })) {
    case SvgPartPictures::Result::Stopped:
        return stopRequested ? fail(QStringLiteral("stopped on request"))
                             : fail(QStringLiteral("the time limit was reached while %1").arg(error),
                                    ConverterLimits::kTimeLimitExitCode);
    case SvgPartPictures::Result::Drawn:
        bytes = std::move(resolved);
        break;
    case SvgPartPictures::Result::TooLarge:
        return fail(QStringLiteral("the drawing is larger than the limit of %1 bytes")
                        .arg(ConverterLimits::outputLimitBytes()),
                    ConverterLimits::kTooLargeExitCode);
    case SvgPartPictures::Result::Unreadable:
        return fail(error);
    case SvgPartPictures::Result::Unchanged:
        break;
    }
    if (!sheet.isEmpty() && !sizeRootAsPage(bytes, pageSizes.first()))
        return fail(QStringLiteral("the drawing's size could not be set to its first page's"));
    bytes = SvgPageClip::apply(bytes, pageSizes);
    if (!unreadablePages.isEmpty()) {
        // What the suite cannot read as drawn on a page is drawn by
        // Ghostscript: the page becomes its picture.
        QMap<int, SvgPagePictures::Picture> pictures;
        for (const int page : unreadablePages) {
            QString pageError;
            Step step = Step::Failed;
            const std::optional<SvgPagePictures::Picture> picture
                = pagePicture(gs, pdf, page, pageSizes, bytes, work.path(), deadline, step, pageError);
            if (!picture)
                return fail(QStringLiteral("page %1 could not be drawn as a picture: %2").arg(page + 1).arg(pageError),
                            step == Step::TooLarge  ? ConverterLimits::kTooLargeExitCode
                            : step == Step::TimedOut ? ConverterLimits::kTimeLimitExitCode
                                                     : 1);
            std::fprintf(stderr, "converter: page %d is drawn as a picture (it has a one-bit picture the SVG "
                                 "cannot place)\n", page + 1);
            pictures.insert(page, *picture);
        }
        if (!SvgPagePictures::apply(bytes, pictures, resolved, error))
            return fail(error);
        if (resolved.size() > ConverterLimits::outputLimitBytes())
            return fail(QStringLiteral("the drawing is larger than the limit of %1 bytes")
                            .arg(ConverterLimits::outputLimitBytes()),
                        ConverterLimits::kTooLargeExitCode);
        bytes = std::move(resolved);
    }
    if (status == 0 && !stopRequested && picturesOfAPdfDamaged(gs, documents, deadline)) {
        std::fprintf(stderr, "converter: the document is damaged: a picture of it could not be read whole\n");
        status = 1;
    }
    if (status == 0 && !cutOff.isEmpty()) {
        std::fprintf(stderr, "converter: %s\n", qPrintable(cutOff));
        status = ConverterLimits::kCutOffExitCode;
    }
    // A failed job that drew nothing before its error gives nothing.
    if (status != 0 && !bytes.contains("<path") && !bytes.contains("<image") && !bytes.contains("<use"))
        return fail(status == ConverterLimits::kCutOffExitCode
                        ? QStringLiteral("%1 before it drew anything").arg(cutOff)
                        : failedCode == ConverterLimits::kNotPostScriptExitCode
                        ? QStringLiteral("the input is not PostScript and nothing was drawn from it")
                        : QStringLiteral("the job failed before it drew anything"),
                    failedCode);
    if (stopRequested)
        return fail(QStringLiteral("stopped on request"));
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0)
        return fail(QStringLiteral("could not write the SVG"));
    return status;
}
