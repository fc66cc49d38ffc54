#pragma once

#include <QString>

// The hatch list of a material preset in the form in which hatch lists are
// stored: the library's text read and written again, attributes of each
// element in ascending name order, no formatting; empty for a text that
// is empty or not well-formed.
class PresetHatchList
{
public:
    static QString canonicalXml(const QString &hatchText);
};
