#pragma once

#include "ui/FullScreenPopup.h"

namespace aror {

class ChristmasTreeModel;

// What the Christmas tree's two popups share: one scrolling column under the blurb, made of headed sections of rows.
class TreePanel : public FullScreenPopup {
public:
    static constexpr Size RowSize{360, 90};

    void init(const Ref<ChristmasTreeModel>& tree);
    void refresh() override;

protected:
    // Appends a section to the column, and scrolls to the top.
    template <class Cell>
    void addSection(std::string_view heading, int rows, std::function<void(Cell&, int row)> fillRow)
    {
        const Rect frame{{}, {RowSize.width, RowSize.height * static_cast<float>(rows)}};
        appendSection(heading, addList<Cell>(
                                   frame, RowSize, [rows] { return rows; }, std::move(fillRow)));
    }

    Ref<ChristmasTreeModel> model;

private:
    void appendSection(std::string_view heading, const Ref<TableView>& table);

    Ref<ScrollView> column;
    std::vector<Ref<TableView>> tables;
};

} // namespace aror
