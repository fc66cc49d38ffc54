#pragma once

#include "common/processtypes.h"
#include "common/machine-control/machines/machine.h"

#include <QString>

#include <vector>

// Value type of a setting key; decides how a text value is stored when the
// defaults are applied to a process record.
enum SettingValueType {
    SettingNone = 0,
    Text = 1,
    Integer = 2, // the text as a real number plus 0.5, truncated toward zero
    Real = 3,
    Dimension = 4,
    Depth = 5,
    Boolean = 6, // an int read from "0" or "1"
};

using MachineDefault = QString (*)(Machine::MachineType);
using ProcessDefault = QString (*)(Machine::MachineType, ProcessTypes::Type);

// One entry of a key table: the key, its value type and the function that
// gives its default for a machine model (and process type).
template <typename DefaultFunction>
struct SettingKeyInfoT
{
    int type = SettingNone;
    QString key;
    DefaultFunction defaultValue = nullptr;
    bool autoRefresh = false; // process keys only: recomputed when the type changes
};

using SettingKeyInfo = SettingKeyInfoT<MachineDefault>;
using ProcessSettingKeyInfo = SettingKeyInfoT<ProcessDefault>;

// The job-wide settings (26), the settings of one print process (30) and of
// one hatch fill (10), in their fixed order. Built before main, read-only.
const std::vector<SettingKeyInfo> &jobSettingKeys();
const std::vector<ProcessSettingKeyInfo> &processSettingKeys();
const std::vector<SettingKeyInfo> &hatchSettingKeys();

// First entry with that key, or the empty entry (type 0, no default).
SettingKeyInfo jobSettingKey(const QString &key);
ProcessSettingKeyInfo processSettingKey(const QString &key);
SettingKeyInfo hatchSettingKey(const QString &key);

// The default text of an entry; "" when it has no default function.
QString defaultText(const SettingKeyInfo &info, Machine::MachineType type);
QString defaultText(const ProcessSettingKeyInfo &info, Machine::MachineType type, ProcessTypes::Type processType);

// A text value stored as its key type says (the same conversion for every
// table): Integer rounds half up, Real/Dimension/Depth give doubles,
// Boolean an int, anything else the text.
QVariant convertSettingText(int type, const QString &text);

// Passes the job-wide and process keys, in order, to the database's settings
// table (called once at start-up).
void installSettingsTableKeys();
