#pragma once
// The small types in which a series row states its facts for the shared suites.
#include <string>
#include <vector>

namespace tavo::testing {

// Where a text stands on the screen.
struct ScreenField {
    int row, column, width;
};

// The text of a field on a session's screen.
template <class Session>
std::string fieldText(const Session& s, const ScreenField& field) {
    return s.at(field.row, field.column, field.width);
}

// What a save that the disk refuses shows and leaves: the first rows of the trap's pages, the
// last error it took, and whether the file stays in use.
struct FailedSave {
    std::vector<std::string> pages;
    int lastError;
    bool nameKept;
};

}  // namespace tavo::testing
