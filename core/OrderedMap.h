// A map that walks its entries in the order their keys were first stored, as the game's dictionaries do
// (the order is observable: it is the order of the defence moves in the shot message). Storing under a
// key that is already there replaces the value in place. Meant for the few entries of a turn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedMap {
  public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    V& operator[](const K& key) {
        auto it = find(key);
        if (it != items_.end()) return it->second;
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    [[nodiscard]] iterator find(const K& key) {
        return std::find_if(items_.begin(), items_.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    [[nodiscard]] const_iterator find(const K& key) const {
        return std::find_if(items_.begin(), items_.end(),
                            [&](const value_type& e) { return e.first == key; });
    }
    [[nodiscard]] size_t count(const K& key) const { return find(key) != items_.end() ? 1 : 0; }
    // Removes the key; the later entries keep their order.
    size_t erase(const K& key) {
        auto it = find(key);
        if (it == items_.end()) return 0;
        items_.erase(it);
        return 1;
    }
    void clear() { items_.clear(); }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    [[nodiscard]] size_t size() const { return items_.size(); }
    [[nodiscard]] iterator begin() { return items_.begin(); }
    [[nodiscard]] iterator end() { return items_.end(); }
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    [[nodiscard]] const_iterator end() const { return items_.end(); }

  private:
    std::vector<value_type> items_;
};
