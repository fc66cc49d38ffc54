/*
 * Paints the bottom of the display and turns drags into pans, and touch gestures into pan and
 * zoom. A press registers an interaction through startInteraction, and once it is active the move
 * handlers shift or scale the view held in displayInfo. Change signals from displayInfo come back
 * as updateView calls, which lead to paintLayer.
 */
#include "common/gui/ui_overrides/zgraphicsbackground.h"

#include "common/gui/ui_overrides/graphicsdisplayinfo.h"
#include "common/utilities/common/mathutil.h"

#include <QPainter>

ZGraphicsBackground::ZGraphicsBackground(std::shared_ptr<GraphicsDisplayInfo> info, QQuickItem *parent)
    : ZGraphicsBase(std::move(info), parent)
{
    auto repaint = [this] { updateView(); };
    // The member is used here because info was moved into the base class and is empty by now.
    connect(displayInfo.get(), &GraphicsDisplayInfo::transformChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::backgroundImageChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::highResolutionImageBufferChanged, this, repaint);
    connect(displayInfo.get(), &GraphicsDisplayInfo::machineTableRectChanged, this, repaint);
}

// Returns true when the colour changed; requesting the repaint is left to the caller.
bool ZGraphicsBackground::setBackgroundColor(const QColor &value)
{
    if (value == color)
        return false;
    color = value;
    return true;
}

bool ZGraphicsBackground::handleMousePressEvent()
{
    // The middle button pans at once, while a left press stays pending so that a click without
    // movement does not pan.
    startInteraction(GraphicsDisplayInfo::INTERACTION_PAN, QVariant(),
                     displayInfo->pointer().pressButtons != Qt::MiddleButton);
    return true;
}

bool ZGraphicsBackground::handleMouseMoveEvent()
{
    if (displayInfo->interaction() != GraphicsDisplayInfo::INTERACTION_PAN)
        return false;
    const auto &s = displayInfo->pointer();
    // The offset uses the current transform, so it is what is still missing to bring the pressed
    // scene point back under the pointer: pressed at x 10 and now over x 8 gives 2.
    displayInfo->translateSceneTopLeft(s.pressScene - displayInfo->mapToScene(s.currentView));
    return true;
}

bool ZGraphicsBackground::handleTouchPressEvent()
{
    startInteraction(GraphicsDisplayInfo::INTERACTION_TOUCH_PAN_ZOOM, QVariant(),
                     displayInfo->pointer().pressButtons != Qt::MiddleButton);
    return true;
}

bool ZGraphicsBackground::handleTouchMoveEvent()
{
    if (displayInfo->interaction() != GraphicsDisplayInfo::INTERACTION_TOUCH_PAN_ZOOM)
        return false;
    const auto &s = displayInfo->pointer();
    displayInfo->translateSceneTopLeft(s.touchStartScene - displayInfo->mapToScene(s.touchView));
    // A previous span of 0 would divide by zero. Going from 200 to 220 at scale 2 gives 220 * 2 /
    // 200 = 2.2.
    if (s.touchPreviousSpan > 0)
        displayInfo->setSceneScaleAnchored(s.touchSpan * displayInfo->sceneScale() / s.touchPreviousSpan, s.touchView);
    return true;
}

std::pair<bool, Qt::CursorShape> ZGraphicsBackground::getInteractionCursor(int interaction, const QVariant &,
                                                                           bool active)
{
    if (interaction == GraphicsDisplayInfo::INTERACTION_PAN && active)
        return {true, Qt::ClosedHandCursor};
    return {true, Qt::CrossCursor};
}

void ZGraphicsBackground::paintLayer(QPainter *painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->drawRect(boundingRect());
    transformPainterToSceneCoordinates(painter);
    // Dividing by the scale keeps the outline one view pixel wide: at scale 4 the pen is 0.25
    // scene units.
    QPen pen(Qt::lightGray, 1.0 / displayInfo->sceneScale(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::white);
    const QRectF table = displayInfo->machineTableRect();
    painter->drawRect(table);
    const QImage background = displayInfo->backgroundImage();
    if (displayInfo->showBackgroundImage() && !background.size().isEmpty()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(table, background);
    }
    if (displayInfo->hasHighResolutionImage()) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(displayInfo->highResolutionImageRect(), displayInfo->highResolutionImage());
    }
}
