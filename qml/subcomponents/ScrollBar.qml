import QtQuick 2.15

// The scroll bar of a flickable (vertical; ScrollBarHorizontal for the other
// direction): it follows the flickable's visible area, a handle drag moves its
// content and a nudge flicks it.
ScrollBarBase {
    id: root
    property Flickable flickable: null
    property real flickSpeed: 500

    // Where the content goes for a handle ratio from 0 to 1.
    function contentPositionFor(ratio) {
        if (!flickable)
            return 0
        if (isVertical)
            return ratio * (flickable.contentHeight + flickable.topMargin + flickable.bottomMargin - flickable.height)
                    + flickable.originY - flickable.topMargin
        return ratio * (flickable.contentWidth + flickable.leftMargin + flickable.rightMargin - flickable.width)
                + flickable.originX - flickable.leftMargin
    }

    isVertical: true
    visible: flickable !== null && flickable.visible && animatedThickness > 0
    sizeRatio: !flickable ? 1 : (isVertical ? flickable.visibleArea.heightRatio : flickable.visibleArea.widthRatio)
    posRatio: !flickable || sizeRatio >= 1 ? 0
              : (isVertical ? flickable.visibleArea.yPosition : flickable.visibleArea.xPosition) / (1 - sizeRatio)
    onScrollbarMoved: {
        if (!flickable)
            return
        if (isVertical)
            flickable.contentY = contentPositionFor(newRatio)
        else
            flickable.contentX = contentPositionFor(newRatio)
    }
    onNudgeLess: if (flickable) isVertical ? flickable.flick(0, flickSpeed) : flickable.flick(flickSpeed, 0)
    onNudgeMore: if (flickable) isVertical ? flickable.flick(0, -flickSpeed) : flickable.flick(-flickSpeed, 0)
}
