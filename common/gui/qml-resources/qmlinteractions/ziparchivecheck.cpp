/*
 * Opens the bytes in memory as a read-only zip archive with libzip's consistency checks and then
 * reads each entry to its end. The first failure ends the check, and its text goes to the caller
 * through refuse(). An archive without entries passes.
 */
#include "common/gui/qml-resources/qmlinteractions/ziparchivecheck.h"

#include <zip.h>

#include <memory>

namespace ZipArchiveCheck {

namespace {

QString errorText(zip_error_t *error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

bool refuse(QString *why, const QString &text)
{
    if (why)
        *why = text;
    return false;
}

} // namespace

bool isWholeArchive(const QByteArray &bytes, QString *why)
{
    // The shortest archive is its end record alone.
    if (bytes.size() < 22)
        return refuse(why, QStringLiteral("too short for a zip archive (%1 bytes)").arg(bytes.size()));
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from it in place, so bytes must
    // outlive the archive.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString text = errorText(&error);
        zip_error_fini(&error);
        return refuse(why, text);
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        const QString text = errorText(&error);
        zip_error_fini(&error);
        return refuse(why, text);
    }
    zip_error_fini(&error);
    const auto closeArchive = [](zip_t *a) { zip_discard(a); };
    const std::unique_ptr<zip_t, decltype(closeArchive)> owner(archive, closeArchive);

    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    char buffer[64 * 1024];
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!entry)
            return refuse(why, QStringLiteral("entry %1: %2").arg(i).arg(QString::fromUtf8(zip_strerror(archive))));
        // Read to the end: the checksum is compared there.
        zip_int64_t got = 0;
        while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        }
        // Fetched before zip_fclose() releases the entry that holds the error.
        const QString text = got < 0 ? QString::fromUtf8(zip_file_strerror(entry)) : QString();
        zip_fclose(entry);
        if (got < 0)
            return refuse(why, QStringLiteral("entry %1: %2").arg(i).arg(text));
    }
    return true;
}

} // namespace ZipArchiveCheck
