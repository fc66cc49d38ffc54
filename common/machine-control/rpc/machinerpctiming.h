#pragma once

// Pauses and time-outs of a machine's connection thread, in milliseconds.
struct MachineRpcTiming
{
    int connectTimeoutMs = 1000;
    int retryPauseMs = 1000;      // after each of the announced attempts
    int longRetryPauseMs = 10000; // after every later failed attempt
    int probePeriodMs = 1000;
    int announcedAttempts = 3;
};
