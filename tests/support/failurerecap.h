#pragma once

#include <gtest/gtest.h>

// Repeats, just before the run's summary, where each failed test failed and
// the start of its message: a long run's log is often read only at its end.
class FailureRecap : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramEnd(const ::testing::UnitTest &unitTest) override;
};
