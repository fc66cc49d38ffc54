#pragma once

#include <QQuickImageProvider>

// Thumbnails of the job lists: the id is the base64 text of the image.
class JobImageProvider : public QQuickImageProvider
{
public:
    JobImageProvider();
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
