#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace tsql {

// A table of words to values made once (keywords, function names), found by a short hash of
// the word's characters and linear probing. For the hot paths of translation: on some
// machines QHash's string hash alone costs more than a hundred nanoseconds a call. The probed
// slots hold only an entry's number and its word's length (4 bytes each), so a look-up of a
// word that is not there mostly reads one small, cached array.
template <typename V> class WordTable {
public:
    // capacity: the most words it will hold (it keeps twice as many slots).
    explicit WordTable(int capacity) {
        size_t n = 16;
        while (n < size_t(capacity) * 2)
            n *= 2;
        m_slots.assign(n, kEmpty);
        m_entries.reserve(size_t(capacity));
    }

    // A word already in the table keeps its first value.
    void insert(const QString& word, V value) {
        if (find(word))
            return;
        size_t i = hashOf(word) & mask();
        while (m_slots[i] != kEmpty)
            i = (i + 1) & mask();
        m_slots[i] = uint32_t(m_entries.size()) << 16 | uint32_t(word.size() & 0xffff);
        m_entries.emplace_back(word, std::move(value));
    }

    const V* find(QStringView word) const {
        for (size_t i = hashOf(word) & mask();; i = (i + 1) & mask()) {
            const uint32_t slot = m_slots[i];
            if (slot == kEmpty)
                return nullptr;
            if ((slot & 0xffff) != uint32_t(word.size() & 0xffff))
                continue;
            const auto& [w, value] = m_entries[slot >> 16];
            if (w.size() == word.size() && std::equal(word.begin(), word.end(), w.constBegin()))
                return &value;
        }
    }

private:
    static constexpr uint32_t kEmpty = 0xffffffffu;

    size_t mask() const { return m_slots.size() - 1; }

    // FNV-1a over the UTF-16 code units.
    static size_t hashOf(QStringView w) {
        size_t h = 2166136261u;
        for (QChar c : w)
            h = (h ^ c.unicode()) * 16777619u;
        return h;
    }

    std::vector<uint32_t> m_slots;
    std::vector<std::pair<QString, V>> m_entries;
};

} // namespace tsql
