// The key tables of the cell editors: which keys a row takes, and that the first row that
// takes a key is the one that runs.
#include "shell/cell_edit_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/keyboard.h"

namespace tavo::shell {
namespace {

namespace key = platform::key;
namespace scan = platform::scan;

TEST(EditKeys, WhichKeysARowTakes) {
    struct Case {
        const char* what;
        EditKeys keys;
        std::string key;
        bool taken;
    };
    // A character and an extended key stay apart even where the scan code equals the character's
    // code: "K" and Left share it, yet neither is taken for the other. The empty key needs its own
    // case because a plain substring search finds an empty string in every list.
    const Case cases[] = {
        {"a listed character", keysOf("#*"), "*", true},
        {"a character not listed", keysOf("#*"), "0", false},
        {"Esc among the characters", keysOf("\x1b" "Qq"), key::Esc, true},
        {"an extended key whose scan code is a listed character", keysOf("K"), key::Left, false},
        {"the extended key of the scan code", scanKey(scan::Left), key::Left, true},
        {"another extended key", scanKey(scan::Left), key::Right, false},
        {"the character of the scan code", scanKey(scan::Left), std::string(1, char(scan::Left)), false},
        {"any extended key", kAnyExtendedKey, key::Home, true},
        {"a character as an extended key", kAnyExtendedKey, "K", false},
        {"any character", kAnyCharacter, " ", true},
        {"an extended key as a character", kAnyCharacter, key::Del, false},
        {"any key", kAnyKey, key::Del, true},
        {"no key", keysOf("ab"), "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys.take(c.key), c.taken) << c.what;
}

// Stands in for the editor that the rows act on. Each handler adds its letter, so one string shows
// which rows ran and in what order.
struct Recorder {
    std::string ran;
};

// Letter and outcome are template arguments, so every instantiation is a distinct function that a
// constexpr table can hold.
template <char name, AfterKey after>
AfterKey record(Recorder& r, const std::string&) {
    r.ran += name;
    return after;
}

TEST(EditKeys, TheFirstRowThatTakesTheKeyRuns) {
    // Both keys here are also taken by a row of the second table, which would end the edit. The
    // result GoOn therefore shows that the rows joined first win.
    constexpr EditKeyRows<Recorder, 2> own{{{keysOf("L"), record<'a', AfterKey::GoOn>},
                                            {scanKey(scan::Left), record<'b', AfterKey::GoOn>}}};
    constexpr EditKeyRows<Recorder, 2> frame{{{keysOf("LW"), record<'c', AfterKey::EndEdit>},
                                              {kAnyExtendedKey, record<'d', AfterKey::EndEdit>}}};
    constexpr auto rows = joinedRows<Recorder>(own, frame);
    Recorder r;
    EXPECT_EQ(runEditKey<Recorder>(rows, r, "L"), AfterKey::GoOn);
    EXPECT_EQ(runEditKey<Recorder>(rows, r, key::Left), AfterKey::GoOn);
    // W and Up are in none of the first table's rows, so the search has to reach the second table.
    EXPECT_EQ(runEditKey<Recorder>(rows, r, "W"), AfterKey::EndEdit);
    EXPECT_EQ(runEditKey<Recorder>(rows, r, key::Up), AfterKey::EndEdit);
    EXPECT_EQ(runEditKey<Recorder>(rows, r, "x"), AfterKey::GoOn);  // no row: the edit goes on
    // Five keys leave four letters: a key without a row runs no handler, and no key runs two.
    EXPECT_EQ(r.ran, "abcd");
}

}  // namespace
}  // namespace tavo::shell
