/*
 * Tells whether a byte array is a complete tar or zip archive, without unpacking anything to disk.
 * The detected compression type picks the path: tar bytes are walked header by header in plain
 * code, and everything else goes to libzip, which refuses what is not a zip. Each refusal goes
 * through one helper that fills the optional reason and returns false. The bytes are read in
 * place, so they must stay unchanged until the check returns.
 */
#include "common/gui/qml-resources/qmlinteractions/machinearchivecheck.h"

#include "common/utilities/common/file_utils.h"

#include <zip.h>

#include <memory>

namespace MachineArchiveCheck {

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

// A tar header's octal number field (NUL or space ended); -1 when it holds
// anything else.
qint64 octalField(const char *field, int size)
{
    qint64 value = 0;
    int i = 0;
    while (i < size && field[i] == ' ')
        ++i;
    bool digits = false;
    for (; i < size && field[i] >= '0' && field[i] <= '7'; ++i) {
        value = value * 8 + (field[i] - '0');
        digits = true;
        // The cap stops a long run of digits well before value * 8 could overflow 64 bits.
        if (value > (qint64(1) << 40))
            return -1;
    }
    for (; i < size; ++i)
        if (field[i] != '\0' && field[i] != ' ')
            return -1;
    // A field of only spaces or NULs has no digits and counts as unreadable, not as 0;
    // "00000001750" gives 1000.
    return digits ? value : -1;
}

bool isWholeTar(const QByteArray &bytes, QString *why)
{
    constexpr qint64 kBlock = 512;
    const qint64 size = bytes.size();
    const char *data = bytes.constData();
    qint64 at = 0;
    int entries = 0;
    while (at + kBlock <= size) {
        const char *header = data + at;
        bool zero = true;
        for (qint64 i = 0; i < kBlock && zero; ++i)
            zero = header[i] == '\0';
        if (zero)
            break; // the end blocks
        const qint64 stored = octalField(header + 148, 8);
        qint64 sum = 0;
        // The checksum field itself is summed as eight spaces, as the format lays down, and bytes
        // count as unsigned so that those above 127 do not subtract.
        for (qint64 i = 0; i < kBlock; ++i)
            sum += (i >= 148 && i < 156) ? ' ' : static_cast<unsigned char>(header[i]);
        if (stored < 0 || stored != sum)
            return refuse(why, QStringLiteral("tar header %1: checksum does not hold").arg(entries));
        const qint64 length = octalField(header + 124, 12);
        if (length < 0)
            return refuse(why, QStringLiteral("tar header %1: no size").arg(entries));
        // Links, folders and the like carry no data of their own.
        const char type = header[156];
        const qint64 carried = (type == '1' || type == '2' || type == '3' || type == '4' || type == '5' || type == '6')
                                   ? 0
                                   : length;
        // Data is padded to whole blocks: 1000 bytes take (1000 + 511) / 512 * 512 = 1024, so a
        // first entry ends at 1536; 0 bytes take none.
        const qint64 next = at + kBlock + (carried + kBlock - 1) / kBlock * kBlock;
        if (next > size)
            return refuse(why, QStringLiteral("tar entry %1: cut short").arg(entries));
        at = next;
        ++entries;
    }
    if (entries == 0)
        return refuse(why, QStringLiteral("tar archive without entries"));
    // After a zero block this cannot be true, since a full block was still left there; without
    // one, the entries must end exactly at the last byte.
    if (at + kBlock > size && at != size)
        return refuse(why, QStringLiteral("tar archive cut short"));
    return true;
}

} // namespace

bool isWholeArchive(const QByteArray &bytes, QString *why)
{
    if (FileUtil::getFileCompressionType(bytes) == FileUtil::Tar)
        return isWholeTar(bytes, why);
    // The shortest archive is its end record alone.
    if (bytes.size() < 22)
        return refuse(why, QStringLiteral("too short for a zip archive (%1 bytes)").arg(bytes.size()));
    zip_error_t error;
    zip_error_init(&error);
    // The last 0 leaves the buffer with bytes: libzip reads it but does not free it.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        const QString text = errorText(&error);
        zip_error_fini(&error);
        return refuse(why, text);
    }
    zip_t *archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive, so only this path frees it.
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
        // The text is copied out before zip_fclose, which frees the entry that holds the error.
        const QString text = got < 0 ? QString::fromUtf8(zip_file_strerror(entry)) : QString();
        zip_fclose(entry);
        if (got < 0)
            return refuse(why, QStringLiteral("entry %1: %2").arg(i).arg(text));
    }
    return true;
}

} // namespace MachineArchiveCheck
