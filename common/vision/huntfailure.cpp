/*
 * Turns a hunt failure reason into text for the log, or into its bare number when the value has no
 * name.
 */
#include "common/vision/huntfailure.h"

const char *HuntFailure::name(Reason reason)
{
    switch (reason) {
    case Unknown: return "Unknown";
    case InputOutputMismatch: return "InputOutputMismatch";
    case NotEnoughFound: return "NotEnoughFound";
    case FirmwareGenericError: return "FirmwareGenericError";
    case FirmwareCameraError: return "FirmwareCameraError";
    case FirmwarePointOutOfBounds: return "FirmwarePointOutOfBounds";
    case FirmwarePointNotFound: return "FirmwarePointNotFound";
    case FirmwareNotEnoughPoints: return "FirmwareNotEnoughPoints";
    }
    // Reached by a value outside the enumeration.
    return nullptr;
}

QDebug operator<<(QDebug debug, HuntFailure::Reason reason)
{
    // Undoes noquote on return, so the caller's stream keeps its own quoting.
    QDebugStateSaver saver(debug);
    if (const char *text = HuntFailure::name(reason))
        debug.noquote() << text;
    else
        debug << int(reason);
    return debug;
}
