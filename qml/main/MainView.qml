import QtQuick 2.15

// The job manager's scene. The editor, lists and dialogs are added here by
// the main window's own subsystems as they are built.
Rectangle {
    id: mainView
    objectName: "mainView"
    width: 1000
    height: 700
    color: "#f2f2f2"

    Text {
        anchors.centerIn: parent
        text: qsTr("Talvex Job Manager")
        font.family: typeof font_metrics !== "undefined" ? font_metrics.defaultFontFamily : "Sans"
        font.pixelSize: 24
        color: "#404040"
    }
}
