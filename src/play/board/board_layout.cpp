#include "play/board/board_layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace BoardLayout {
namespace {

/// A height in the coarse steps by which the board tells a roomy view from a tight one.
double Roominess(double height)
{
    constexpr double Step = 144 / std::numbers::sqrt2;
    return height / Step;
}

} // namespace

double CellSize(int length)
{
    constexpr int Shortest = 4;
    constexpr std::array Sizes{290, 240, 200, 170, 150, 135, 125, 110, 105, 95, 90, 85, 80, 75};
    return Sizes[std::clamp<int>(length - Shortest, 0, Sizes.size() - 1)];
}

double CellSizeToFit(int length, int rows, double viewHeight)
{
    // A gap's breadth of the view is left above and below the rows. A view too squat for the smallest cell scrolls.
    const double fitting = std::floor((viewHeight - 2 * RowGap) / std::max(rows, 1) - RowGap);
    return std::min(CellSize(length), std::max(fitting, CellSize(std::numeric_limits<int>::max())));
}

double WordGuessCellSize(int length, double viewHeight)
{
    // Fine enough for the cells to grow on a tall phone.
    constexpr double Step = 84;

    const int room = std::max(18, static_cast<int>(viewHeight / Step));
    const int growth = length <= 6 ? 16 : 1;
    // No larger than a crossword's, so that a long word stays on the screen.
    return std::min<double>(growth * (room - growth) + 125, CellSize(length));
}

std::optional<double> ScrollTarget(const View& view, int row)
{
    const double top = view.RowHeight * row - view.Offset;
    if (top >= 0 && top + view.RowHeight <= view.Height)
        return std::nullopt;

    const bool showsRowAbove = Roominess(view.Height) > 4 && view.Length >= 6;
    return view.RowHeight * (showsRowAbove ? std::max(row - 1, 0) : row);
}

int NextOpenRow(const std::vector<bool>& completion, int from, int step)
{
    const int count = static_cast<int>(completion.size());
    for (int distance = 1; distance <= count; ++distance) {
        const int row = (from + step * distance + count) % count;
        if (!completion[row])
            return row;
    }
    return 0;
}

} // namespace BoardLayout
