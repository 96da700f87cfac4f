/*
 * Cuts a picture into interlocking pieces and paints a run of them into a raster. `Cells` lays the
 * cells out in rows and puts them in laying order, `Outlines` gives them tabs and sockets, and
 * `PaintPiece` fills an outline with the picture as its brush. `Draw` and `CentreOfPiece` both
 * number pieces through `Cells`, so an index means the same place in both. Nothing is kept between
 * calls: the outlines are worked out again for each raster.
 */
#include "meta/level_page/jigsaw.h"

#include "platform/widgets/sprites.h"

#include <QPainter>
#include <QPainterPath>

#include <numeric>

namespace {

/// Rows of near-square cells, which need not all be equally long.
std::vector<QRectF> RowsOfCells(QSizeF size, int count)
{
    const int rows = std::max(1, qRound(std::sqrt(count)));
    const double height = size.height() / rows;
    std::vector<QRectF> cells;
    for (int row = 0; row < rows; ++row) {
        // Rounding the running total, not each row, makes the rows add up to exactly `count`.
        // Seven pieces give 3 rows with totals of 2, 5 and 7, so the rows hold 2, 3 and 2 cells.
        const int columns = qRound(count * (row + 1.0) / rows) - static_cast<int>(cells.size());
        const double width = size.width() / columns;
        for (int column = 0; column < columns; ++column)
            cells.emplace_back(column * width, row * height, width, height);
    }
    return cells;
}

/// The cells in the order in which they are laid, which strides about the picture.
std::vector<QRectF> Cells(QSizeF size, int count)
{
    if (count < 1)
        return {};
    // A stride that shares no factor with `count` reaches each cell exactly once. For 7 pieces the
    // stride is 3 and the order is 3, 6, 2, 5, 1, 4, 0. The last piece always lands on cell 0, the
    // top left one.
    int stride = count / 3 + 1;
    while (std::gcd(stride, count) != 1)
        ++stride;

    const std::vector<QRectF> inRows = RowsOfCells(size, count);
    std::vector<QRectF> cells;
    cells.reserve(count);
    for (int piece = 0; piece < count; ++piece)
        cells.push_back(inRows[(piece + 1) * stride % count]);
    return cells;
}

/// The tabs with which a cell reaches into its neighbours to the right and below.
QPainterPath Tabs(const QRectF& cell, const QRectF& board, double radius)
{
    // Off the middle, so that a tab does not meet a seam of a row with other columns.
    constexpr double AlongBottom = 0.4;
    // Less than one radius, so the circle overlaps its own cell and the union in `Outlines` joins
    // the two into one shape.
    const double reach = radius * 0.72;

    QPainterPath tabs;
    // The one-unit tolerance absorbs rounding in the cell edges, so that cells at the border of
    // the board grow no tab outwards.
    if (cell.right() < board.right() - 1)
        tabs.addEllipse(QPointF(cell.right() + reach, cell.center().y()), radius, radius);
    if (cell.bottom() < board.bottom() - 1)
        tabs.addEllipse(QPointF(cell.left() + cell.width() * AlongBottom, cell.bottom() + reach), radius, radius);
    return tabs;
}

std::vector<QPainterPath> Outlines(const QRectF& board, int count)
{
    const std::vector<QRectF> cells = Cells(board.size(), count);
    const double radius = board.width() / std::sqrt(count) * 0.125;

    std::vector<QPainterPath> outlines;
    for (const QRectF& cell : cells) {
        QPainterPath outline;
        outline.addRect(cell);
        // The tabs of the other cells are cut out as sockets first, and the cell's own tabs are
        // added last. Cells are told apart by address, so both loops must go by reference. The
        // work grows with the square of the count.
        for (const QRectF& other : cells) {
            if (&other != &cell)
                outline -= Tabs(other, board, radius);
        }
        outlines.push_back(outline | Tabs(cell, board, radius));
    }
    return outlines;
}

void PaintPiece(QPainter& painter, const QPainterPath& outline, const QBrush& face)
{
    painter.fillPath(outline, face);
    // A lit edge inside the cut makes the piece stand out on a dark picture too.
    painter.setClipPath(outline);
    // Shifted right and down and clipped to the piece, the light line remains mostly along the top
    // and left edges. The clip is lifted afterwards so that the dark seam keeps its full width.
    painter.strokePath(outline.translated(3, 4), QPen(QColor(0xFF, 0xF7, 0xE3, 120), 7));
    painter.setClipping(false);
    painter.strokePath(outline, QPen(QColor(0x2B, 0x17, 0x0C, 190), 5));
}

} // namespace

Jigsaw::Jigsaw(QQuickItem* parent) : RasterItem(parent)
{
    for (auto changed : {&Jigsaw::sourceChanged, &Jigsaw::countChanged, &Jigsaw::firstChanged, &Jigsaw::endChanged,
                         &Jigsaw::showsGapsChanged})
        connect(this, changed, this, &QQuickItem::update);
}

QPointF Jigsaw::CentreOfPiece(int piece) const
{
    // An index outside the pieces gives the middle of the whole item.
    return piece >= 0 && piece < Count() ? Cells(size(), Count())[piece].center() : boundingRect().center();
}

Platform::RasterItem::Raster Jigsaw::Draw(double pixelsPerUnit)
{
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    const QImage picture = Platform::Sprites::Render(Source(), pixels);
    if (picture.isNull() || Count() < 1)
        return {};

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    QBrush face(picture);
    // The picture is rendered in pixels while the painter works in item units, so the brush takes
    // the inverse scale. At 2 pixels per unit, a 200 pixel picture spans 100 units, and the
    // painter brings it back to 200 pixels.
    face.setTransform(painter.transform().inverted());

    const std::vector<QPainterPath> outlines = Outlines(boundingRect(), Count());
    if (ShowsGaps()) {
        for (const QPainterPath& outline : outlines)
            painter.strokePath(outline, QPen(QColor(0xB8, 0x93, 0x55), 4));
    }
    // The run is clamped to the existing pieces, so a negative `First` or an `End` past the count
    // cannot index outside `outlines`. The gaps are drawn before this, and the pieces cover them.
    for (int piece = std::max(First(), 0); piece < std::min(End(), Count()); ++piece)
        PaintPiece(painter, outlines[piece], face);
    painter.end();
    return {image, boundingRect()};
}
