#pragma once

// Waiting for a condition inside a GoogleTest test. Qt's QTRY_* macros report
// through QTest and only return from the test function, so a failure would
// pass unnoticed under GoogleTest; these fail the test.
#include <QTest>

#include <gtest/gtest.h>

#define ASSERT_EVENTUALLY(condition, timeoutMs)                                                                \
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(condition); }, timeoutMs))                                  \
        << "still false after " #timeoutMs " ms: " #condition

#define ASSERT_EVENTUALLY_EQ(actual, expected, timeoutMs)                                                      \
    ASSERT_TRUE(QTest::qWaitFor([&] { return (actual) == (expected); }, timeoutMs))                           \
        << "still not " #actual " == " #expected " after " #timeoutMs " ms"
