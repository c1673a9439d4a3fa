#pragma once
// The cell editors of the configuration screens as key tables, in the manner of the menus'
// (key_dispatch.h): each kind of cell has its rows of keys and handlers, the first row that
// takes a key runs, and a key that no row takes does nothing. A handler says whether the
// edit goes on or hands its key to the menu.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tavo::shell {

enum class AfterKey { GoOn, EndEdit };

// The keys a row takes.
struct EditKeys {
    enum class By { Characters, ScanCode, AnyExtendedKey, AnyCharacter, AnyKey };
    By by = By::Characters;
    std::string_view characters{};  // By::Characters: each of them a one-character key
    int scanCode = 0;               // By::ScanCode: the extended key of this scan code

    bool take(const std::string& key) const;
};

constexpr EditKeys keysOf(std::string_view characters) { return {EditKeys::By::Characters, characters, 0}; }
constexpr EditKeys scanKey(int scanCode) { return {EditKeys::By::ScanCode, {}, scanCode}; }
inline constexpr EditKeys kAnyExtendedKey{EditKeys::By::AnyExtendedKey};
inline constexpr EditKeys kAnyCharacter{EditKeys::By::AnyCharacter};
inline constexpr EditKeys kAnyKey{EditKeys::By::AnyKey};
inline constexpr std::string_view kDigitKeys = "0123456789";

template <class Edit>
struct EditKeyHandler {
    EditKeys keys{};
    AfterKey (*run)(Edit&, const std::string& key) = nullptr;
};

template <class Edit, std::size_t N>
using EditKeyRows = std::array<EditKeyHandler<Edit>, N>;

// Rows one table after the other, to build a kind's table from the rows it shares.
template <class Edit, std::size_t... N>
constexpr EditKeyRows<Edit, (N + ...)> joinedRows(const EditKeyRows<Edit, N>&... tables) {
    EditKeyRows<Edit, (N + ...)> rows{};
    std::size_t at = 0;
    ((std::copy(tables.begin(), tables.end(), rows.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return rows;
}

// Runs the first row that takes the key; a key that none takes lets the edit go on.
template <class Edit>
AfterKey runEditKey(std::span<const EditKeyHandler<Edit>> rows, Edit& edit, const std::string& key) {
    for (const EditKeyHandler<Edit>& row : rows)
        if (row.keys.take(key)) return row.run(edit, key);
    return AfterKey::GoOn;
}

}  // namespace tavo::shell
