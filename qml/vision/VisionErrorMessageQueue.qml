import QtQuick 2.15

// New vision error messages shown one after the other: each message is
// queued; a repeating 3 s timer (firing at once when it starts) shows the
// oldest queued message and, with an empty queue, hides it. The timer is
// never stopped, so later messages wait for the next tick.
QtObject {
    id: root
    property var target: (typeof vision_target !== "undefined") ? vision_target : null
    property var queue: []
    property string current: ""
    readonly property bool showing: current !== ""
    signal shown(string message)

    function push(message) {
        queue.push(message)
        if (!timer.running) {
            timer.start()
            tick() // the first tick comes at once
        }
    }
    function tick() {
        if (queue.length === 0) {
            current = ""
            return
        }
        current = queue.shift()
        shown(current)
    }

    property Timer timer: Timer {
        interval: 3000
        repeat: true
        onTriggered: root.tick()
    }
    property Connections connections: Connections {
        target: root.target
        ignoreUnknownSignals: true
        function onNewErrorMessageEncountered(message) { root.push(message) }
    }
}
