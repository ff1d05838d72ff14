#pragma once

#include <algorithm>
#include <vector>

namespace wickerlore::Arrays {

template <typename Element, typename List>
[[nodiscard]] bool in_array(const Element& element, const List& list) {
    return std::find(std::begin(list), std::end(list), element) != std::end(list);
}

/// Removes the first element equal to `item`, if there is one.
template <typename Item, typename Element>
void removeItemFromArray(const Item& item, std::vector<Element>& list) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
        list.erase(found);
    }
}

/// Sorts the list and leaves one of each element.
template <typename Element>
void arrayUnique(std::vector<Element>& list) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

} // namespace wickerlore::Arrays
