/*
 * Lists the share destinations in the order that indexes the report names.
 */
#pragma once

namespace Game::Share {

enum class Target { WhatsApp, Telegram, Instagram, AllApp, SMS, Email };

} // namespace Game::Share
