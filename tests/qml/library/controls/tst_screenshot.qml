import QtQuick 2.15
import QtTest 1.2
import "qrc:/subcomponents"

// The controls as a person sees them, saved for a look.
Rectangle {
    id: scene
    width: 640
    height: 420
    color: "white"

    QtObject {
        id: listModel
        property string searchText: ""
        property int sortType: 0
    }

    Column {
        x: 10
        y: 10
        spacing: 8
        SearchSortBar { model: listModel; allowSortingByDates: true }
        SearchBarSimple { width: 220; model: listModel }
        Row {
            spacing: 8
            TalvexFramedTextInput {
                width: 140
                units: "mm"
                editableText: "4.5"
                validator: DoubleValidator { bottom: 0; top: 10; decimals: 1 }
            }
            TalvexFramedTextInput {
                width: 140
                units: "mm"
                editableText: "11"
                validator: DoubleValidator { bottom: 0; top: 10; decimals: 1 }
            }
            TalvexFramedTextInput { width: 140; editableText: "7"; enabled: false }
            TalvexFramedTextInput { width: 140; editableText: "Read only"; isEditable: false }
        }
        Row {
            spacing: 8
            TalvexTextInput { width: 140; height: 20; placeholderText: "Job name" }
            TalvexBrowseLocation { width: 200; height: 22 }
            TextTag { text: "CO2 60 W" }
            ErrorIndicator {}
            ErrorIndicator { isWarning: true }
        }
        Row {
            spacing: 8
            Header { width: 200; title: "Selected header" }
            Header { width: 200; title: "Header"; isSelected: false }
            Rectangle {
                width: 120; height: 20; color: colors.talvexBlue
                ProgressBar { anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter; width: 70; value: 0.6 }
            }
        }
        Row {
            spacing: 8
            Item {
                width: 300
                height: 160
                Column {
                    width: 300
                    HistoryHeader { width: 300 }
                    HistoryRow { width: 300; pName: "Coasters"; pLastPrint: "01/12/2026" }
                    HistoryRow { width: 300; pName: ""; pLastPrint: "02/12/2026" }
                }
            }
            Item {
                width: 200
                height: 160
                Flickable {
                    id: flick
                    anchors.fill: parent
                    contentWidth: 600
                    contentHeight: 500
                    clip: true
                    Rectangle {
                        width: 600; height: 500
                        gradient: Gradient {
                            GradientStop { position: 0; color: colors.lightLightGray }
                            GradientStop { position: 1; color: colors.mediumBlue }
                        }
                    }
                }
                ScrollBar { flickable: flick; anchors.right: parent.right; allowSizeAnimation: false }
                ScrollBarHorizontal { flickable: flick; anchors.bottom: parent.bottom; allowSizeAnimation: false }
            }
        }
    }

    TestCase {
        name: "Screenshot"
        when: windowShown

        function test_saveControls() {
            var saved = false
            verify(scene.grabToImage(function(result) {
                saved = result.saveToFile(artefactDir + "/controls.png")
            }))
            tryVerify(function() { return saved }, 5000)
        }
    }
}
