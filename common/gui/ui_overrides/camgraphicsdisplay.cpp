/*
 * Follows the pointer over the camera image and has the nearest circle looked for, one search at a
 * time. A scene position becomes an image pixel, a square around it is cut out and sent off by
 * signal, and the answer arrives in nearMarkFound() or nearMarkNotFound(). While a search is under
 * way just the newest position is kept, and the answer starts the search for it. showSvgOverlay()
 * lays a job's drawing over the image by two pairs of marks.
 */
#include "common/gui/ui_overrides/camgraphicsdisplay.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/svg/svgdoc.h"
#include "common/utilities/point/pointcomparison.h"

CamGraphicsDisplay::CamGraphicsDisplay(QQuickItem *parent)
    : GraphicsDisplay(false, false, parent)
{
    info->setUserMode(GraphicsDisplayInfo::MODE_PAN_ONLY);
    connect(info.get(), &GraphicsDisplayInfo::mousePosOnSceneChanged, this,
            &CamGraphicsDisplay::findNearRegistrationMark, Qt::QueuedConnection);
    connect(info.get(), &GraphicsDisplayInfo::showBackgroundImageChanged, this, &CamGraphicsDisplay::nearMarkNotFound,
            Qt::QueuedConnection);
}

QPointF CamGraphicsDisplay::sceneUnitsPerPixel() const
{
    const QImage image = info->backgroundImage();
    const QRectF table = info->machineTableRect();
    if (image.width() <= 0 || image.height() <= 0)
        return QPointF();
    return QPointF(table.width() / image.width(), table.height() / image.height());
}

void CamGraphicsDisplay::findNearRegistrationMark(const QPointF &p)
{
    if (info->userMode() == GraphicsDisplayInfo::MODE_NO_INTERACTION || !info->canSelectRegistrationMarks()) {
        pendingPosition = noPosition();
        return;
    }
    if (searchPending) {
        pendingPosition = p;
        return;
    }
    const QImage image = info->backgroundImage();
    const QRectF table = info->machineTableRect();
    if (!info->showBackgroundImage() || image.size().isEmpty() || table.width() <= 0 || table.height() <= 0) {
        pendingPosition = noPosition();
        return;
    }
    // Rounds to the nearest whole pixel: with 1000 pixels over a table 2000 units wide, x = 301
    // gives 150.5 + 0.5, so pixel 151.
    const int x = int(p.x() * image.width() / table.width() + 0.5);
    const int y = int(p.y() * image.height() / table.height() + 0.5);
    const QRect square = QRect(QPoint(x - searchRadius, y - searchRadius), QPoint(x + searchRadius, y + searchRadius))
                             .intersected(QRect(0, 0, image.width() - 1, image.height() - 1));
    if (square.isEmpty())
        return;
    const QImage part = image.copy(square);
    searchPending = true;
    pendingPosition = noPosition();
    searchOrigin = p;
    searchPixel = QPoint(x, y);
    // The point is told in the cut-out's own coordinates, which is off its middle near an edge:
    // pixel (20, 200) of a large image gives a square from (0, 150) and the point (20, 50).
    emit requestNearestCircle(QPointF(x - square.left(), y - square.top()), part);
}

void CamGraphicsDisplay::nearMarkFound(const QPointF &offset)
{
    searchPending = false;
    // The offset is measured from the whole pixel the search was centred on,
    // not from the pointer's place within that pixel; the half pixel takes the
    // found centre (pixel centres at whole numbers) to the table's measure.
    const QPointF pixel = QPointF(searchPixel) + offset + QPointF(0.5, 0.5);
    // This may set searchPixel for the next search, so the found pixel had to be worked out before
    // it.
    if (pendingPosition != noPosition())
        findNearRegistrationMark(pendingPosition);
    // Image pixels become scene units through the image's scale on the table.
    info->setRegistrationMarks({PointComparison::ptMultiply(pixel, sceneUnitsPerPixel())});
}

void CamGraphicsDisplay::nearMarkNotFound()
{
    info->setRegistrationMarks({});
    searchPending = false;
    if (pendingPosition != noPosition())
        findNearRegistrationMark(pendingPosition);
}

void CamGraphicsDisplay::showSvgOverlay(std::shared_ptr<SvgDoc> doc, const QPointF &svgResolution,
                                        const QPointF &camMark1, const QPointF &camMark2, const QPointF &jobMark1,
                                        const QPointF &jobMark2)
{
    if (!doc)
        return;
    using PointComparison::ptMultiply;
    // Takes the job's marks to the camera's. All four are first brought to drawing units, the ones
    // the transform works in.
    const QTransform t = PointComparison::transformFromTwoPointPairs(
        ptMultiply(jobMark1, svgResolution), ptMultiply(jobMark2, svgResolution), ptMultiply(camMark1, svgResolution),
        ptMultiply(camMark2, svgResolution));
    loadSvg(doc->sourceData.text(), t, true);
}
