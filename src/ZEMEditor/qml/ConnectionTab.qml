import QtQuick 2.12
import QtQuick.Controls 2.12
import KVQml 1.0
import "qrc:/qml/controls" as Controls

// The "Online" tab of the System page: the units found (or a typed
// address), pull or push, Connect and Disconnect, and the connection's
// state machine with its questions and notices. It only drives its back
// end (backEnd, the main window's remote connection manager), which
// connects, synchronises and reports. Drawn in design units of 2712 x 1415.
Rectangle {
    id: tab
    objectName: "connectionTab"

    property var backEnd: null
    // The typed address while it is valid, else empty.
    property string ipAddressText: ""
    readonly property bool connectedStateFlag: machineState === "Connected"
    property date connectionLostDate
    property bool connectionLostDateSet: false
    property string selectedUserName: ""
    property bool pushChosen: false
    property bool connectAllowed: false

    // The state machine: one of the states below, the three questions of
    // Connecting ("Reconfigure", "UserSelection", "Password") within it.
    property string machineState: ""
    readonly property var connectingStates: ["Connecting", "Reconfigure", "UserSelection", "Password"]
    readonly property bool connecting: connectingStates.indexOf(machineState) >= 0
    readonly property bool blocking: machineState !== "" && machineState !== "Disconnected"
                                     && machineState !== "Connected" && machineState !== "WaitingForDisconnect"
    readonly property string nameIp: backEnd ? backEnd.currentUnitName + " " + backEnd.currentUnitIpAddress : ""
    readonly property string lostTime: backEnd && connectionLostDateSet ? backEnd.padTo2(connectionLostDate.getHours()) + ":"
                                                 + backEnd.padTo2(connectionLostDate.getMinutes()) + ":"
                                                 + backEnd.padTo2(connectionLostDate.getSeconds()) : ""
    readonly property string statusText: {
        switch (machineState) {
        // The push warning asks before anything is done, and a warning
        // waits on the connection: the status stays what it was.
        case "Disconnected":
        case "PushWarning": return qsTr("Disconnected")
        case "Connecting": return qsTr("Connecting to ") + nameIp
        case "Reconfigure": return qsTr("Target system doesn't match")
        case "UserSelection": return qsTr("User selection requested for ") + nameIp
        case "Password": return qsTr("Password requested for ") + nameIp
        case "Connected":
        case "Warning": return qsTr("Connected to ") + nameIp
        case "WaitingForDisconnect": return qsTr("Disconnecting...")
        case "FailedToConnect": return qsTr("Failed to connect to ") + nameIp
        case "ConnectionFailure":
        case "SurfaceFailure": return qsTr("Connection to ") + nameIp + qsTr(" failed at ") + lostTime
        }
        return ""
    }
    property string noticeText: qsTr("Connection failed")

    readonly property real sx: width > 0 ? width / implicitWidth : 1
    readonly property real sy: height > 0 ? height / implicitHeight : 1
    readonly property real keyFont: 32 * sx
    // Dark text where the ground is light (the selected row's blue, the
    // address field's grey): white on them reads at under 3.5 : 1.
    readonly property color darkText: Qt.rgba(29 / 255, 29 / 255, 29 / 255, 1)

    signal requestConnectionTabOnly(bool connectionTabOnly, bool restoreOriginalTab)
    signal connected()
    signal requestBlockSystemSetup(bool block)

    implicitWidth: 2712
    implicitHeight: 1415
    color: Qt.rgba(75 / 255, 89 / 255, 91 / 255, 1)

    onBlockingChanged: requestBlockSystemSetup(blocking)

    function enter(next) {
        var wasConnecting = connecting
        if (machineState === "Disconnected")
            connectAllowed = false
        machineState = next
        passwordField.text = ""
        passwordError.visible = false
        userRefusal.visible = false
        switch (next) {
        case "Disconnected":
            connectionLostDateSet = false
            connectAllowed = true
            requestConnectionTabOnly(false, false)
            break
        case "Connecting":
            if (!wasConnecting)
                requestConnectionTabOnly(true, false)
            break
        case "Connected":
            requestConnectionTabOnly(false, false)
            connected()
            // A unit's time to live already low (the warning came while
            // connecting) is a warning now.
            if (backEnd && (backEnd.surfaceTTLLow || backEnd.dedodUriTTLLow))
                enter("Warning")
            break
        case "FailedToConnect":
            noticeText = qsTr("Failed to connect to") + "\n" + nameIp + "\n"
                         + (backEnd ? backEnd.connectionFailureReason : "")
            break
        case "ConnectionFailure":
        case "SurfaceFailure":
            if (!connectionLostDateSet) {
                connectionLostDate = new Date()
                connectionLostDateSet = true
            }
            requestConnectionTabOnly(true, true)
            noticeText = next === "ConnectionFailure"
                    ? qsTr("Connection to") + "\n" + nameIp + "\n" + qsTr("failed at ") + lostTime
                    : qsTr("Connection to the surface") + "\n" + nameIp + "\n" + qsTr("failed at ") + lostTime
                      + "\n" + qsTr("Remain connected to the Tarvex?")
            break
        case "Warning":
            requestConnectionTabOnly(true, true)
            connectionLostDate = new Date()
            connectionLostDateSet = true
            break
        }
    }

    // The user's actions, as the keys call them.
    function connectPressed() {
        if (machineState !== "Disconnected" || !connectEnabled)
            return
        if (pushChosen) {
            enter("PushWarning")
            return
        }
        var address = ipAddressText
        enter("Connecting")
        backEnd.connectToUnit(false, address)
    }
    function disconnectPressed() {
        if (machineState === "Connected" || machineState === "SurfaceFailure") {
            enter("WaitingForDisconnect")
            backEnd.disconnect()
        }
    }
    function answer(key) {
        switch (machineState + "/" + key) {
        case "PushWarning/Yes":
            var address = ipAddressText
            enter("Connecting")
            backEnd.connectToUnit(true, address)
            break
        case "PushWarning/No": enter("Disconnected"); break
        case "Reconfigure/Yes":
            enter("Connecting")
            backEnd.permissionGranted()
            break
        case "Reconfigure/No":
            enter("WaitingForDisconnect")
            backEnd.permissionRefused()
            break
        case "UserSelection/Cancel":
        case "Password/Cancel":
            enter("WaitingForDisconnect")
            backEnd.cancelConnection()
            break
        case "FailedToConnect/Ok":
        case "ConnectionFailure/Ok": enter("Disconnected"); break
        case "SurfaceFailure/Remain": enter("Connected"); break
        case "SurfaceFailure/Disconnect": disconnectPressed(); break
        }
    }
    function mayChooseUser(row) {
        var user = backEnd.activeUserList.get(row)
        return !backEnd.connectingAsMaster || (user && user.hasPushPermission)
    }
    function chooseUser(row) {
        if (machineState !== "UserSelection")
            return
        if (!mayChooseUser(row)) {
            userRefusal.visible = true
            return
        }
        selectedUserName = backEnd.activeUserList.get(row).userName
        enter("Connecting")
        backEnd.selectActiveUser(row)
    }
    function submitPassword() {
        if (machineState !== "Password")
            return
        var text = passwordField.text
        passwordField.text = ""
        if (backEnd.passwordEntered(text))
            enter("Connecting")
        else
            passwordError.visible = true
    }

    readonly property bool firstRowSelected: backEnd && backEnd.unitNames.count > 0
                                             && backEnd.unitNames.get(0).selected
    // The first row (a typed address) needs a valid address, whatever else
    // counts as selected.
    readonly property bool connectEnabled: connectAllowed && (firstRowSelected ? ipAddressText !== ""
                                                                               : (backEnd && backEnd.anySelected))

    Connections {
        target: tab.backEnd
        ignoreUnknownSignals: true
        function onConnected() { if (tab.connecting) tab.enter("Connected") }
        function onReconfigureRequested() { if (tab.connecting) tab.enter("Reconfigure") }
        function onUserSelectionRequired() { if (tab.connecting) tab.enter("UserSelection") }
        function onPasswordRequired() { if (tab.connecting) tab.enter("Password") }
        function onConnectionAttemptFailed() { if (tab.connecting) tab.enter("FailedToConnect") }
        function onDedodUriConnectionLost() {
            if (tab.connecting)
                tab.enter("FailedToConnect")
            else if (["Connected", "SurfaceFailure", "Warning"].indexOf(tab.machineState) >= 0)
                tab.enter("ConnectionFailure")
        }
        function onSurfaceConnectionLost() {
            if (tab.connecting)
                tab.enter("FailedToConnect")
            else if (tab.machineState === "Connected" || tab.machineState === "Warning")
                tab.enter("SurfaceFailure")
        }
        function onSurfaceLowTTLWarning() { tab.warningEvent() }
        function onDedodUriLowTTLWarning() { tab.warningEvent() }
        function onDisconnected() { if (tab.machineState === "WaitingForDisconnect") tab.enter("Disconnected") }
    }
    function warningEvent() {
        if (machineState === "Connected")
            enter("Warning")
        else if (machineState === "Warning" && !backEnd.surfaceTTLLow && !backEnd.dedodUriTTLLow)
            enter("Connected")
    }

    Component.onCompleted: {
        var state = backEnd ? backEnd.connectionState : 0
        enter(state === 2 ? "Connected" : state === 1 ? "Connecting" : "Disconnected")
    }

    Text {
        x: 25 * tab.sx
        y: 100 * tab.sy
        text: qsTr("Connect to: ")
        color: "white"
        font.family: "Arial"
        font.pixelSize: tab.keyFont
    }

    // The units: the first row stands for a typed address.
    Rectangle {
        id: unitList
        x: 25 * tab.sx
        y: 170 * tab.sy
        width: 770 * tab.sx
        height: 470 * tab.sy
        color: Qt.rgba(40 / 255, 46 / 255, 47 / 255, 1)
        ListView {
            id: unitView
            objectName: "unitList"
            anchors.fill: parent
            clip: true
            model: tab.backEnd ? tab.backEnd.unitNames : null
            ScrollBar.vertical: ScrollBar { width: 20 * tab.sx; policy: ScrollBar.AsNeeded }
            delegate: Rectangle {
                objectName: "unitRow"
                width: unitView.width
                height: 80 * tab.sy
                color: model.qtObject.selected ? Qt.rgba(3 / 255, 172 / 255, 238 / 255, 1) : "transparent"
                Text {
                    objectName: "unitName"
                    width: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    leftPadding: 10 * tab.sx
                    text: model.qtObject.name
                    color: model.qtObject.selected ? tab.darkText : "white"
                    font.family: "Arial"
                    font.pixelSize: tab.keyFont
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "unitKind"
                    visible: index > 0
                    x: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.qtObject.tarvex ? qsTr("Tarvex only") : qsTr("Surface and Tarvex")
                    color: model.qtObject.selected ? tab.darkText : "white"
                    font.family: "Arial"
                    font.pixelSize: tab.keyFont
                }
                TextField {
                    id: addressField
                    objectName: "addressField"
                    visible: index === 0
                    enabled: model.qtObject.selected
                    focus: visible && enabled && tab.machineState !== "Password"
                    x: parent.width / 2
                    width: parent.width / 2 - 10 * tab.sx
                    height: parent.height - 10 * tab.sy
                    anchors.verticalCenter: parent.verticalCenter
                    placeholderText: qsTr("Enter IP address")
                    color: "black"
                    placeholderTextColor: tab.darkText
                    font.pixelSize: tab.keyFont
                    // The row's height follows the page's height and the font
                    // its width: on a wide, low page the style's padding left
                    // no room for the typed line, whose top was cut off.
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    background: Rectangle { color: Qt.rgba(135 / 255, 139 / 255, 140 / 255, 1) }
                    onTextChanged: tab.ipAddressText = tab.backEnd.isIPAddressValid(text) ? text : ""
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !(index === 0 && model.qtObject.selected)
                    onClicked: {
                        model.qtObject.selected = true
                        if (index === 0)
                            addressField.forceActiveFocus()
                    }
                }
            }
        }
        // Under the typed address's row while no unit is listed: whether the
        // search still runs or has found none.
        Text {
            id: unitSearchText
            objectName: "unitSearchText"
            readonly property int search: tab.backEnd ? tab.backEnd.unitSearch : 0
            visible: text !== ""
            x: 10 * tab.sx
            y: 80 * tab.sy
            width: parent.width - 20 * tab.sx
            height: 80 * tab.sy
            verticalAlignment: Text.AlignVCenter
            text: search === 1 ? qsTr("Searching\u2026") : search === 2 ? qsTr("No units found") : ""
            color: "white"
            font.family: "Arial"
            font.pixelSize: tab.keyFont
        }
    }

    Row {
        x: 25 * tab.sx
        y: 700 * tab.sy
        spacing: 25 * tab.sx
        Controls.FactoryButton2 {
            id: pullButton
            objectName: "pullButton"
            // Lit while chosen: a release on it chooses it, and on the one
            // chosen changes nothing.
            driver: QtObject {
                readonly property bool value: !tab.pushChosen
                function setValue(chosen) { if (chosen) tab.pushChosen = false }
            }
            enabled: tab.connectEnabled
            width: 360 * tab.sx
            height: 80 * tab.sy
            styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
            text: qsTr("Pull settings from unit")
            fontPixelSize: tab.keyFont
        }
        Controls.FactoryButton2 {
            id: pushButton
            objectName: "pushButton"
            driver: QtObject {
                readonly property bool value: tab.pushChosen
                function setValue(chosen) { if (chosen) tab.pushChosen = true }
            }
            enabled: tab.connectEnabled
            width: 360 * tab.sx
            height: 80 * tab.sy
            styleText: "BUTTON_EDITOR_BLUE_RECT_BUTTON"
            text: qsTr("Push settings to unit")
            fontPixelSize: tab.keyFont
        }
    }

    Row {
        x: 25 * tab.sx
        y: 840 * tab.sy
        spacing: 25 * tab.sx
        Controls.FactoryButton2 {
            objectName: "connectButton"
            latching: false
            enabled: tab.connectEnabled
            width: 250 * tab.sx
            height: 80 * tab.sy
            styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
            text: qsTr("Connect")
            fontPixelSize: tab.keyFont
            onOnChanged: if (!on && !cancelled) tab.connectPressed()
        }
        Controls.FactoryButton2 {
            objectName: "disconnectButton"
            latching: false
            visible: tab.machineState === "Connected"
            width: 250 * tab.sx
            height: 80 * tab.sy
            styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
            text: qsTr("Disconnect")
            fontPixelSize: tab.keyFont
            onOnChanged: if (!on && !cancelled) tab.disconnectPressed()
        }
    }

    Text {
        id: statusLabel
        x: 25 * tab.sx
        y: 980 * tab.sy
        text: qsTr("Status: ")
        color: "white"
        font.family: "Arial"
        font.pixelSize: tab.keyFont
    }
    // A text's width leaves out its trailing space: the status stands that
    // space after "Status: ", as the caption's own text has it.
    TextMetrics {
        id: statusSpace
        font: statusLabel.font
        text: " "
    }
    Text {
        objectName: "statusText"
        anchors.left: statusLabel.right
        anchors.leftMargin: statusSpace.advanceWidth
        anchors.top: statusLabel.top
        text: tab.statusText
        color: "white"
        font.family: "Arial"
        font.pixelSize: tab.keyFont
    }
    Rectangle {
        objectName: "progressBar"
        visible: tab.connecting
        x: 25 * tab.sx
        y: statusLabel.y + statusLabel.height + 20 * tab.sy
        width: 770 * tab.sx
        height: 40 * tab.sy
        color: Qt.rgba(40 / 255, 46 / 255, 47 / 255, 1)
        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, tab.backEnd ? tab.backEnd.progressBarLevel : 0))
            height: parent.height
            color: Qt.rgba(3 / 255, 172 / 255, 238 / 255, 1)
        }
    }

    // The overlays: each covers the tab and swallows touches.
    ConnectionOverlay {
        host: tab
        objectName: "pushWarning"
        visible: tab.machineState === "PushWarning"
        boxWidth: 1200
        ConnectionOverlayText {
            host: tab
            y: 30 * tab.sy
            text: qsTr("All of the current settings on your Qirvo, including Scenes, Libaries, Routing &") + "\n"
                  + qsTr("Processing, will be erased and replaced with your Vantor settings.") + "\n\n"
                  + qsTr("Are you sure you want to connect?")
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40 * tab.sx
            ConnectionOverlayKey { host: tab; answer: qsTr("Yes") }
            ConnectionOverlayKey { host: tab; answer: qsTr("No") }
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "reconfigure"
        visible: tab.machineState === "Reconfigure"
        boxWidth: 1200
        ConnectionOverlayText {
            host: tab
            y: 30 * tab.sy
            text: qsTr("Vantor's setup does not match the system you are trying to connect to.") + "\n\n"
                  + qsTr("Do you want Vantor to reconfigure itself to match the target system?")
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40 * tab.sx
            ConnectionOverlayKey { host: tab; answer: qsTr("Yes") }
            ConnectionOverlayKey { host: tab; answer: qsTr("No") }
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "userSelection"
        visible: tab.machineState === "UserSelection"
        boxHeight: 200 + 80 * (tab.backEnd && tab.backEnd.activeUserList ? tab.backEnd.activeUserList.count : 0)
        ConnectionOverlayText { host: tab; y: 20 * tab.sy; text: qsTr("Please select a user") }
        Column {
            y: 80 * tab.sy
            width: parent.width
            Repeater {
                model: tab.backEnd ? tab.backEnd.activeUserList : null
                delegate: Text {
                    width: parent.width
                    height: 80 * tab.sy
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: model.qtObject.userName
                    color: tab.mayChooseUser(index) ? "white" : Qt.rgba(1, 1, 1, 0.4)
                    font.family: "Arial"
                    font.pixelSize: tab.keyFont
                    MouseArea { anchors.fill: parent; onReleased: tab.chooseUser(index) }
                }
            }
        }
        Text {
            id: userRefusal
            objectName: "userRefusal"
            visible: false
            anchors.bottom: userCancel.top
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("User does not have push permission")
            color: Qt.rgba(255 / 255, 100 / 255, 100 / 255, 1)
            font.pixelSize: tab.keyFont
        }
        ConnectionOverlayKey {
            host: tab
            id: userCancel
            answer: qsTr("Cancel")
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "password"
        visible: tab.machineState === "Password"
        onVisibleChanged: { passwordField.text = ""; passwordError.visible = false }
        ConnectionOverlayText { host: tab; y: 20 * tab.sy; text: qsTr("Please enter the password for ") + tab.selectedUserName }
        TextField {
            id: passwordField
            objectName: "passwordField"
            x: 50 * tab.sx
            y: 120 * tab.sy
            width: parent.width - 100 * tab.sx
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            passwordCharacter: "\u2022"
            passwordMaskDelay: 1000
            maximumLength: 16
            inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
            onTextEdited: passwordError.visible = false
            onAccepted: tab.submitPassword()
        }
        Text {
            id: passwordError
            objectName: "passwordError"
            visible: false
            anchors.top: passwordField.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Password incorrect")
            color: Qt.rgba(255 / 255, 100 / 255, 100 / 255, 1)
            font.pixelSize: tab.keyFont
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40 * tab.sx
            Controls.FactoryButton2 {
                latching: false
                width: 200 * tab.sx
                height: 80 * tab.sy
                styleText: "BUTTON_EDITOR_BLUE_WHITE_RECT_BUTTON"
                text: qsTr("Ok")
                fontPixelSize: tab.keyFont
                onOnChanged: if (!on && !cancelled) tab.submitPassword()
            }
            ConnectionOverlayKey { host: tab; answer: qsTr("Cancel") }
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "notice"
        visible: ["FailedToConnect", "ConnectionFailure"].indexOf(tab.machineState) >= 0
        // Tall enough for its text above its key: a failure that names the
        // scenes the unit left behind runs to many lines.
        boxHeight: Math.max(400, noticeLines.contentHeight / tab.sy + 30 + 30 + 80 + 30)
        ConnectionOverlayText {
            id: noticeLines
            host: tab
            objectName: "noticeText"
            y: 30 * tab.sy
            text: tab.noticeText
        }
        ConnectionOverlayKey {
            host: tab
            answer: qsTr("Ok")
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "surfaceFailure"
        visible: tab.machineState === "SurfaceFailure"
        ConnectionOverlayText { host: tab; y: 30 * tab.sy; text: tab.noticeText }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * tab.sy
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40 * tab.sx
            ConnectionOverlayKey { host: tab; answer: qsTr("Remain") }
            ConnectionOverlayKey { host: tab; answer: qsTr("Disconnect") }
        }
    }
    ConnectionOverlay {
        host: tab
        objectName: "warning"
        visible: tab.machineState === "Warning"
        ConnectionOverlayText {
            host: tab
            anchors.centerIn: parent
            text: qsTr("Connection problem") + "\n" + qsTr("Please wait")
        }
    }
}
