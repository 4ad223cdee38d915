#pragma once

#include "engine/widgets/ScrollView.h"

namespace engine {

// A row of a table, placed by its lower-left corner.
class TableViewCell : public Node {
public:
    // The row that the table shows it in; -1 while there is none.
    int getRow() const { return tableRow; }

private:
    friend class TableView;
    int tableRow = -1;
};

// A scrolling list of equal rows, top down (or left to right), that holds cells only for the rows in view.
class TableView : public ScrollView {
public:
    // Asked only by reloadData() and while scrolling. The functions may capture an ancestor of the table.
    struct Source {
        Size cellSize;
        std::function<int()> rowCount;
        // Builds the row's cell, or refills one from dequeueCell().
        std::function<Ref<TableViewCell>(int row)> cellForRow;
    };

    // The table is empty until its first reloadData().
    static Ref<TableView> create(Size viewSize, Source source, int touchPriority,
                                 Direction direction = Direction::Vertical);

    // Counts the rows and fills those in view again. The distance from the first row is kept as far as it can be. A
    // row's own button may call it.
    void reloadData();
    void scrollToRow(int row);
    int getRowCount() const { return rows; }
    // Nothing for a row out of view.
    Ref<TableViewCell> cellAtRow(int row) const;

    // A cell of that kind that has left the view, if there is one. Its actions and timers have been stopped.
    template <class Cell>
    Ref<Cell> dequeueCell()
    {
        for (auto spare = spareCells.begin(); spare != spareCells.end(); ++spare) {
            if (auto cell = as<Cell>(*spare)) {
                spareCells.erase(spare);
                return cell;
            }
        }
        return nullptr;
    }

    // A row was tapped, away from its buttons.
    std::function<void(int row)> onRowTapped;

    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { ScrollView::onTouchEnded(touch); }

protected:
    void didScroll() override;

private:
    bool isVertical() const { return getDirection() == Direction::Vertical; }
    float viewLength() const { return isVertical() ? height() : width(); }
    float rowLength() const;
    void showRow(int row);
    float distanceFromStart() const;
    void setDistanceFromStart(float distance);
    void retireCellsOutside(int first, int last);

    Source source;
    int rows = 0;
    std::vector<Ref<TableViewCell>> shownCells;
    std::vector<Ref<TableViewCell>> spareCells;
};

} // namespace engine
