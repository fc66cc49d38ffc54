/*
 * Holds one empty test, which passes once the helper header compiles.
 */
#include "databasetestutil.h"
#include <gtest/gtest.h>
TEST(Placeholder, Nothing) {}
