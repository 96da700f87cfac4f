/*
 * Reads story talks and plays them through the talk manager and its view. The parser and the
 * skipping rules are tested on plain data; the fixture then adds a scene, a registry entry and an
 * encrypted talk file that a test can write itself. Progress is kept in the preferences under the
 * story's name, and the tests use it to tell a finished talk from one that is still due.
 */
#include "core/hub/game_center.h"
#include "core/security/device_files.h"
#include "meta/story/story_manager.h"
#include "meta/story/talk_manager.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/device/app_events.h"
#include "support/sandbox_test.h"
#include "ui/back_key/escape_manager.h"

namespace {

using namespace Game::Story;
using namespace Platform;
namespace Security = Game::Utility::Security;

TEST(GameTalk, ReadsKeysInAnyCaseButThoseOfAReward)
{
    // Numbers may come as text, so the pose "2" is read as 2. In the reward, keys must match
    // exactly, which drops rings, and amounts must be whole and not negative, which drops Letter,
    // Erase and Blast.
    const auto talk = ParseTalk(R"({"STARTUP": "afterReadStory", "story": [{"character": "Zirezo", "pose": "2",
        "Unknown": 1, "reward": {"Coins": "30", "rings": 4, "Letter": 1.5, "Word": 2, "Erase": [], "Blast": "-3"}}]})");
    ASSERT_TRUE(talk);
    EXPECT_EQ(talk->Startup, StartupType::AfterReadStory);
    EXPECT_EQ(talk->Story.at(0).Character, CharaterType::Zirezo);
    EXPECT_EQ(talk->Story.at(0).Pose, 2);
    EXPECT_EQ(BundleOf(talk->Story.at(0).Reward), (Game::MyGame::Purchases{.Coins = 30, .Word = 2}));

    for (const char* text :
         {"", "[]", "{}", R"({"Story": 3})", R"({"Story": [7]})", R"({"Story": [{"Pose": "x"}]})"})
        EXPECT_FALSE(ParseTalk(text)) << text;
}

TEST(GameTalk, SkipsOnlyPlainLinesAfterTheFirstTwo)
{
    const GameTalk talk{.Story = {{}, {}, {}, {}, {}, {.Event = 1}, {}, {}}};
    std::vector<int> skippable;
    for (int line = 0; talk.HasLine(line); ++line) {
        if (talk.CanSkip(line))
            skippable.push_back(line);
    }
    EXPECT_THAT(skippable, testing::ElementsAre(2, 3, 6, 7));
    EXPECT_EQ(talk.SkipFrom(2), 4);
    EXPECT_EQ(talk.SkipFrom(6), 6);
}

class TalkTest : public SandboxTest {
protected:
    TalkTest()
    {
        // The key is set first, before any talk file is written or read.
        Security::SetSecretKey(Settings::Text("ApplicationSecret"));
        Teller = Show<TalkManager>("TalkManager { talkRoot: panel; talk: line\n"
                                   "Item { id: panel; visible: false; TalkScript { id: line } } }");
    }

    /// Replaces the content by one talk of this text, due at level 3.
    void Ship(const QString& text)
    {
        // The name links three things: the registry entry, the file and the preference that holds
        // the progress. The folder must exist before the file is written, and mounting comes last,
        // when the content is complete.
        Teller->Registry.NormalStory = {{.Name = "tale", .Level = 3, .Events = {{"Ring"}}}};
        const QString file = Content.filePath("GAMESTORY/tale.json");
        Security::CreateDirectory(file);
        Security::WriteAdvancedFileEncryption(file, text);
        Resources::Mount(Content.path());
    }

    void Open(int level)
    {
        Teller->Open(level);
        Wait(300ms);
    }

    QTemporaryDir Content;
    TalkManager* Teller = nullptr;
};

