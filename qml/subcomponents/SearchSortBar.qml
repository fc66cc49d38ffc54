import QtQuick 2.15
import QmlSortTypes 1.0
import "qrc:/main/_globals.js" as Global

// The sort selector and search field of a list, on a blue strip.
Item {
    id: root
    property var model: null
    property bool allowSortingByDates: false
    readonly property var sortEntries: allowSortingByDates
                                       ? [qsTr("Standard"), qsTr("Created"), qsTr("Last Printed"), qsTr("Alphabetical")]
                                       : [qsTr("Standard"), qsTr("Alphabetical")]
    property alias sortSelector: sortSelector
    property alias searchBar: searchBar
    signal clicked()

    // The model's sort type for a selector entry.
    function sortTypeFor(text) {
        if (text === qsTr("Created"))
            return QmlSortTypes.SortCreation
        if (text === qsTr("Last Printed"))
            return QmlSortTypes.SortPrint
        if (text === qsTr("Alphabetical"))
            return QmlSortTypes.SortAlphabetical
        return QmlSortTypes.SortDefault
    }

    implicitWidth: leftEnd.width + strip.width + rightEnd.width
    height: 30

    Row {
        anchors.fill: parent
        Image {
            id: leftEnd
            height: root.height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/search/Search_Sort_Left.svg"
        }
        Rectangle {
            id: strip
            // Wider where the translated placeholder of the search needs it.
            width: Math.max(270, 120 + 6 + 12 + 10 + searchBar.placeholderFitWidth)
            height: root.height
            gradient: Gradient {
                GradientStop { position: 0; color: colors.mediumBlue }
                GradientStop { position: 1; color: colors.talvexBlue }
            }
            Row {
                anchors.centerIn: parent
                spacing: 6
                Rectangle {
                    width: 120
                    height: 20
                    radius: 10
                    color: colors.offWhite
                    ComboSelect {
                        id: sortSelector
                        objectName: "sortSelector"
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        height: 16
                        model: root.sortEntries
                        onCurrentTextChanged: if (root.model) root.model.sortType = root.sortTypeFor(currentText)
                    }
                }
                Rectangle {
                    width: strip.width - 120 - 6 - 12
                    height: 20
                    radius: 10
                    color: colors.offWhite
                    SearchBarSimple {
                        id: searchBar
                        objectName: "searchBar"
                        anchors.fill: parent
                        anchors.leftMargin: 6
                        anchors.rightMargin: 4
                        model: root.model
                        fieldColor: "transparent"
                        onClicked: root.clicked()
                    }
                }
            }
        }
        Image {
            id: rightEnd
            height: root.height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/search/Search_Sort_Right.svg"
        }
    }
}
