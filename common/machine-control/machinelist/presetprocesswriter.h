#pragma once

#include <QString>

#include "common/database/database_entrystructure.h"

// Writes the process of a material preset as a process list (one "process"
// element in a "list", its settings as attributes in ascending name order,
// an empty query and no pages), and brings a preset's hatch list text into
// the canonical form in which hatch lists are stored.
class PresetProcessWriter
{
public:
    static QString processListXml(const EntryStructure &process);
    static QString hatchListXml(const QString &hatchText);
};
