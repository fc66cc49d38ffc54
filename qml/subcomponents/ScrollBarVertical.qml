import QtQuick 2.15

// The vertical scroll bar of a flickable.
ScrollBarBase {
    id: root
    property Flickable flickable: null
    property real flickSpeed: 500

    isVertical: true
    visible: flickable !== null && flickable.visible && animatedThickness > 0
    sizeRatio: flickable ? flickable.visibleArea.heightRatio : 1
    posRatio: flickable && sizeRatio < 1 ? flickable.visibleArea.yPosition / (1 - sizeRatio) : 0
    onScrollbarMoved: if (flickable)
        flickable.contentY = newRatio * (flickable.contentHeight + flickable.topMargin + flickable.bottomMargin
                                         - flickable.height) + flickable.originY - flickable.topMargin
    onNudgeLess: if (flickable) flickable.flick(0, flickSpeed)
    onNudgeMore: if (flickable) flickable.flick(0, -flickSpeed)
}
