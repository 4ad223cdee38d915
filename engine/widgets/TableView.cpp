/*
 * Shows a long list with few cells, by working out from the scroll offset which rows are in view.
 * A move of the content arrives in didScroll(), which retires the cells outside that range and
 * asks the source for the ones that are missing. Retired cells wait in spareCells, where the
 * source can fetch them with dequeueCell(). reloadData() takes the same path after retiring all
 * the cells, so that the rows in view are filled again.
 */
#include "engine/widgets/TableView.h"

#include "engine/widgets/Menu.h"

namespace engine {
namespace {

// How far, in points, a finger may slip and still tap.
constexpr float TapSlip = 12;

// Counts only items that a menu would press now, so a tap on a hidden or disabled button still
// reaches the row.
bool hasButtonAt(Node& content, Point world)
{
    bool found = false;
    content.forEachInTree([&](Node& node) {
        const auto* menu = dynamic_cast<const Menu*>(&node);
        found = found || (menu && menu->itemAt(world));
    });
    return found;
}

} // namespace

Ref<TableView> TableView::create(Size viewSize, Source source, int touchPriority, Direction direction)
{
    auto table = make<TableView>(viewSize, direction, touchPriority);
    table->source = std::move(source);
    return table;
}

void TableView::reloadData()
{
    // Read before the new scroll size shifts the minimum offset that it is measured from.
    const float distance = rows > 0 ? distanceFromStart() : 0;
    // No row lies in a range from 0 to -1, so this retires them all.
    retireCellsOutside(0, -1);
    rows = std::max(source.rowCount(), 0);
    const float length = rowLength() * static_cast<float>(rows);
    setScrollSize(isVertical() ? Size{width(), length} : Size{length, height()});
    // Calls didScroll() even when the distance is unchanged, and that fills the view.
    setDistanceFromStart(distance);
}

void TableView::scrollToRow(int row)
{
    setDistanceFromStart(rowLength() * static_cast<float>(row));
}

Ref<TableViewCell> TableView::cellAtRow(int row) const
{
    const auto cell = std::ranges::find(shownCells, row, &TableViewCell::tableRow);
    return cell == shownCells.end() ? nullptr : *cell;
}

void TableView::onTouchEnded(const Touch& touch)
{
    // The table swallows nothing, so it also hears the drags of a view around it and the presses of its rows' buttons.
    const bool tapped = !isDragging() && (touch.location - touch.start).length() <= TapSlip &&
                        containsWorldPoint(touch.location) && !hasButtonAt(*getContainer(), touch.start);
    // Has to follow the test for a tap, as it clears isDragging().
    ScrollView::onTouchEnded(touch);
    const Point inside = getContainer()->convertToLocal(touch.location);
    // With rows 40 high and a scroll height of 400, a touch at 370 is 30 from the top, in row 0.
    const int row = clampToInt(std::floor((isVertical() ? getScrollSize().height - inside.y : inside.x) / rowLength()));
    if (tapped && onRowTapped && row >= 0 && row < rows)
        onRowTapped(row);
}

void TableView::didScroll()
{
    // Rows that only touch the edge are not in view, whatever the rounding.
    constexpr float Sliver = 0.01f;
    const float start = distanceFromStart();
    // With rows of 40, a view of 80 and a start of 40, this gives rows 1 and 2. Row 3 begins at
    // 120, just where the view ends.
    const int first = std::max(clampToInt(std::floor((start + Sliver) / rowLength())), 0);
    const int last = std::min(clampToInt(std::floor((start + viewLength() - Sliver) / rowLength())), rows - 1);
    retireCellsOutside(first, last);
    // As last is below rows already, the second test matters only if the source changes the count
    // during the loop.
    for (int row = first; row <= last && row < rows; ++row)
        if (!cellAtRow(row))
            showRow(row);
}

void TableView::showRow(int row)
{
    const auto cell = source.cellForRow(row);
    if (!cell)
        return;
    cell->tableRow = row;
    shownCells.push_back(cell);
    const float start = rowLength() * static_cast<float>(row);
    // Positions count from the bottom: in 400 points of content, row 0 of height 40 lies at 360.
    add(cell, isVertical() ? Point{0, getScrollSize().height - start - rowLength()} : Point{start, 0});
}

float TableView::rowLength() const
{
    // At least 1, as other methods divide by it.
    return std::max(isVertical() ? source.cellSize.height : source.cellSize.width, 1.f);
}

float TableView::distanceFromStart() const
{
    // The first row shows at the minimum offset when vertical: with a minimum of -300, an offset
    // of -260 is a distance of 40.
    return isVertical() ? getOffset().y - getMinOffset().y : -getOffset().x;
}

void TableView::setDistanceFromStart(float distance)
{
    const float furthest = std::max(rowLength() * static_cast<float>(rows) - viewLength(), 0.f);
    distance = std::clamp(distance, 0.f, furthest);
    setOffset(isVertical() ? Point{0, getMinOffset().y + distance} : Point{-distance, 0});
}

void TableView::retireCellsOutside(int first, int last)
{
    // A source that never takes a cell back must not pile them up.
    constexpr std::size_t MostSpares = 16;
    // Runs over a copy, as the loop erases from shownCells. The copy also keeps each cell alive
    // while it is taken out.
    for (const auto& cell : std::vector(shownCells)) {
        if (cell->tableRow >= first && cell->tableRow <= last)
            continue;
        std::erase(shownCells, cell);
        cell->tableRow = -1;
        cell->removeFromParent();
        if (spareCells.size() < MostSpares)
            spareCells.push_back(cell);
    }
}

} // namespace engine
