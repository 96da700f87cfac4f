/*
 * Chooses a privacy entry from a list: a single entry is taken whatever its bundle, among several
 * the one with this app's package id wins, and without a match the general page is given.
 */
#include "meta/terms/privacys_data.h"
#include "platform/device/device.h"
#include "support/sandbox_test.h"

using Game::GameApp::PrivacysData;
using PrivacysDataTest = SandboxTest;

TEST_F(PrivacysDataTest, TakesTheOnlyEntryOrThisAppsOrTheGeneralPages)
{
    const PrivacysData::Privacys other{.Bundle = "ir.other", .Privacy = "other"};
    const PrivacysData::Privacys own{.Bundle = Platform::Device().PackageId, .Privacy = "own"};

    EXPECT_EQ(PrivacysData{{other}}.Get().Privacy, "other");
    EXPECT_EQ((PrivacysData{{other, own}}.Get().Privacy), "own");
    EXPECT_TRUE((PrivacysData{{other, other}}.Get().Privacy.endsWith("/privacy")));
}
