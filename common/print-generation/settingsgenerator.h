#pragma once

#include <QObject>

// The material test-grid generator; QML reads its enumerations through the
// uncreatable type "QmlSettingsGen" 1.0.
class SettingsGenerator : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class VaryType {
        Speed = 0,
        Power = 1,
        Freq = 2,
        Resolution = 3,
        Thickness = 4,
        Dithering = 5,
        GrayValue = 6,
        Waveform = 7,
        HatchSpacing = 8,
        HatchAngle = 9,
        HatchPasses = 10,
    };
    Q_ENUM(VaryType)

    enum class VaryAxis {
        AxisX = 0,
        AxisY = 1,
    };
    Q_ENUM(VaryAxis)
};
