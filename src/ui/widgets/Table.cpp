/*
 * Builds the table as a flow layout: each row adds a label cell and then a value cell, and the
 * table is just wide enough for two cells and their gap, so each pair fills a line. The value
 * fields are kept in row order, which lets `SetValue` reach them by row number.
 */
#include "ui/widgets/Table.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"

#include <cmath>
#include <utility>

namespace wickerlore {
namespace {

constexpr double cellGap = 1;
constexpr double cellHeight = 29;
constexpr double cellTextInset = 3;
constexpr double textSizeMultiplier = 1.4;

double CellWidth() {
    return std::floor((App::Metrics().layoutsWidth + cellGap) / 2);
}

// Returns the text field rather than the cell around it, so that the caller can change the text
// later.
std::shared_ptr<engine::TextField> AddCell(engine::Sprite& table, const std::string& text, Rgb color) {
    const auto cell = table.Add<engine::Sprite>();
    cell->Add<engine::Quad>(CellWidth(), cellHeight, color);
    auto field = Text::CreateTextField({.text = text,
                                        .width = CellWidth() - 2 * cellTextInset,
                                        .height = cellHeight,
                                        .fontSizeMultiplier = textSizeMultiplier,
                                        .color = App::CurrentTheme().lightestColor});
    field->SetX(cellTextInset);
    cell->AddChild(field);
    return field;
}

} // namespace

Table::Table(const std::vector<TableRow>& rows)
    : LayoutGroup({.kind = controls::LayoutKind::Flow, .gap = cellGap}) {
    SetWidth(2 * CellWidth() + cellGap);
    const ThemeRecord& theme = App::CurrentTheme();
    for (const TableRow& row : rows) {
        // One value is stored per row, so the count so far is the index of this row: rows 0 and 2
        // take `tableColor2`, row 1 takes `tableColor1`.
        const Rgb color = _values.size() % 2 == 0 ? theme.tableColor2 : theme.tableColor1;
        AddCell(*this, row.label, color);
        _values.push_back(AddCell(*this, row.value, color));
    }
}

void Table::SetValue(std::size_t row, std::string value) {
    // A row beyond those given to the constructor throws `std::out_of_range`.
    _values.at(row)->SetText(std::move(value));
}

} // namespace wickerlore
