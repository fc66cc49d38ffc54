#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace talvex::svg {

// The properties of one element by name: its attributes, then what the
// style sheet and its style attribute set, each name once with the value it
// was set to last. Names and values are views into the document, the style
// sheet and the element's style attribute: they stay valid while those do,
// so reading an element copies no text.
class ElementProperties {
public:
    using Entry = std::pair<std::string_view, std::string_view>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    // While the properties are gathered: one more setting, later than every
    // one before it.
    void set_later(std::string_view name, std::string_view value)
    {
        if (entries_.empty())
            entries_.reserve(8);
        entries_.emplace_back(name, value);
    }

    // Ends the gathering: each name keeps the value of its last setting.
    void finish()
    {
        const auto by_name = [](const Entry& a, const Entry& b) { return a.first < b.first; };
        // An element has a handful; sorted in place, in the order set among
        // equal names.
        if (entries_.size() <= 16) {
            for (size_t i = 1; i < entries_.size(); ++i)
                for (size_t k = i; k > 0 && by_name(entries_[k], entries_[k - 1]); --k)
                    std::swap(entries_[k], entries_[k - 1]);
        } else {
            std::stable_sort(entries_.begin(), entries_.end(), by_name);
        }
        // Of a run of equal names the last was set last.
        size_t out = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (i + 1 < entries_.size() && entries_[i + 1].first == entries_[i].first)
                continue;
            entries_[out++] = entries_[i];
        }
        entries_.resize(out);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(std::string_view name) const
    {
        const auto it = lower(name);
        return it != entries_.end() && it->first == name ? it : entries_.end();
    }
    iterator find(std::string_view name)
    {
        const auto it = entries_.begin() + (lower(name) - entries_.cbegin());
        return it != entries_.end() && it->first == name ? it : entries_.end();
    }
    size_t count(std::string_view name) const { return find(name) == end() ? 0 : 1; }

    // The value of `name`, an empty one put in when there is none.
    std::string_view& operator[](std::string_view name)
    {
        const auto it = entries_.begin() + (lower(name) - entries_.cbegin());
        if (it != entries_.end() && it->first == name)
            return it->second;
        return entries_.insert(it, Entry{name, {}})->second;
    }

    size_t erase(std::string_view name)
    {
        const auto it = find(name);
        if (it == entries_.end())
            return 0;
        entries_.erase(it);
        return 1;
    }

private:
    const_iterator lower(std::string_view name) const
    {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
            [](const Entry& e, std::string_view n) { return e.first < n; });
    }

    std::vector<Entry> entries_;
};

} // namespace talvex::svg
