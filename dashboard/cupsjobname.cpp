#include "dashboard/cupsjobname.h"

#include <QDebug>

#include <cups/cups.h>

#include <cctype>
#include <cstring>
#include <memory>

namespace {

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
    const std::unique_ptr<http_t, void (*)(http_t *)> http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr), httpClose);
    if (!http) {
        qWarning() << "The CUPS scheduler could not be reached to name the print job:" << cupsServer();
        return QString();
    }
    // A scheduler that stops answering is left at the time, and one that
    // asks for a password is not answered: the default asks on the
    // terminal, and this thread takes in the print jobs.
    httpSetTimeout(http.get(), timeoutMs / 1000.0, nullptr, nullptr);
    cupsSetPasswordCB2([](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
                       nullptr);
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job->id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char *const wanted[] = {"job-name", "job-uuid"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const std::unique_ptr<ipp_t, void (*)(ipp_t *)> response(cupsDoRequest(http.get(), request, "/"), ippDelete);
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
        qWarning() << "The CUPS scheduler did not name the print job" << job->id << ":" << cupsLastErrorString();
        return QString();
    }
    ipp_attribute_t *uuid = ippFindAttribute(response.get(), "job-uuid", IPP_TAG_URI);
    ipp_attribute_t *name = ippFindAttribute(response.get(), "job-name", IPP_TAG_ZERO);
    if (!uuid || hexDigitsOf(ippGetString(uuid, 0, nullptr)) != job->uuid) {
        qWarning() << "The CUPS scheduler's job" << job->id << "is not the job delivered; it is not named by it";
        return QString();
    }
    const char *text = name ? ippGetString(name, 0, nullptr) : nullptr;
    return text ? QString::fromUtf8(cutAtALetter(QByteArray(text), kLongestName)).trimmed() : QString();
}
