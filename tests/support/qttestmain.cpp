// main() for test programs that need a Qt application object: headless,
// with private application-data folders, and GoogleTest driving the run.
#include "failurerecap.h"
#include "testenvironment.h"

#include <QApplication>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Before any thread is started.
    TestEnvironment::ownNamespacesWhenAsked();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_QUICK_BACKEND", "software", 0);
    TestEnvironment::isolate();
    QApplication app(argc, argv);
    // As the programs' application base does: Qt hands the C library the
    // system's locale, and numbers read and written by C code keep the
    // decimal point whatever locale a test runs in.
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FailureRecap);
    return RUN_ALL_TESTS();
}
