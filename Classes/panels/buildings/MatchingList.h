#pragma once

#include "ui/UIOverlay.h"

namespace aror {

// What the two lists that bring workers and jobs together share: a wide table that is read again at every refresh, and
// closes when nothing is left in it.
class MatchingList : public UIOverlay {
public:
    static constexpr Size RowSize{480, 85};

    void refresh() override;

protected:
    // Reads the rows, and adds the table whose cells `fillRow` fills.
    template <class Cell>
    void init(std::string_view title, std::function<void(Cell&, int row)> fillRow)
    {
        prepare(title);
        const Rect frame{screenCentre() - Point{240, 140}, {RowSize.width, 250}};
        table = addList<Cell>(
            frame, RowSize, [this] { return rowCount; }, std::move(fillRow));
    }

    // Answers how many there are.
    virtual int readRows() = 0;

private:
    void prepare(std::string_view title);

    int rowCount = 0;
    Ref<TableView> table;
};

} // namespace aror
