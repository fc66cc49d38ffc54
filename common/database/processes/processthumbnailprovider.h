#pragma once

#include <QImage>
#include <QQuickImageProvider>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QmlStructureProcess;
class SvgDoc;

// Pictures of a job (key -1) and of each of its processes (key = row), per
// page, for QML ("image://process_thumbnail/<row or -1>") and for storing as
// Base64 PNG texts keyed by page.
//
// The engine owns and deletes what is registered with it (and replaces the
// provider of an id registered twice), so a process model keeps its own
// provider and registers a sharing copy: the pictures live as long as either.
class ProcessThumbnailProvider : public QQuickImageProvider
{
public:
    using ThumbnailMap = std::map<std::size_t, std::map<int, QImage>>;
    static constexpr std::size_t jobKey = std::size_t(-1);

    ProcessThumbnailProvider();
    ~ProcessThumbnailProvider() override;

    // A provider serving the same pictures as this one.
    ProcessThumbnailProvider *sharingCopy() const;
    bool sharesPicturesWith(const ProcessThumbnailProvider &other) const;

    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;

    void updateThumbnails(const std::shared_ptr<SvgDoc> &doc,
                          const std::vector<std::shared_ptr<QmlStructureProcess>> &processes);
    QImage mainImage(int page) const;
    QImage processImage(int processIndex, int page) const;
    int lastPage(int processIndex) const;
    QString mainThumbnailsText() const;
    QString processThumbnailsText(int processIndex) const;

    static void renderThumbnails(ThumbnailMap &store, const std::shared_ptr<SvgDoc> &doc,
                                 const std::vector<std::shared_ptr<QmlStructureProcess>> &processes);
    static QString thumbnailsText(const ThumbnailMap &store, std::size_t key);
    struct Rects
    {
        QRect inner, area, canvas;
    };
    static Rects thumbnailRects(int maxSide, const QRectF &content, bool multiPage);
    static QImage blankThumbnail(QImage::Format format, const QRect &canvas, const QRect &area, bool multiPage);

private:
    static QImage imageOf(const ThumbnailMap &store, std::size_t key, int page);
    static int lastPageOf(const ThumbnailMap &store, std::size_t key);

    struct Pictures
    {
        ThumbnailMap thumbnails;
        mutable std::mutex mutex;
    };
    explicit ProcessThumbnailProvider(std::shared_ptr<Pictures> pictures);
    ThumbnailMap snapshot() const;

    std::shared_ptr<Pictures> m_pictures;
};
