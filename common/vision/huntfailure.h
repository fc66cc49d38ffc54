#pragma once

#include <QMetaType>

// Why a registration-mark hunt failed.
namespace HuntFailure {
enum Reason {
    Unknown = 0,
};
}

Q_DECLARE_METATYPE(HuntFailure::Reason)
