#pragma once

#include <QMetaType>
#include <QString>

#include <functional>
#include <vector>

// The definitions of the three kinds of job settings (global, per print
// process, per hatch pattern): one row per setting with its name, value
// type and the default value for a machine model, as text. A stored value
// that is empty takes its row's default for the machine in use.
namespace ZGlobal {

enum SettingType {
    NoType = 0,
    Text = 1,
    Integer = 2,
    Number = 3,
    ScaledNumber = 4,
    ScaledThousandths = 5,
    Flag = 6,
};

struct GlobalSetting
{
    SettingType valueType = NoType;
    QString name;
    std::function<QString(int machineType)> defaultValue;
};

struct HatchSetting
{
    SettingType valueType = NoType;
    QString name;
    std::function<QString(int machineType)> defaultValue;
};

struct ProcessSetting
{
    SettingType valueType = NoType;
    QString name;
    std::function<QString(int machineType, int processType)> defaultValue;
    bool followsMachine = false;
};

// The tables in their defined order (26, 30 and 10 rows).
const std::vector<GlobalSetting> &globalSettings();
const std::vector<ProcessSetting> &processSettings();
const std::vector<HatchSetting> &hatchSettings();

// The first row with that exact name, or the empty record.
GlobalSetting globalSetting(const QString &name);
ProcessSetting processSetting(const QString &name);
HatchSetting hatchSetting(const QString &name);

// ProcessHatching (4) on the galvo series, else ProcessEngrave (1).
int defaultProcessType(int machineType);

}

Q_DECLARE_METATYPE(ZGlobal::GlobalSetting)
Q_DECLARE_METATYPE(ZGlobal::ProcessSetting)
Q_DECLARE_METATYPE(ZGlobal::HatchSetting)
