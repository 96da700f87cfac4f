/*
 * Checks the translation table by itself and then the scene items that write its rows into labels.
 * The table tests change the shared language between lookups on a single table. The label test
 * builds its scene while no font set is installed, then installs one and expects the existing
 * labels to catch up.
 */
#include "platform/widgets/label.h"
#include "support/sandbox_test.h"
#include "ui/localization/font_assets.h"
#include "ui/localization/game_localization.h"

namespace {

using namespace Game::Localization;
using Language = GameLocalization::Language;

class LocalizationTest : public SandboxTest {
protected:
    // The language is shared state that outlives a test, so it goes back to Persian each time.
    ~LocalizationTest() override { Select::Language = Language::Persian; }
};

TEST_F(LocalizationTest, LookupsCountWithinATypeAndAnswerEmptyOutsideIt)
{
    using enum GameLocalization::Type;
    using enum GameLocalization::RowType;
    const GameLocalization table{{{"a", "آ", Text}, {"b", "ب", AnyText}, {"p", "پ", Text}}, {"fa", "en"}};
    // Get counts among rows of the given type: a and p are the Text rows, so index 1 passes over
    // b.
    EXPECT_EQ(table.Get(Text, 1).Text, "پ");
    EXPECT_EQ(table.Row(0, ByOnlyAnyTextType).Text, "ب");
    for (const auto& missing : {table.Get(Text, 2), table.Get(Text, -1), table.Get(Tile), table.Row(3, ByElement)})
        EXPECT_EQ(missing.Text, "");

    Select::Set(Language::English);
    EXPECT_EQ(table.Row(2, ByElement).Text, "p");
    EXPECT_EQ(table.Get(GameLocalization::Type::Sprite).Sprite, "en");
    Select::Set(Language::Arabic);
    // The concatenation is empty only if both lookups are, so Arabic borrows neither Persian nor
    // English.
    EXPECT_EQ(table.Get(Text).Text + table.Row().Sprite, "");
}

TEST_F(LocalizationTest, LabelsTakeTheirRowsAndFontsOnceASetIsInstalled)
{
    Select::Set(Language::English);
    // Without this a set installed earlier could fill the labels at once.
    Font::Select::Main.reset();
    const QQuickItem* root = Show(R"(ObjectLocalization {
        localization: "curtain"
        localObjects: [LocalObject { textUI: a; code: "wait"; replace: "sit"; englishFont: ["Noto Serif"] },
                       LocalObject { textUI: b }, LocalObject { textUI: c; elementId: 0 }]
        Label { id: a } Label { id: b; text: "x" } Label { id: c } Label { ObjectFont {} } })");
    const auto labels = root->findChildren<Platform::Label*>();
    EXPECT_EQ(labels[0]->Text(), "");

    Font::Assets::Load().Install();
    Wait(50ms);
    EXPECT_EQ(labels[0]->Text(), "Please sit…");
    EXPECT_EQ(labels[0]->Families(), QStringList{"Noto Serif"});
    EXPECT_EQ(labels[1]->Text(), "");
    EXPECT_EQ(labels[2]->Text(), "Please wait…");
    EXPECT_EQ(labels[3]->Families().front(), "Noto Sans");
    EXPECT_TRUE(labels[3]->Bold());
}

} // namespace
