import QtQuick 2.15

// The library's plain base item.
Item {
    property bool loaded: false
    Component.onCompleted: loaded = true
    Component.onDestruction: loaded = false
}
