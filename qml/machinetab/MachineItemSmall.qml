import QtQuick 2.15

// A machine's name with its connection text, on one line.
Row {
    property string title: ""
    property string bottomText: ""
    spacing: 6
    Text { text: parent.title; font.bold: true }
    Text { text: parent.bottomText; color: "#606060" }
}