TEST_F(TalkTest, EveryShippedTalkFitsItsListsAndCanBeToldToTheEnd)
{
    std::vector<Story> stories = Teller->Registry.NormalStory;
    // These talks are not in the registry's list. They are added without objects or events, so a
    // line of theirs that refers to either fails the checks below.
    for (int number = 9; number <= 20; ++number)
        stories.push_back({.Name = QString("story_symbol_%1").arg(number)});

    for (const Story& story : stories) {
        SCOPED_TRACE(story.Name.toStdString());
        const auto talk = ParseTalk(Security::ReadAdvancedFileResources("GAMESTORY/" + story.Name).value());
        for (const auto& line : talk.value().Story) {
            // Poses count from 1, hence the subtraction. Events do too, with 0 for none, so a
            // number may equal the length of its list.
            EXPECT_TRUE(Resources::Exists(Teller->Registry.Pose.at(size_t(line.Character)).Pose.at(line.Pose - 1)));
            EXPECT_LE(line.Object, std::ssize(story.Objects));
            EXPECT_LE(line.Event, std::ssize(story.Events));
            EXPECT_TRUE(line.Reward.isEmpty() || (!line.Button.isEmpty() && line.Event == 0));
            // A line with this button text offers no way to continue by itself, so it has to name
            // a startup event.
            EXPECT_TRUE(line.Button != "***" || line.StartupEvent > 0);
        }
    }
}

TEST_F(TalkTest, AMissingFileIsReplacedByAGeneralTalk)
{
    // No file belongs to this name, yet the talk opens with some text. The preference reads -1
    // here, where a talk told to its end leaves 1000.
    Teller->Registry.SpecialStory = {{.Name = "lost", .Level = 3}};
    ASSERT_TRUE(Teller->Check(3));
    Open(3);
    EXPECT_TRUE(Teller->TalkRoot()->isVisible());
    EXPECT_NE(Teller->Talk()->Text(), "");
    EXPECT_EQ(Prefs::GetInt("lost"), -1);
}

TEST_F(TalkTest, AMalformedFileEndsTheTalkAndLeavesItDue)
{
    // The text breaks off inside the list. The talk closes without being marked as told, so Check
    // still finds it due.
    Ship("{\"Story\": [");
    Open(3);
    EXPECT_TRUE(Teller->IsTalkFinished());
    EXPECT_FALSE(Teller->TalkRoot()->isVisible());
    EXPECT_TRUE(Teller->Check(3));
}

TEST_F(TalkTest, GoesOnPastBadNumbersAndRepeatsNoEventWhenReopened)
{
    // Character 9, Object 4 and StartupEvent 2 do not fit the story, which has one event and no
    // objects. The line is still told, with its run of four spaces shortened to two.
    Ship(R"({"Story": [{"Talk": "a    b", "Character": 9, "Object": 4, "StartupEvent": 2, "Button": "***"},
                       {"Talk": "second", "Event": 1, "Reward": {"Coins": 5}}, {"Talk": "last"}]})");
    QStringList happened;
    QObject::connect(Teller, &TalkManager::sceneEvent, [&happened](const QString& action) { happened << action; });
    Teller->RewardCallback = [&happened](const RewardMap&, int) { happened << "reward"; };
    TalkScript* view = Teller->Talk();

    Open(3);
    Wait(3s);
    EXPECT_EQ(view->Text(), "a  b");
    EXPECT_FALSE(view->ContinueButton());
    // The first line has no continue button, so the test allows going on before it calls the view.
    // That reaches the second line, which raises Ring; its reward has not been handed out yet.
    Teller->SetContinue();
    view->Call();
    EXPECT_EQ(happened, QStringList{"Ring"});

    // Reopening resumes at the third line, past the one whose event has already happened.
    Open(3);
    EXPECT_EQ(view->Text(), "last");
    view->Call();
    view->Call();
    EXPECT_EQ(Prefs::GetInt("tale"), 1000);
    EXPECT_FALSE(Teller->Check(3));
    EXPECT_TRUE(Teller->IsTalkFinished());
}

TEST_F(TalkTest, TheStoryKeyHoldsTheBackKeyOnlyWhileATalkIsTold)
{
    Ship(R"({"Story": [{"Talk": "only"}]})");
    Show("StoryManager {}");
    const auto pressStoryKey = [this](int level) {
        GameCenter::Level = level;
        emit AppEvents::Instance() -> KeyTyped("/");
        Wait(300ms);
    };

    // A key press that finds no story must not leave the back key held.
    pressStoryKey(4);
    EXPECT_FALSE(EscapeManager::IsPaused()) << "there is no story at this level";
    pressStoryKey(3);
    EXPECT_EQ(Teller->Talk()->Text(), "only");
    EXPECT_TRUE(EscapeManager::IsPaused());
    // The talk has a single line, so this call ends it and releases the back key.
    Teller->Talk()->Call();
    Wait(100ms);
    EXPECT_FALSE(EscapeManager::IsPaused());
}

} // namespace
