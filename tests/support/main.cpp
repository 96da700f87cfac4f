/*
 * Runs the tests once Google Mock has taken its own arguments and the process is prepared, which
 * happens before the Qt application is created.
 */
#include "driver/sandbox.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Sandbox::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
