#include "dashboard/cupsjobname.h"

#include <QDebug>
#include <QDeadlineTimer>
#include <QThread>

#include <cups/cups.h>

#include <cctype>
#include <cstring>
#include <memory>

namespace {

// How long a scheduler that cannot be reached is asked again for a job's
// name: a print service restarted (as a package upgrade restarts it, or one
// ended as a delivery ends) is back within seconds, and the job, named once
// as it is taken, would otherwise be stored without a name.
constexpr int kUnreachableWaitMs = 30000;
constexpr int kAskAgainMs = 250;

// The hex digits of a UUID, as the backend takes them from the job's
// "urn:uuid:" URI.
QByteArray hexDigitsOf(const char *text)
{
    if (text && std::strncmp(text, "urn:uuid:", 9) == 0)
        text += 9;
    QByteArray digits;
    for (const char *c = text; c && *c; ++c) {
        if (std::isxdigit(static_cast<unsigned char>(*c)))
            digits += char(std::tolower(static_cast<unsigned char>(*c)));
    }
    return digits;
}

// At most `most` bytes of the name, ending with a whole UTF-8 letter.
QByteArray cutAtALetter(QByteArray name, int most)
{
    if (name.size() <= most)
        return name;
    int cut = most;
    while (cut > 0 && (static_cast<unsigned char>(name.at(cut)) & 0xc0) == 0x80)
        --cut;
    name.truncate(cut);
    return name;
}

// What one question to the scheduler brought: the name, or that the
// scheduler was not there to answer (not reached, gone before it answered,
// or shutting down).
struct Reply {
    QString name;
    bool unreachable = false;
};

Reply askOnce(const CupsJobName::Job &job, int timeoutMs, bool quiet)
{
    const std::unique_ptr<http_t, void (*)(http_t *)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr), httpClose);
    if (!http) {
        if (!quiet)
            qWarning() << "The CUPS scheduler could not be reached to name the print job:" << cupsServer();
        return {QString(), true};
    }
    // A scheduler that stops answering is left at the time, and one that
    // asks for a password is not answered: the default asks on the
    // terminal, and this thread takes in the print jobs.
    httpSetTimeout(http.get(), timeoutMs / 1000.0, nullptr, nullptr);
    cupsSetPasswordCB2([](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
                       nullptr);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job.id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char *const wanted[] = {"job-name", "job-uuid"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const std::unique_ptr<ipp_t, void (*)(ipp_t *)> response(cupsDoRequest(http.get(), request, "/"), ippDelete);
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const bool gone = !response || ippGetStatusCode(response.get()) == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        if (!quiet || !gone)
            qWarning() << "The CUPS scheduler did not name the print job" << job.id << ":" << cupsLastErrorString();
        return {QString(), gone};
    }
    ipp_attribute_t *uuid = ippFindAttribute(response.get(), "job-uuid", IPP_TAG_URI);
    if (!uuid || hexDigitsOf(ippGetString(uuid, 0, nullptr)) != job.uuid) {
        qWarning() << "The CUPS scheduler's job" << job.id << "is not the job delivered; it is not named by it";
        return {};
    }
    // A name the scheduler does not take as it was given (longer than 255
    // bytes, or with a control character) stays beside the one it puts in
    // its place ("Untitled"): the job holds two names then. The last is the
    // one the scheduler shows and hands the queue's filters, which write it
    // into the PostScript as it stands (spaces and all).
    const char *text = nullptr;
    for (ipp_attribute_t *a = ippFirstAttribute(response.get()); a; a = ippNextAttribute(response.get())) {
        const char *attribute = ippGetName(a);
        if (attribute && std::strcmp(attribute, "job-name") == 0 && ippGetGroupTag(a) == IPP_TAG_JOB)
            text = ippGetString(a, 0, nullptr);
    }
    return {text ? QString::fromUtf8(cutAtALetter(QByteArray(text), CupsJobName::kLongestName)) : QString(), false};
}

} // namespace

std::optional<CupsJobName::Job> CupsJobName::ofToken(const QByteArray &token)
{
    const int end = token.indexOf('-');
    const QList<QByteArray> parts = token.left(end < 0 ? token.size() : end).split('.');
    if (parts.size() < 2)
        return std::nullopt;
    bool ok = false;
    const int id = parts[0].toInt(&ok);
    if (!ok || id <= 0 || parts[0].startsWith('+'))
        return std::nullopt;
    const QByteArray &uuid = parts[1];
    // A UUID's 32 hex digits, as the backend writes them.
    if (uuid.size() != 32 || hexDigitsOf(uuid.constData()) != uuid)
        return std::nullopt;
    return Job{id, uuid};
}

QString CupsJobName::ask(const QByteArray &token, int timeoutMs)
{
    const auto job = ofToken(token);
    if (!job)
        return QString();
    // A scheduler that is not there to answer is asked again for a while;
    // a program that ends meanwhile (the intake's thread asked to end)
    // asks no more.
    const QDeadlineTimer deadline(kUnreachableWaitMs);
    for (int attempt = 0;; ++attempt) {
        const Reply reply = askOnce(*job, timeoutMs, attempt > 0);
        if (!reply.unreachable)
            return reply.name;
        const QThread *thread = QThread::currentThread();
        if (deadline.hasExpired() || (thread && thread->isInterruptionRequested())) {
            qWarning() << "The CUPS scheduler did not come back to name the print job" << job->id
                       << "; it goes without that name";
            return QString();
        }
        if (attempt == 0)
            qInfo() << "The CUPS scheduler is asked again for the name of the print job" << job->id;
        QThread::msleep(kAskAgainMs);
    }
}
