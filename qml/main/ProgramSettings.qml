import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "qrc:/subcomponents"
import "qrc:/dialogcomponents"
import "qrc:/main/_globals.js" as Global

// The frameless "Talvex Settings" window around the program settings
// dialog. The dashboard shows and hides it and restarts the programs when
// it asks.
ApplicationWindow {
    id: root
    objectName: "programSettingsWindow"
    title: qsTr("Talvex Settings")
    flags: Qt.Window | Qt.FramelessWindowHint
    visible: false
    color: "transparent"
    width: border.implicitWidth
    height: border.implicitHeight

    property alias backgroundItem: backgroundItem
    property alias toolTipObj: toolTipObj
    readonly property alias settingsDialog: settingsDialog

    signal requestProgramRestart()
    signal qmlEscapePressed()
    signal qmlEscapePressed_Dialog()
    signal qmlSavePressed()
    signal qmlSavePressed_Dialog()
    signal qmlSaveAsPressed()
    signal qmlPrintPressed()
    signal removePressed()
    signal hideWindow()

    onQmlEscapePressed: qmlEscapePressed_Dialog()
    onQmlSavePressed: qmlSavePressed_Dialog()
    onQmlEscapePressed_Dialog: border.cancelButtonClicked()
    onQmlSavePressed_Dialog: if (border.saveText !== "") border.saveButtonClicked()

    Connections {
        target: config
        function onRequestProgramRestart() { root.requestProgramRestart() }
    }

    MouseAreaFocus {
        id: backgroundItem
        anchors.fill: parent
        focusObject: border
    }

    DialogBorder {
        id: border
        objectName: "programSettingsBorder"
        anchors.fill: parent
        focus: true
        window: root
        showBackground: true
        title: settingsDialog.title
        subtitle: settingsDialog.description
        saveText: settingsDialog.saveText
        cancelText: settingsDialog.cancelText
        printText: settingsDialog.printText
        saveAsText: settingsDialog.saveAsText
        removeText: settingsDialog.removeText
        previousText: settingsDialog.previousText
        nextText: settingsDialog.nextText
        contentWidth: Math.max(settingsDialog.tabRowWidth, 500)
        contentHeight: settingsDialog.contentsHeight + 10
        onCancelButtonClicked: {
            settingsDialog.cancel()
            root.hideWindow()
        }
        onSaveButtonClicked: {
            settingsDialog.save()
            if (settingsDialog.closeAfterSave) {
                settingsDialog.cancel()
                root.hideWindow()
            }
        }
        Keys.onEscapePressed: root.qmlEscapePressed()

        ProgramSettingsDialog {
            id: settingsDialog
            objectName: "programSettingsDialog"
            onRestartRequested: root.requestProgramRestart()
            onRequestClose: {
                settingsDialog.cancel()
                root.hideWindow()
            }
        }
    }

    ToolTipObject {
        id: toolTipObj
    }
}
