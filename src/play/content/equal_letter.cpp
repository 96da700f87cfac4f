/*
 * Chooses letters that a row just solved can give to rows still open. PickEqual gathers the
 * candidates, shuffles them and cuts the list to the number that MaxEqual allows.
 */
#include "play/content/equal_letter.h"

namespace {

constexpr int ShortestReceiver = 5;

/// The first letters of an answer give too much away to be shared.
int ProtectedHead(int length)
{
    // Rounded down: 5 letters protect 2 cells and 8 protect 3.
    return length >= 4 ? length * 2 / 5 : 0;
}

} // namespace

int MaxEqual(const EqualPick& pick)
{
    if (pick.NoEqual)
        return 0;
    if (std::count(pick.Completion.begin(), pick.Completion.end(), false) >= 3)
        return 1;
    return pick.Best ? 3 : 0;
}

std::vector<EqualLetter> EqualCandidates(const EqualPick& pick)
{
    const QString& solved = pick.Replies[pick.Row];
    std::vector<EqualLetter> candidates;
    QString taken;
    for (int row = 0; row < pick.Replies.size() && !pick.NoEqual; ++row) {
        const QString& reply = pick.Replies[row];
        const int length = static_cast<int>(reply.size());
        if (row == pick.Row || pick.Completion[row] || (length < ShortestReceiver && !pick.Best))
            continue;

        int room = pick.Best ? 1 : 2;
        for (int cell = ProtectedHead(length); cell < length && room > 0; ++cell) {
            const QChar letter = reply[cell];
            // With LEMON solved and APPLE open, and without Best, cells 0 and 1 are protected, P
            // is not in LEMON, and L and E qualify. `taken` spans all rows, so an earlier row has
            // first claim on a letter.
            if (!solved.contains(letter) || taken.contains(letter))
                continue;
            candidates.push_back({static_cast<int>(solved.indexOf(letter)), letter, row, cell});
            taken += letter;
            --room;
        }
    }
    return candidates;
}

std::vector<EqualLetter> PickEqual(const EqualPick& pick, Platform::Random::Engine& engine)
{
    std::vector<EqualLetter> letters = EqualCandidates(pick);
    std::ranges::shuffle(letters, engine);
    // The minimum keeps resize from growing the list, which would add default letters with row -1.
    letters.resize(std::min<size_t>(letters.size(), MaxEqual(pick)));
    return letters;
}
