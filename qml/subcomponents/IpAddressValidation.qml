import QtQuick 2.15

// The acceptable shapes of a machine address: four dot-separated groups of
// one to three digits, and with IPv6 switched on the usual IPv6 forms.
TextValidation {
    readonly property bool ipv6: (typeof manager !== "undefined" && manager) ? manager.ipv6Enabled : false
    readonly property var inputValidation: RegExpValidator {
        regExp: ipv6 ? /[\w:%.]*/ : /[0-9.]*/
    }
    validator: RegExpValidator {
        regExp: ipv6
            ? /^((\d{1,3}\.){3}\d{1,3}|([0-9a-fA-F]{1,4}:){7}[0-9a-fA-F]{1,4}|(([0-9a-fA-F]{1,4}:){1,7}:)|(([0-9a-fA-F]{1,4}:){1,6}:[0-9a-fA-F]{1,4})|(([0-9a-fA-F]{1,4}:){1,5}(:[0-9a-fA-F]{1,4}){1,2})|(([0-9a-fA-F]{1,4}:){1,4}(:[0-9a-fA-F]{1,4}){1,3})|(([0-9a-fA-F]{1,4}:){1,3}(:[0-9a-fA-F]{1,4}){1,4})|(([0-9a-fA-F]{1,4}:){1,2}(:[0-9a-fA-F]{1,4}){1,5})|([0-9a-fA-F]{1,4}:(:[0-9a-fA-F]{1,4}){1,6})|(:((:[0-9a-fA-F]{1,4}){1,7}|:))|(fe80:(:[0-9a-fA-F]{0,4}){0,4}%[0-9a-zA-Z]+)|(::(ffff(:0{1,4})?:)?(\d{1,3}\.){3}\d{1,3})|(([0-9a-fA-F]{1,4}:){1,4}:(\d{1,3}\.){3}\d{1,3}))$/
            : /^(\d{1,3}\.){3}\d{1,3}$/
    }
}
