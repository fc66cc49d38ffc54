#pragma once

#include "common/gui/ui_overrides/graphicsdisplay.h"

#include <QImage>

// The camera views' display: shows the camera image of the table, picks
// registration marks on it through the vision side's circle search, and
// lays a job's artwork over it.
class CamGraphicsDisplay : public GraphicsDisplay
{
    Q_OBJECT
public:
    // Half the side of the square searched around the pointer (image pixels).
    static constexpr int searchRadius = 50;

    explicit CamGraphicsDisplay(QQuickItem *parent = nullptr);

    bool isSearchPending() const { return searchPending; }

    Q_INVOKABLE void showSvgOverlay(std::shared_ptr<SvgDoc> doc, const QPointF &svgResolution, const QPointF &camMark1,
                                    const QPointF &camMark2, const QPointF &jobMark1, const QPointF &jobMark2);

    // The artwork laid over the camera image is the job's, told of where
    // the job's display read it.
    bool tellsWhatIsLeftOut() const override { return false; }

signals:
    void requestNearestCircle(QPointF testPoint, QImage image);
    void signal_previewImageProcessed();

public slots:
    void findNearRegistrationMark(const QPointF &mousePosScene);
    void nearMarkFound(const QPointF &offset);
    void nearMarkNotFound();

private:
    static QPointF noPosition() { return QPointF(-1, -1); }
    // Scene units per image pixel in each direction; (0, 0) without image or table.
    QPointF sceneUnitsPerPixel() const;

    bool searchPending = false;
    QPointF pendingPosition = noPosition();
    QPointF searchOrigin = noPosition();
    // The image pixel the search under way is centred on (the search origin
    // rounded to a whole pixel): the answer's offset is measured from it.
    QPoint searchPixel;
};
