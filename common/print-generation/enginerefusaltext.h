#pragma once

#include <QString>

// The settings engine gives its reasons for refusing a test grid as fixed
// English texts (some with numbers or names in them); the operator reads
// them in the program's language. A report of several checks comes one
// "field: reason" line each; the field names stay as the engine writes them.
// A text that is not one of the engine's known reasons is left as it is.
class EngineRefusalText
{
public:
    static QString translated(const QString &engineText);
};
