import QtQuick 2.15

// The horizontal scroll bar of a flickable.
ScrollBarBase {
    id: root
    property Flickable flickable: null
    property real flickSpeed: 500

    isVertical: false
    visible: flickable !== null && flickable.visible && animatedThickness > 0
    sizeRatio: flickable ? flickable.visibleArea.widthRatio : 1
    posRatio: flickable && sizeRatio < 1 ? flickable.visibleArea.xPosition / (1 - sizeRatio) : 0
    onScrollbarMoved: if (flickable)
        flickable.contentX = newRatio * (flickable.contentWidth + flickable.leftMargin + flickable.rightMargin
                                         - flickable.width) + flickable.originX - flickable.leftMargin
    onNudgeLess: if (flickable) flickable.flick(flickSpeed, 0)
    onNudgeMore: if (flickable) flickable.flick(-flickSpeed, 0)
}
