#include "ziparchive.h"

#include <QFile>

#include <zip.h>

ZipArchive::~ZipArchive()
{
    discard();
}

bool ZipArchive::open(const QString &path)
{
    discard();
    m_error.clear();
    int errorCode = 0;
    m_archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!m_archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        m_error = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return false;
    }
    return true;
}

bool ZipArchive::contains(const QString &entryName) const
{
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
        zip_source_free(source);
        takeError();
        return false;
    }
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
    if (zip_close(m_archive) != 0) {
        takeError();
        discard();
        return false;
    }
    m_archive = nullptr;
    return true;
}

void ZipArchive::discard()
{
    if (m_archive) {
        zip_discard(m_archive);
        m_archive = nullptr;
    }
}

void ZipArchive::takeError()
{
    m_error = QString::fromUtf8(zip_strerror(m_archive));
}
