import QtQuick 2.15

// Keeps two slider controls at the same value once both are ready.
CItem {
    id: root
    property var target1: null
    property var target2: null
    property int value1: target1 ? Math.round(target1.value) : 0
    property int value2: target2 ? Math.round(target2.value) : 0
    property bool when1: target2 ? target2.loaded : false
    property bool when2: target2 ? target2.loaded : false
    property var initialValue
    property bool initialValueLoaded: false
    signal valuesUpdated()

    function tryLoad() {
        if (initialValueLoaded || !loaded || !when1 || !when2 || !target1)
            return
        target1.setValue(initialValue)
        initialValueLoaded = true
    }
    onWhen1Changed: tryLoad()
    onWhen2Changed: tryLoad()
    onLoadedChanged: tryLoad()
    onValue1Changed: {
        if (value1 === value2 || !target2)
            return
        target2.setValue(value1)
        if (initialValueLoaded)
            valuesUpdated()
    }
    onValue2Changed: if (value2 !== value1 && target1) target1.setValue(value2)
}
