#pragma once

// Value types that a Sorvek machine's replies decode into.
#include <QMetaType>

#include <cstdint>

// Head position in inches (x, y) and table height in inches (z).
struct AxisPositionType
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The away position as the machine reports it, unscaled.
struct AwayPositionType
{
    double value1 = 0.0;
    double value2 = 0.0;
    double value3 = 0.0;
    double value4 = 0.0;
};

struct PowerSpeedFreqType
{
    int power = 0;
    int speed = 0;
    int frequency = 0;
};

struct SystemInfoType
{
    int32_t info1 = 0;
    int32_t info2 = 0;   // holds a 16-bit value
    uint8_t info3 = 0;
};

struct StatusInfoType
{
    int32_t status1 = 0;
    int32_t status2 = 0;
    int16_t status3 = 0;
    int32_t status4 = 0;
    int32_t status5 = 0;
    int32_t status6 = 0;
};

// The 16-bit reply code of a report.
struct CommandTypeDecode
{
    int code = 0;
};

Q_DECLARE_METATYPE(AxisPositionType)
Q_DECLARE_METATYPE(AwayPositionType)
Q_DECLARE_METATYPE(PowerSpeedFreqType)
Q_DECLARE_METATYPE(SystemInfoType)
Q_DECLARE_METATYPE(StatusInfoType)
Q_DECLARE_METATYPE(CommandTypeDecode)
