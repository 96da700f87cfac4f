#pragma once

#include <optional>
#include <vector>

/// The geometry of the rows and the order in which they are visited. Lengths are in design units.
namespace BoardLayout {

/// What a row is taller than its cells.
constexpr double RowGap = 15;

double CellSize(int length);
/// A crossword's cell: `CellSize`, or smaller where `rows` of it would not stand in `viewHeight` at once.
double CellSizeToFit(int length, int rows, double viewHeight);
double WordGuessCellSize(int length, double viewHeight);

struct View {
    double Offset = 0; ///< How far the content is scrolled.
    double Height = 0;
    double RowHeight = 0;
    int Length = 0; ///< The cells of a row.
};

/// The offset that brings the row into view; nothing when it is in view already.
std::optional<double> ScrollTarget(const View& view, int row);

/// The nearest unsolved row in the direction of `step` (1 or -1), wrapping round and reaching `from` last. 0 when
/// all are solved.
int NextOpenRow(const std::vector<bool>& completion, int from, int step);

} // namespace BoardLayout
