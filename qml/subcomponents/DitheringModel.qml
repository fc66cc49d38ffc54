import QtQuick 2.15

// The dithering methods, each at the index of its dithering value (0 to 6).
ListModel {
    function getTextArray() {
        var names = []
        for (var i = 0; i < count; ++i)
            names.push(get(i).name)
        return names
    }
    ListElement { name: qsTr("None") }
    ListElement { name: qsTr("Standard") }
    ListElement { name: "Floyd Steinberg" }
    ListElement { name: "Jarvis" }
    ListElement { name: "Stucki" }
    ListElement { name: "Bayer" }
    ListElement { name: "Brighten" }
}
