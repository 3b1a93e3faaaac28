/*
 * Letters the figures from tables of text in which '#' is a black pixel. drawGlyph paints a range
 * of columns from such a table, and both public functions go through it: drawDegrees once for each
 * digit and once for the ring, drawAlpha once. The painter's scale applies to the squares, so the
 * lettering grows with the rest of the figure.
 */
#include "assets/glyphs.h"

#include <QPainter>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace {

constexpr int digitWidth = 5;
// Five columns of digit and two blank ones, both in the table and on the figure. The digit 6 thus
// starts at column 6 × 7 = 42, and the table's spacing must change along with this number.
constexpr int digitPitch = 7;

// clang-format off
constexpr auto digits = std::to_array<std::string_view>({
    ".###.  ..#..  .###.  .###.  ...#.  #####  ..##.  #####  .###.  .###.",
    "#...#  .##..  #...#  #...#  ..##.  #....  .#...  ....#  #...#  #...#",
    "#...#  #.#..  ....#  ....#  .#.#.  #....  #....  ...#.  #...#  #...#",
    "#...#  ..#..  ....#  ..##.  .#.#.  ####.  ####.  ...#.  .###.  #...#",
    "#...#  ..#..  ...#.  ....#  #..#.  ....#  #...#  ..#..  #...#  .####",
    "#...#  ..#..  ..#..  ....#  #####  ....#  #...#  ..#..  #...#  ....#",
    "#...#  ..#..  .#...  #...#  ...#.  #...#  #...#  .#...  #...#  ...#.",
    ".###.  #####  #####  .###.  ...#.  .###.  .###.  .#...  .###.  .##..",
});

constexpr auto ring = std::to_array<std::string_view>({
    ".###.",
    "#...#",
    "#...#",
    "#...#",
    "#...#",
    ".###.",
});

constexpr auto alpha = std::to_array<std::string_view>({
    "..##...#",
    ".#..#..#",
    "#....##.",
    "#....#..",
    "#....#..",
    "#...#.#.",
    ".###...#",
});
// clang-format on

void drawGlyph(QPainter& painter, QPoint topLeft, std::span<const std::string_view> rows, std::size_t firstColumn = 0,
               std::size_t columns = std::string_view::npos) {
    int y = topLeft.y();
    for (const std::string_view row : rows) {
        int x = topLeft.x();
        for (const char pixel : row.substr(firstColumn, columns)) {
            // Other characters paint nothing, so whatever lies underneath stays visible.
            if (pixel == '#')
                painter.fillRect(QRectF(x, y, 1, 1), Qt::black);
            ++x;
        }
        ++y;
    }
}

} // namespace

void drawDegrees(QPainter& painter, QPoint topLeft, unsigned degrees) {
    for (const char digit : std::to_string(degrees)) {
        drawGlyph(painter, topLeft, digits, static_cast<std::size_t>(digit - '0') * digitPitch, digitWidth);
        // Leaves the position one pitch past the last digit: 30 at x = 107 puts its digits at 107
        // and 114, and the ring at 121 − 1 = 120.
        topLeft.rx() += digitPitch;
    }
    // The ring stands a pixel closer than a digit would, its bottom row level with their top row.
    drawGlyph(painter, topLeft - QPoint(1, std::ssize(ring) - 1), ring);
}

void drawAlpha(QPainter& painter, QPoint topLeft) {
    drawGlyph(painter, topLeft, alpha);
}
