/*
 * Runs an SvgParser over one drawing on a worker thread and hands the document back by signal. The
 * bytes come from the constructor or, when a row id was given, from SvgServices at the start of
 * run(). Parsing advances step by step, so that progress can be reported and an interruption
 * noticed in between. A run ends with either parsingFinished or parsingAborted, and the reason
 * flags are set before the latter.
 */
#include "common/svg/svgparserthread.h"

#include "common/svg/svgdoc.h"
#include "common/svg/svgparser.h"
#include "common/svg/svgservices.h"

SvgParserThread::SvgParserThread(std::shared_ptr<SvgDoc> doc, const QByteArray &bytes, const QTransform &transform,
                                 QObject *parent)
    : QThread(parent), doc(std::move(doc)), bytes(bytes), transform(transform),
      progressClock(std::chrono::steady_clock::now())
{
    // A queued signal can carry the shared pointer to another thread only once its type is
    // registered.
    qRegisterMetaType<std::shared_ptr<SvgDoc>>("std::shared_ptr<SvgDoc>");
}

SvgParserThread::SvgParserThread(std::shared_ptr<SvgDoc> doc, int jobDataId, bool useOriginal,
                                 const QTransform &transform, QObject *parent)
    : QThread(parent), doc(std::move(doc)), transform(transform), jobDataId(jobDataId), useOriginal(useOriginal),
      progressClock(std::chrono::steady_clock::now())
{
    qRegisterMetaType<std::shared_ptr<SvgDoc>>("std::shared_ptr<SvgDoc>");
}

void SvgParserThread::deleteWhenFinished()
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void SvgParserThread::reportProgress(qint64 offset)
{
    const auto now = std::chrono::steady_clock::now();
    // Limits reports to one per 100 ms; the first call passes, as the clock starts at construction
    // time.
    if (progressClock <= now) {
        progressClock = now + std::chrono::milliseconds(100);
        emit progressUpdated(bytes.isEmpty() ? 1.0 : double(offset) / double(bytes.size()));
    }
}

void SvgParserThread::run()
{
    if (jobDataId >= 0 && bytes.isEmpty()) {
        QByteArray current, original;
        if (!SvgServices::loadJobData(jobDataId, current, original)) {
            aborted = true;
            unreadable = true;
            emit parsingAborted();
            return;
        }
        if (useOriginal) {
            bytes = original;
        } else {
            bytes = current;
            // backup stays empty when the original itself is read or the bytes were given
            // directly.
            backup = original;
        }
    }
    SvgParser parser(doc);
    parser.prepare(bytes);
    if (isInterruptionRequested()) {
        aborted = true;
    } else {
        while (!parser.parseUntilEndElement(bytes)) {
            reportProgress(parser.characterOffset());
            if (isInterruptionRequested()) {
                aborted = true;
                break;
            }
        }
    }
    // A drawing over the element limit is refused (the parser said so).
    if (parser.elementLimitExceeded()) {
        aborted = true;
        tooLarge = true;
    }
    parser.clearReader();
    // The display keeps the text with the drawing: its pictures' Base64
    // runs are held as the pictures the drawing holds anyway.
    if (doc && !aborted)
        doc->sourceData.share();
    if (doc) {
        // The given transform acts first, then the one the document already had; this is done
        // after an abort too.
        doc->setTransform(transform * doc->getTransform());
        doc->requestUpdate();
    }
    if (aborted)
        emit parsingAborted();
    else
        emit parsingFinished(doc, backup);
}
