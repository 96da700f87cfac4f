/*
 * Checks which rendered pictures are kept for reuse, by comparing pixel addresses, and how many
 * textures the items on screen hold.
 */
#include "platform/widgets/raster_item.h"
#include "platform/widgets/sprites.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
using SpritesTest = SandboxTest;

/// Two draws of a kept picture share their pixels.
bool IsKept(const Sprite& sprite, QSize pixels)
{
    // Both temporaries live until the end of the expression, so a second draw cannot land on the
    // freed address of the first.
    return Sprites::Render(sprite, pixels).constBits() == Sprites::Render(sprite, pixels).constBits();
}

TEST_F(SpritesTest, KeepAnIconButNotAPictureAsLargeAsTheWindow)
{
    EXPECT_TRUE(IsKept("art/currency/coin", {96, 96}));
    EXPECT_FALSE(IsKept("art/backgrounds/shop", {540, 960}));
}

TEST_F(SpritesTest, ItemsThatShowOnePictureAtOneSizeShareItsTextureWhileTheyLive)
{
    const int before = RasterItem::TextureCount();
    QQuickItem* coins = Show(R"(Row {
        Repeater { model: 3; Picture { source: "art/currency/coin"; width: 40; height: 40 } }
        Picture { source: "art/currency/coin"; width: 60; height: 60 }
    })");
    Box.Window().grabWindow();
    // The three 40 by 40 coins share one texture and the 60 by 60 one needs its own.
    EXPECT_EQ(RasterItem::TextureCount() - before, 2);

    delete coins;
    Box.Window().grabWindow();
    EXPECT_EQ(RasterItem::TextureCount(), before);
}

} // namespace
