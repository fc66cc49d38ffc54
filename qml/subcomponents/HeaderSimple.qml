import QtQuick 2.15

// The selected header background without title or bottom line.
Header {
    title: ""
    border.visible: false
}
