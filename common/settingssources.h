#pragma once

#include <QObject>

// Enumeration shared by the program code and QML (see ZGlobal).
class SettingsSources : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    enum class Settings_Sources {
        SourceTalvexDefault_Obsolete = 0,
        SourcePreviousSettings = 1,
        SourceSplitByColor = 2,
        SourceSplitByHairlines = 3,
        SourceSplitByColorAndHairlines = 4,
    };
    Q_ENUM(Settings_Sources)
};
