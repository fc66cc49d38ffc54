import QtQuick 2.15

// A machine's picture and name.
Item {
    property string title: ""
    property string image: ""
    implicitHeight: 48
    Image {
        id: picture
        width: 48; height: 40
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: parent.image
        asynchronous: true
    }
    Text {
        anchors.left: picture.right
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        text: parent.title
        elide: Text.ElideRight
        width: parent.width - picture.width - 6
    }
}
