/*
 * Gives hunt failures fixed numbers and makes them printable and storable in a QVariant.
 */
#pragma once

#include <QDebug>
#include <QMetaType>

// Why a registration-mark hunt failed.
namespace HuntFailure {
enum Reason {
    Unknown = 0,
    InputOutputMismatch = 1,
    NotEnoughFound = 2,
    FirmwareGenericError = 3,
    FirmwareCameraError = 4,
    FirmwarePointOutOfBounds = 5,
    FirmwarePointNotFound = 6,
    FirmwareNotEnoughPoints = 7,
};

// Null for a value outside the enumeration.
const char *name(Reason reason);
}

QDebug operator<<(QDebug debug, HuntFailure::Reason reason);

Q_DECLARE_METATYPE(HuntFailure::Reason)
