#include "platform/widgets/sprites.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
using SpritesTest = SandboxTest;

/// Two draws of a kept picture share their pixels.
bool IsKept(const Sprite& sprite, QSize pixels)
{
    return Sprites::Render(sprite, pixels).constBits() == Sprites::Render(sprite, pixels).constBits();
}

TEST_F(SpritesTest, KeepAnIconButNotAPictureAsLargeAsTheWindow)
{
    EXPECT_TRUE(IsKept("art/currency/coin", {96, 96}));
    EXPECT_FALSE(IsKept("art/backgrounds/shop", {540, 960}));
}

} // namespace
