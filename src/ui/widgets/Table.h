#pragma once

#include "controls/layout/LayoutGroup.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class TextField;
}

namespace wickerlore {

struct TableRow {
    std::string label;
    std::string value;
};

/// Figures beside their labels, in two columns of striped rows, as wide as a layout.
class Table : public controls::LayoutGroup {
public:
    explicit Table(const std::vector<TableRow>& rows);

    void SetValue(std::size_t row, std::string value);

private:
    std::vector<std::shared_ptr<engine::TextField>> _values;
};

} // namespace wickerlore
