/*
 * Wraps a single libzip handle, and a non-null m_archive is what marks the archive as open. Adding
 * only queues entries; the reading, compressing and writing happen in close(), which may run the
 * write several times. m_fileEntries links each queued file to its libzip index so that close()
 * can drop the ones that fail. Both a successful close and a discard end the handle, after which
 * open() can start afresh.
 */
#include "ziparchive.h"

#include <QFile>

#include <zip.h>

ZipArchive::~ZipArchive()
{
    // Without a successful close() the handle is still held here; after one, this does nothing.
    discard();
}

bool ZipArchive::open(const QString &path)
{
    discard();
    m_error.clear();
    m_fileEntries.clear();
    m_vanished.clear();
    m_unreadable.clear();
    int errorCode = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!m_archive) {
        // A failed zip_open gives no handle to ask, so the message is built from the code and
        // takeError() cannot be used.
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        m_error = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    // The callback looks up m_cancelled each time it runs, so a check set after open() still takes
    // effect. The state is this object itself, hence no function to free it.
    zip_register_cancel_callback_with_state(
        m_archive,
        [](zip_t *, void *state) -> int {
            const auto *self = static_cast<const ZipArchive *>(state);
            return self->m_cancelled && self->m_cancelled() ? 1 : 0;
        },
        nullptr, this);
    return true;
}

bool ZipArchive::contains(const QString &entryName) const
{
    // Folder entries end with "/", so "logs" does not find the folder "logs/".
    return m_archive && zip_name_locate(m_archive, entryName.toUtf8().constData(), 0) >= 0;
}

bool ZipArchive::addFile(const QString &entryName, const QString &filePath)
{
    if (!m_archive) {
        m_error = QStringLiteral("Archive is not open");
        return false;
    }
    zip_source_t *source = zip_source_file(m_archive, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source) {
        takeError();
        return false;
    }
    const zip_int64_t index = zip_file_add(m_archive, entryName.toUtf8().constData(), source,
                                           ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once the add succeeds; freeing it after that would free
        // it twice.
        zip_source_free(source);
        takeError();
        return false;
    }
    // The index stays valid through later deletions, as libzip does not renumber entries while the
    // archive is open.
    m_fileEntries.append({index, filePath});
    return true;
}

bool ZipArchive::addDirectory(const QString &entryName)
{
    if (!m_archive) {
        m_error = QStringLiteral("Archive is not open");
        return false;
    }
    QString name = entryName;
    if (!name.endsWith(QLatin1Char('/')))
        name += QLatin1Char('/');
    if (zip_dir_add(m_archive, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0) {
        takeError();
        return false;
    }
    return true;
}

bool ZipArchive::close()
{
    if (!m_archive) {
        m_error = QStringLiteral("Archive is not open");
        return false;
    }
    // The files are read only now. One that went away since it was added,
    // or that may not be read (a log another user's service wrote), fails
    // the whole write; libzip keeps the archive open then, so the entries
    // of those files are dropped and the write is tried again.
    while (zip_close(m_archive) != 0) {
        // The message is taken before discard() ends the handle, and m_error survives the discard.
        takeError();
        if (m_cancelled && m_cancelled()) {
            discard();
            return false;
        }
        bool dropped = false;
        for (auto it = m_fileEntries.begin(); it != m_fileEntries.end();) {
            const bool exists = QFile::exists(it->second);
            QFile file(it->second);
            if (exists && file.open(QIODevice::ReadOnly)) {
                ++it;
                continue;
            }
            // The name has to be read before the deletion, since a deleted entry no longer gives
            // one.
            const char *name = zip_get_name(m_archive, zip_uint64_t(it->first), ZIP_FL_ENC_RAW);
            const QString entryName = name ? QString::fromUtf8(name) : it->second;
            if (zip_delete(m_archive, zip_uint64_t(it->first)) != 0) {
                ++it;
                continue;
            }
            (exists ? m_unreadable : m_vanished).append(entryName);
            it = m_fileEntries.erase(it);
            dropped = true;
        }
        // Each retry needs at least one entry dropped, so the loop ends: with three files and one
        // gone, the second write has two. A failure with another cause, such as a full disk, drops
        // nothing and stops here with libzip's message.
        if (!dropped) {
            discard();
            return false;
        }
        m_error.clear();
    }
    // The successful zip_close has freed the handle, so it must be forgotten before the destructor
    // could discard it again.
    m_archive = nullptr;
    m_fileEntries.clear();
    return true;
}

void ZipArchive::discard()
{
    if (m_archive) {
        zip_discard(m_archive);
        m_archive = nullptr;
    }
    m_fileEntries.clear();
}

void ZipArchive::takeError()
{
    // Needs a live handle, and copies the text because libzip owns the original.
    m_error = QString::fromUtf8(zip_strerror(m_archive));
}
