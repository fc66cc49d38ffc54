import QtQuick 2.15
import QmlMachSeries 1.0
import "qrc:/subcomponents"
import "qrc:/main/_globals.js" as Global

// Told once after an update: what changed that the operator should know.
DialogTemplate {
    id: root
    readonly property string seriesText: machs.seriesTextFromSeries(QmlMachSeries.SORVEK_VANTA)

    function loaded(data) { manager.resetUpdatedFromVersion() }
    function cancel() {}
    function save() { return true }

    title: qsTr("Recent Changes")
    description: ""
    saveText: ""
    saveAsText: ""
    printText: ""
    removeText: ""
    previousText: ""
    nextText: ""
    cancelText: qsTr("Close")
    dialogWidth: 550
    // The frame's height holds its title bar (54) and button row (50) too.
    readonly property int frameChromeHeight: 54 + 50
    dialogHeight: Math.max(50, content.implicitHeight + 30) + frameChromeHeight

    component Bullet: Row {
        property alias text: bulletText.text
        width: parent ? parent.width : 0
        spacing: 6
        TalvexText { id: sign; text: "\u2022"; color: colors.talvexBlue }
        TalvexText { id: bulletText; width: parent.width - sign.width - parent.spacing; wrapMode: Text.WordWrap }
    }

    Column {
        id: content
        objectName: "recentChangesContent"
        x: 15
        y: 15
        width: parent.width - 30
        spacing: 8
        TalvexText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("We made some important changes recently!")
            color: colors.talvexBlue
            pointSize: Global.fontSizeLarge
        }
        TalvexText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("The default value for air assist has changed:")
        }
        Bullet { text: qsTr("New engrave processes have air assist off by default and new vector processes have air assist on by default.") }
        Bullet { text: qsTr("This only affects %1 systems. All other systems are unaffected and always have air assist off by default, if available.").arg(root.seriesText) }
        Bullet { text: qsTr("Previously, air assist was on by default for all processes when using %1 systems.").arg(root.seriesText) }
    }
}
