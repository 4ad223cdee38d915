/*
 * Stacks headed tables in one scrolling column, which grows from the bottom up. addSection makes
 * each table and passes it to appendSection, which also remembers it for refresh.
 */
#include "seasonal/TreePanel.h"

namespace aror {

void TreePanel::init(const Ref<ChristmasTreeModel>& tree)
{
    FullScreenPopup::init();
    model = tree;
    messageLabel->setBox({messageLabel->width(), 26});
    // The column ends with the screen, so that its last row can be reached.
    const Point top = messageLabel->getBoundingBox().origin;
    column = ScrollView::create({RowSize.width, top.y}, Direction::Vertical, getMenuPriority());
    column->setScrollSize({RowSize.width, 0});
    container->add(column, {top.x, 0});
}

void TreePanel::appendSection(std::string_view heading, const Ref<TableView>& table)
{
    const auto label = subtitleText(heading);
    const float sectionHeight = label->height() + table->height();
    // The new section takes the bottom, so the earlier ones move up by its height. With a heading
    // of 30 and two rows of 90, they rise by 210, the table sits at 0 and its heading at 180.
    for (const auto& earlier : column->getContainer()->getChildren())
        earlier->moveBy({0, sectionHeight});
    column->add(label, {0, table->height()});
    // The column does the scrolling, so the table must not take the drags for itself.
    column->add(table, Point{})->setTouchEnabled(false);
    column->setScrollSize({RowSize.width, column->getScrollSize().height + sectionHeight});
    column->setOffset(column->getMinOffset());
    tables.push_back(table);
}

void TreePanel::refresh()
{
    for (const auto& table : tables)
        table->reloadData();
}

} // namespace aror
