import QtQuick 2.15

// The "!" mark of a field whose value is wrong (or only questionable).
HelpIndicator {
    property bool isWarning: false
    symbol: "!"
    color: isWarning ? colors.yellow : colors.lightRed
    border.color: isWarning ? colors.orange : colors.talvexRed
    symbolColor: isWarning ? colors.orange : colors.talvexRed
}
