import QtQuick 2.15

// Keeps two controls' values in step once both are ready: each side takes
// the other's value.
Item {
    id: root
    property var target1: null
    property string propertyName1: ""
    property var value1
    property bool when1: false
    property var target2: null
    property string propertyName2: ""
    property var value2
    property bool when2: false
    property var initialValue
    property bool completed: false
    readonly property bool initialValueLoaded: completed && when1 && when2
    signal valuesUpdated()

    Component.onCompleted: completed = true
    onValue1Changed: if (initialValueLoaded) valuesUpdated()

    Binding {
        target: root.target1
        property: root.propertyName1
        value: root.initialValueLoaded ? root.value2 : root.initialValue
        when: root.target1 !== null && root.propertyName1 !== ""
    }
    Binding {
        target: root.target2
        property: root.propertyName2
        value: root.initialValueLoaded ? root.value1 : root.initialValue
        when: root.target2 !== null && root.propertyName2 !== ""
    }
}
