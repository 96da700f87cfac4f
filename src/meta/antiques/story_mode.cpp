/*
 * Shows an antique's tale and keeps the player's rating of it. OnReadStory sets openId_, which the
 * rating key, the events and the step to the next tale all rely on, so it has to run before the
 * other actions. It fills the properties, restores a stored rating and opens the panel. OnLike
 * stores a new rating and emits rated, by which AntiquesScript clears its badge. NextScory closes
 * the panel and reopens it one chapter on.
 */
#include "meta/antiques/story_mode.h"

#include "core/hub/game_center.h"
#include "core/security/device_files.h"
#include "core/server/server_events.h"
#include "meta/level_page/puzzles.h"
#include "meta/share/game_social.h"
#include "platform/data/own_files.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;
namespace Store = GameCenter::Store;

namespace {

QString RatingKey(int chapter)
{
    return QString("AntiqueStore_%1").arg(chapter);
}

QString WhatComesNext(const LevelStore& campaign)
{
    if (campaign.CompletedLevels())
        return "بسیار خوشحالیم که تا اینجا همراهمون بودید\nبه\u200Cزودی با داستان\u200Cهای جذاب زوویر و "
               "عتیقه\u200Cهای "
               "اسرارآمیزش "
               "برمی\u200Cگردیم.";
    // The current level still counts as unplayed: at level 18 of 20, 3 remain.
    return QString("%1 مرحله تا داستان جدید!").arg(campaign.MaxLevelsInChapter - campaign.Level + 1);
}

} // namespace

bool StoryMode::IsRated(int chapter)
{
    // Tests only that a rating exists, so a dislike counts as rated too.
    return Store::ExistStore(RatingKey(chapter));
}

void StoryMode::OnEnable()
{
    GameSound::PauseLevelMusic(true);
}

void StoryMode::OnDisable()
{
    GameSound::PauseLevelMusic(false);
}

void StoryMode::OnReadStory(int id)
{
    // Before any chapter is finished the caller's id can be 0, which opens the first tale.
    openId_ = std::max(id, 1);
    Log::Info(QString("Reading Open ID %1").arg(openId_));

    const Puzzles antique = GetPuzzles().OfChapter(openId_);
    storyTitle_ = antique.Name;
    SetTitle("داستان " + storyTitle_);
    SetStoryIcon(antique.Picture());
    SetStoryText(Game::Utility::Security::ReadAdvancedFileResources(QString("BOOKSTORY/Story_%1").arg(openId_))
                     .value_or(QString()));
    SetSeason(QString("فصل %1").arg(openId_));

    // The same object shows every tale, so the previous one's rating must go before the stored one
    // is looked up.
    SetRating(0);
    SetLikeStore({});
    // A missing rating loads as 0 and skips this; a stored -1 is nonzero and comes back as a
    // dislike.
    if (const int rating = Store::LoadGame(RatingKey(openId_), 0))
        LikeResult(rating > 0);

    const LevelStore& campaign = LevelScript::Get();
    // In chapter 5 the last finished tale is 4, so tale 3 offers a next one and tale 4 does not.
    SetNextStory(openId_ < campaign.Chapter - 1);
    SetRemainingLevel(WhatComesNext(campaign));
    MessageManager::OpenPanel(this);
    SendEvents("Open");
}

void StoryMode::LikeResult(bool like)
{
    Log::Info(QString("<color=yellow>Store ID %1 %2</color>").arg(openId_).arg(like ? "Like" : "Dislike"));
    SetRating(like ? 1 : -1);
    SetLikeStore(like ? "خوشم اومد" : "خوشم نیومد!");
}

void StoryMode::OnLike(bool like)
{
    LikeResult(like);
    // Rating() holds the new answer only because LikeResult has just set it.
    Store::SaveGame(RatingKey(openId_), Rating());
    SendEvents(like ? "Like" : "Dislike", "_");
    emit rated(openId_);
}

void StoryMode::ShareStory()
{
    // The text before the first full stop becomes the teaser; a tale without one is not shared.
    const qsizetype firstStop = StoryText().indexOf('.');
    if (firstStop < 0)
        return;
    GameSocial::SetLogo(Platform::OwnFiles::StoryLogo);
    GameSocial::Open(GameSocial::Kind::Game, "داستان زوویر و " + storyTitle_ + " رو به دوستات معرفی کن",
                     StoryText().left(firstStop) +
                         " که...\nادامه داستان جذاب و رازآلود زوویر را در بازی ولمورینتا بخون\nمنتظرتیم ❤️",
                     GameSocial::SendLabel);
    SendEvents("Share");
}

Task<> StoryMode::NextScory()
{
    // A second press while the panel is closing would otherwise skip a tale.
    if (std::exchange(isTurning_, true))
        co_return;
    CloseStore();
    // OnReadStory opens this same panel again, so it waits until the closing has hidden it.
    co_await WaitUntil([this] { return !isVisible(); });
    isTurning_ = false;
    OnReadStory(openId_ + 1);
    // openId_ has moved on by now, so Next carries the new chapter's number, while the Close
    // before it carried the old one.
    SendEvents("Next");
}

void StoryMode::CloseStore()
{
    MessageManager::ClosePanel(this);
    SendEvents("Close");
}

void StoryMode::SendEvents(const QString& name, const QString& separator) const
{
    ServerEvents::SendEvents(GA_EventType::Story, name);
    // For chapter 7 this gives Open_Id_7 with the default separator, but Like_7 from OnLike.
    ServerEvents::SendEvents(GA_EventType::Story, name + separator + QString::number(openId_));
}
