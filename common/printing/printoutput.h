#pragma once

// Receives the data that the print workers generate (a print file, a time
// estimate, ...).
class PrintOutput
{
public:
    virtual ~PrintOutput() = default;
};
