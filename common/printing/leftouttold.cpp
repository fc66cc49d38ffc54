/*
 * Keeps one SHA-256 digest per job data id in a hash shared by the whole process; note() and
 * toldOf() both take the same mutex around it.
 */
#include "common/printing/leftouttold.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex &toldLock()
{
    static QMutex lock;
    return lock;
}

QHash<int, QByteArray> &told()
{
    static QHash<int, QByteArray> digests;
    return digests;
}
} // namespace

void LeftOutTold::note(int jobDataId, const QByteArray &drawing)
{
    if (jobDataId < 0)
        return;
    // Hashed before the lock is taken, so a long drawing does not block other threads.
    const QByteArray digest = digestOf(drawing);
    QMutexLocker lock(&toldLock());
    told().insert(jobDataId, digest);
}

QByteArray LeftOutTold::toldOf(int jobDataId)
{
    QMutexLocker lock(&toldLock());
    return told().value(jobDataId);
}

QByteArray LeftOutTold::digestOf(const QByteArray &drawing)
{
    return QCryptographicHash::hash(drawing, QCryptographicHash::Sha256).toHex();
}
