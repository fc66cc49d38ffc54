import QtQuick 2.15
import "qrc:/main/_globals.js" as Global
import TrExpand 1.0
import "qrc:/subcomponents"

// The framed box of a dialog area: title, subtitle, content and button row.
Item {
    id: root
    default property alias content: contentArea.data
    property var window: null
    property string title: ""
    property string subtitle: ""
    readonly property real titleWidth: titleText.x + titleText.paintedWidth
    readonly property real subtitleWidth: subtitleText.x + subtitleText.paintedWidth
    readonly property real headerHeight: header.height
    property string printText: ""
    property string saveText: ""
    property string saveAsText: ""
    property string cancelText: ""
    property string removeText: ""
    property string previousText: ""
    property string nextText: ""
    property bool printButtonEnabled: true
    property bool saveButtonEnabled: true
    property bool saveAsButtonEnabled: true
    property bool cancelButtonEnabled: true
    property bool removeButtonEnabled: true
    property bool previousButtonEnabled: true
    property bool nextButtonEnabled: true
    readonly property real buttonRowSize: buttonRow.width + 10
    property bool printEnable: true
    property bool printLoading: false
    property bool saveEnable: true
    readonly property bool anyButtonsShown: printText !== "" || saveText !== "" || saveAsText !== ""
                                            || cancelText !== "" || removeText !== "" || previousText !== ""
                                            || nextText !== ""
    property bool showBackground: anyButtonsShown
    property int extraHeaderHeight: 0
    property real contentWidth: 300
    property real contentHeight: 300

    // Buttons are at least 100 wide, 140 in the widest languages.
    readonly property int expansion: typeof translator !== "undefined" && translator ? translator.expandUI : 0
    function buttonWidth(natural) {
        return Math.max(natural, expansion === TrExpand.EXPAND_MAX || expansion === TrExpand.EXPAND_FULL ? 140 : 100)
    }

    signal printButtonClicked()
    signal saveButtonClicked()
    signal saveAsButtonClicked()
    signal cancelButtonClicked()
    signal removeButtonClicked()
    signal previousButtonClicked()
    signal nextButtonClicked()

    implicitWidth: contentWidth
    implicitHeight: header.height + contentHeight + (anyButtonsShown ? footer.height : 0)

    // The frame: blue with a black edge around the white content area.
    Rectangle {
        objectName: "dialogBorderFrame"
        anchors.fill: parent
        color: root.showBackground ? colors.talvexBlue : "transparent"
        border.color: root.showBackground ? colors.black : "transparent"
        border.width: 1
    }

    Rectangle {
        objectName: "dialogContentBackground"
        anchors.fill: contentArea
        visible: root.showBackground
        color: "white"
    }

    // A click on an empty place of the dialog (its title bar included) takes
    // the keyboard focus from the field being typed into, as a click beside
    // a field ends the typing in it anywhere else.
    MouseAreaFocus {
        objectName: "dialogFocusArea"
        anchors.fill: parent
        focusObject: root
    }

    Item {
        id: header
        width: parent.width
        // Taller where the title and subtitle need it (scripts with tall glyphs).
        height: Math.max(54, Math.ceil(subtitleText.y + subtitleText.height) + 2) + root.extraHeaderHeight
        TalvexText {
            id: titleText
            x: 15
            y: 8
            text: root.title
            color: "white"
            pointSize: Global.fontSizeTitle
        }
        TalvexText {
            id: subtitleText
            x: 15
            anchors.top: titleText.bottom
            text: root.subtitle
            color: colors.offWhite
            pointSize: Global.fontSizeField
        }
        MouseArea {
            property point start
            anchors.fill: parent
            enabled: root.window !== null
            onPressed: start = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                root.window.x += mouse.x - start.x
                root.window.y += mouse.y - start.y
            }
        }
    }

    Item {
        id: contentArea
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.anyButtonsShown ? 50 : 0
        visible: root.anyButtonsShown
        // Print, Save, Save As, Cancel, Delete, then Back and Next set apart.
        Row {
            id: buttonRow
            objectName: "dialogButtonRow"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Item {
                objectName: "printButtonHolder"
                visible: root.printText !== ""
                width: printButton.width
                height: printButton.height
                TextButton {
                    id: printButton
                    objectName: "printButton"
                    width: root.buttonWidth(implicitWidth)
                    text: root.printText
                    enabled: root.printButtonEnabled && root.printEnable && root.saveEnable
                    isAccentedColors: true
                    onClicked: root.printButtonClicked()
                }
                LoadIcon {
                    objectName: "printLoadIcon"
                    anchors.centerIn: printButton
                    iconSize: Math.min(printButton.width, printButton.height) - 6
                    source: "qrc:/images/Loading_Large.svg"
                    angleIncrement: 60
                    timerInterval: 150
                    show: !printButton.enabled && root.printLoading
                }
            }
            TextButton { objectName: "saveButton"; width: root.buttonWidth(implicitWidth); text: root.saveText; visible: text !== ""; enabled: root.saveButtonEnabled && root.saveEnable; isAccentedColors: true; onClicked: root.saveButtonClicked() }
            TextButton { objectName: "saveAsButton"; width: root.buttonWidth(implicitWidth); text: root.saveAsText; visible: text !== ""; enabled: root.saveAsButtonEnabled && root.saveEnable; onClicked: root.saveAsButtonClicked() }
            TextButton { objectName: "cancelButton"; width: root.buttonWidth(implicitWidth); text: root.cancelText; visible: text !== ""; enabled: root.cancelButtonEnabled; onClicked: root.cancelButtonClicked() }
            TextButton { objectName: "removeButton"; width: root.buttonWidth(implicitWidth); text: root.removeText; visible: text !== ""; enabled: root.removeButtonEnabled; onClicked: root.removeButtonClicked() }
            Item { objectName: "stepSpacer"; width: 10; height: 1; visible: root.previousText !== "" || root.nextText !== "" }
            TextButton { objectName: "previousButton"; width: root.buttonWidth(implicitWidth); text: root.previousText; visible: text !== ""; enabled: root.previousButtonEnabled; onClicked: root.previousButtonClicked() }
            TextButton { objectName: "nextButton"; width: root.buttonWidth(implicitWidth); text: root.nextText; visible: text !== ""; enabled: root.nextButtonEnabled; onClicked: root.nextButtonClicked() }
        }
    }
}
