#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>
#include <vector>

namespace tsql {

// A table of words to values made once (keywords, function names), found by a short hash of
// the word's characters and linear probing. For the hot paths of translation: on some
// machines QHash's string hash alone costs more than a hundred nanoseconds a call.
template <typename V> class WordTable {
public:
    // capacity: the most words it will hold (it keeps twice as many slots).
    explicit WordTable(int capacity) {
        size_t n = 16;
        while (n < size_t(capacity) * 2)
            n *= 2;
        m_slots.resize(n);
    }

    // A word already in the table keeps its first value.
    void insert(const QString& word, V value) {
        for (size_t i = hashOf(word) & mask();; i = (i + 1) & mask()) {
            Slot& s = m_slots[i];
            if (s.used && s.word == word)
                return;
            if (!s.used) {
                s = Slot{true, word, std::move(value)};
                return;
            }
        }
    }

    const V* find(QStringView word) const {
        for (size_t i = hashOf(word) & mask();; i = (i + 1) & mask()) {
            const Slot& s = m_slots[i];
            if (!s.used)
                return nullptr;
            if (s.word.size() == word.size() &&
                std::equal(word.begin(), word.end(), s.word.constBegin()))
                return &s.value;
        }
    }

private:
    struct Slot {
        bool used = false;
        QString word;
        V value{};
    };

    size_t mask() const { return m_slots.size() - 1; }

    // FNV-1a over the UTF-16 code units.
    static size_t hashOf(QStringView w) {
        size_t h = 2166136261u;
        for (QChar c : w)
            h = (h ^ c.unicode()) * 16777619u;
        return h;
    }

    std::vector<Slot> m_slots;
};

} // namespace tsql
