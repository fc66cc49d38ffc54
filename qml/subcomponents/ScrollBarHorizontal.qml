import QtQuick 2.15

// The horizontal scroll bar of a flickable.
ScrollBar {
    isVertical: false
}
