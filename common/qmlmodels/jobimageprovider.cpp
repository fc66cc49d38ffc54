/*
 * Decodes the picture from the id itself, without any lookup.
 */
#include "common/qmlmodels/jobimageprovider.h"

#include <QPixmap>

JobImageProvider::JobImageProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

QPixmap JobImageProvider::requestPixmap(const QString &id, QSize *, const QSize &)
{
    QPixmap pixmap;
    // Data that cannot be decoded leaves the pixmap null.
    pixmap.loadFromData(QByteArray::fromBase64(id.toLocal8Bit()));
    return pixmap;
}
