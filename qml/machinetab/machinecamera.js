// Whether the camera of the active machine is connected, for the machine
// rows and the machine tile. Not a library: it reads the camera objects of
// the scene that imports it.

function cameraConnected(active) {
    if (!active)
        return false
    if (active.isSorvekRpcMachine === 1)
        return typeof vision_refactor !== "undefined" && vision_refactor !== null && vision_refactor.isConnected
    if (active.isSorvek === 1)
        return typeof sorvek_vision !== "undefined" && sorvek_vision !== null && sorvek_vision.isConnected
    return false
}
