#pragma once

#include "daily/word_guess/records/password_store.h"

#include <span>

namespace NewGame::DailyGame::Password {

/// The share of the finished games that were won, in whole percent; 0 before the first.
int WinRate(const PasswordStore& record);

/// The results of the challenges that are still in the list, added up.
PasswordStore SumOfChallenges(std::span<const PasswordStore> store);

} // namespace NewGame::DailyGame::Password
