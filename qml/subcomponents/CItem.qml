import QtQuick 2.15

// The library's plain base item.
Item {
}
