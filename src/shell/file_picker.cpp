// The file picker: the scan of the directory list for binary configuration files, their
// sort, and the grid with its preview.
#include "shell/file_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/keyboard.h"
#include "shell/binary_config_file.h"
#include "shell/directory_list_file.h"
#include "shell/error_trap.h"
#include "shell/file_start.h"
#include "shell/line_input.h"
#include "shell/memo_text.h"

namespace tavo::shell {

namespace {

constexpr int kCellsPerPage = 64;
// Pages count from 0, so 16 pages of 64 cells cover the 1024 entries of the list.
constexpr int kLastPage = 15;
constexpr std::size_t kListEntries = 1024;
constexpr std::size_t kScannedBytes = 2500;
constexpr int kPresizeLines = 84;

// One slot more than there are entries: slot 0 stays empty so that an entry's number is its index.
void clearFileNameList(Shell& shell) { shell.FileNameList.assign(kListEntries + 1, std::string()); }

void drawHeading(platform::Console& screen) {
    screen.cls();
    screen.newline();
    screen.printLine("     Below are the 'Binary' data files found in the current directory.");
    screen.printLine("     Press 'Esc' to go to the Configuration Menu or,");
    screen.printLine("     Press 'Enter' to Load a file. The ARROW KEYS moves the Cursor.");
}

void showWorking(platform::Console& screen) {
    screen.locate(10, 30);
    screen.color(16, 7);
    screen.print("   ...Working...   ");
    screen.color(7, 0);
}

// The scan calls this and then stops, keeping the names found so far. The blanks printed at the
// end match the lengths of the three lines (48, 76 and 65 characters), so a changed text needs its
// count changed too.
void showTooManyFiles(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.locate(10, 30);
    screen.print(std::string(19, ' '));
    screen.locate(10, 16);
    screen.printLine("   Too many files; NOT ALL Files will be listed.");
    screen.printLine("          Use 'File Get' instead of 'File List/Load' if a file is not found.");
    screen.print("                  Press any key to continue the 'File List/Load'.");
    std::string key;
    waitForKey(shell, key);
    screen.locate(10, 16);
    screen.printLine(std::string(48, ' '));
    screen.printLine(std::string(76, ' '));
    screen.print(std::string(65, ' '));
}

// BASIC's rounding to a whole number: halves go to the even neighbour.
int roundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

struct CellPlace {
    int row, column;
};

CellPlace cellPlace(const Shell& shell, int cell) {
    const float place = shell.FileGridPositionTable[static_cast<std::size_t>(cell - 1)];
    const int row = static_cast<int>(place);
    return {row, roundHalfEven((place - static_cast<float>(row)) * 100.0)};
}

// Cells run down each column: 1 to 16 take rows 5 to 20 at column 1, 17 starts again at row 5,
// column 21, and 64 ends at row 20, column 61. The table is filled once and kept in the shell.
void fillGridPositions(Shell& shell) {
    if (!shell.FileGridPositionTable.empty()) return;
    for (int cell = 1; cell <= kCellsPerPage; ++cell) {
        const int row = 5 + (cell - 1) % 16;
        const int column = 1 + 20 * ((cell - 1) / 16);
        shell.FileGridPositionTable.push_back(static_cast<float>(row) + static_cast<float>(column) / 100.0f);
    }
}

// The grid over FileNameList: `page` and `selected` together pick the entry. `selected` must rest
// on a cell that holds a name, since showPreview and act use that entry unchecked; the moves ask
// holdsName first, and browseBinaryFiles builds a Picker only when there is at least one name.
class Picker {
public:
    explicit Picker(Shell& shell) : shell_(shell), screen_(shell.pc.screen()) {}

    bool holdsName(int entry) const {
        return entry >= 1 && static_cast<std::size_t>(entry) < shell_.FileNameList.size() &&
               !shell_.FileNameList[static_cast<std::size_t>(entry)].empty();
    }
    int entry(int cell) const { return kCellsPerPage * page + cell; }

    void drawCell(int cell, bool highlighted) {
        const CellPlace place = cellPlace(shell_, cell);
        screen_.locate(place.row, place.column);
        if (!holdsName(entry(cell))) {
            screen_.color(7, 0);
            screen_.print(std::string(19, ' '));
            return;
        }
        char number[8];
        std::snprintf(number, sizeof number, "%04d", entry(cell) % 10000);
        screen_.color(15, 0);
        screen_.print(std::string(number) + ") ");
        std::string name = shell_.FileNameList[static_cast<std::size_t>(entry(cell))];
        name.resize(std::max<std::size_t>(name.size(), 14), ' ');
        screen_.color(highlighted ? 15 : 7, 0);
        screen_.print(name);
        screen_.color(7, 0);
    }

    void drawPage() {
        for (int cell = 1; cell <= kCellsPerPage; ++cell) drawCell(cell, false);
    }

    void showPreview() {
        const std::string name = shell_.FileNameList[static_cast<std::size_t>(entry(selected))];
        const std::string bytes = readFileStart(shell_, name, 2, kScannedBytes).value_or(std::string());
        showPreviewLine(22, "Name          - ", memoPreviewValue(bytes, kNameTag));
        showPreviewLine(23, "Serial number - ", memoPreviewValue(bytes, kSerialNumberTag));
    }

    // The whole list again, after a page of the error trap wiped it out: the preview of the
    // selected file stays empty, as reading it brought the page.
    void redraw(int count) {
        drawHeading(screen_);
        showMoreFilesLine(count);
        drawPage();
        drawCell(selected, true);
        showPreviewLine(22, "Name          - ", "");
        showPreviewLine(23, "Serial number - ", "");
    }

    void showMoreFilesLine(int count) {
        // `count` is one above the number of names: 64 names give 65 and no line, 65 names give 66
        // and the line.
        if (count - 1 <= kCellsPerPage) return;
        screen_.locate(24, 20);
        screen_.print("Press PgUp or PgDn, for more files.");
    }

    void showPreviewLine(int row, const std::string& label, const std::string& value) {
        screen_.locate(row, 1);
        screen_.print(label + std::string(55, ' '));
        if (value.empty()) return;
        screen_.locate(row, 1);
        screen_.print(label + value);
    }

    void turnToPage(int newPage) {
        page = newPage;
        drawPage();
        selected = 1;
    }

    // One key of the grid; false when the picker is done with it.
    bool act(const std::string& key) {
        if (key[0] == '\x1b' || key == "Q") return false;
        if (key == platform::key::Enter) {
            shell_.CurrentFileName = shell_.FileNameList[static_cast<std::size_t>(entry(selected))];
            clearFileNameList(shell_);
            loadBinaryConfig(shell_);
            return false;
        }
        // By the code of the key's last character: the capitals K, M, H, P and I move as the
        // keys whose scan codes they are.
        switch (static_cast<unsigned char>(key.back())) {
        case platform::scan::Left:
            if (selected - 16 > 0 && holdsName(entry(selected - 16))) selected -= 16;
            break;
        case platform::scan::Right:
            if (selected + 16 <= kCellsPerPage && holdsName(entry(selected + 16))) selected += 16;
            break;
        case platform::scan::Up:
            if (selected > 1 && holdsName(entry(selected - 1))) selected -= 1;
            break;
        case platform::scan::Down:
            // The last cell wraps to the top of the same page; selected + 1 would be 65, outside
            // the position table.
            if (selected == kCellsPerPage) selected = 1;
            else if (holdsName(entry(selected + 1))) selected += 1;
            break;
        case platform::scan::PgUp:
            if (page > 0) turnToPage(page - 1);
            break;
        case platform::scan::PgDn:
            // The next page opens only if its first cell holds a name, for page 0 entry 65, which
            // keeps turnToPage's selection of cell 1 on a name.
            if (page < kLastPage && holdsName(kCellsPerPage * (page + 1) + 1)) turnToPage(page + 1);
            break;
        default:
            break;
        }
        return true;
    }

    int page = 0;
    int selected = 1;

private:
    Shell& shell_;
    platform::Console& screen_;
};

}  // namespace

std::string memoPreviewValue(std::string_view bytes, std::string_view tag) {
    const std::size_t p = bytes.find(tag);
    if (p == std::string_view::npos) return {};
    // Without a CR within the bytes read the text runs to their end.
    const std::size_t cr = bytes.find('\r', p);
    std::string_view text = bytes.substr(p, cr == std::string_view::npos ? std::string_view::npos : cr - p);
    // Two commas right before the CR mean an empty value. Without a CR the line may be cut short,
    // so its end proves nothing and the test is left out.
    if (cr != std::string_view::npos && text.size() >= 2 && text.substr(text.size() - 2) == ",,") return {};
    return memoTextOfLine(text);
}

// Wants the name tag and, within the first 100 bytes, one byte that is no plain text: a code under
// 32 other than CR and LF, or 128 and up. Plain text that holds the tag is thus refused, while a
// single zero byte there is enough to pass.
bool looksLikeBinaryConfig(std::string_view firstBytes) {
    if (firstBytes.find(kNameTag) == std::string_view::npos) return false;
    for (const char c : firstBytes.substr(0, 100)) {
        const auto code = static_cast<unsigned char>(c);
        if (code == 13 || code == 10) continue;
        if (code < 32 || code >= 128) return true;
    }
    return false;
}

// Quicksort over low to high, both included, in byte order. The middle entry becomes the pivot,
// with halves going to the even number: 1 and 4 give 2, 1 and 6 give 4. An empty list comes as 1
// and 0 and returns at once.
void sortFileNames(std::vector<std::string>& list, int low, int high) {
    if (low >= high) return;
    std::swap(list[static_cast<std::size_t>(low)], list[static_cast<std::size_t>(roundHalfEven((low + high) / 2.0))]);
    // A reference, not a copy: it holds because the loop swaps only entries above low.
    const std::string& pivot = list[static_cast<std::size_t>(low)];
    int last = low;
    for (int i = low + 1; i <= high; ++i)
        if (list[static_cast<std::size_t>(i)] < pivot) std::swap(list[static_cast<std::size_t>(++last)], list[static_cast<std::size_t>(i)]);
    std::swap(list[static_cast<std::size_t>(last)], list[static_cast<std::size_t>(low)]);
    sortFileNames(list, low, last - 1);
    sortFileNames(list, last + 1, high);
}

// Fills FileNameList from slot 1, sorted, and sets `count` to the number of names plus one. If the
// list file cannot be prepared, `count` keeps the caller's value. afterFileStep runs after the
// preparation and after each file read, so that the caller can repair its screen.
void collectConfigFileNames(Shell& shell, int& count, const std::function<void()>& afterFileStep) {
    clearFileNameList(shell);
    const bool prepared = prepareDirectoryListFile(shell, kPresizeLines);
    afterFileStep();
    if (!prepared) return;
    shell.lowLevel.writeDirectoryListFile();

    platform::DosFiles& dos = shell.pc.dos();
    int names = 0;
    if (dos.open(kDirectoryListFile, platform::FileMode::Random, 2, kDirectoryRecordBytes)) {
        for (std::int64_t recordNumber = 1; !dos.eof(2); ++recordNumber) {
            const std::optional<std::string> record = dos.getRecord(2, recordNumber);
            if (!record || record->size() < static_cast<std::size_t>(kDirectoryRecordBytes)) break;
            const std::string_view marks = std::string_view(*record).substr(0, 4);
            // A + among the first four bytes stops the scan with the message; a * there ends it
            // silently.
            if (marks.find('+') != std::string_view::npos) {
                showTooManyFiles(shell);
                break;
            }
            if (marks.find('*') != std::string_view::npos) break;
            // Esc ends the scan but keeps the names found so far; any other waiting key is
            // swallowed.
            if (shell.pc.keyWaiting() && shell.pc.inkey() == platform::key::Esc) break;
            const std::string name = listedFileName(*record);
            if (name == kDirectoryListFile) continue;
            if (listedFileSize(*record) > kScannedBytes) continue;
            // A name that starts with NUL, like the bytes the file was filled with beforehand,
            // ends the list.
            if (name.empty() || name[0] == '\0') break;
            const std::optional<std::string> bytes = readFileStart(shell, name, 3, kScannedBytes);
            afterFileStep();
            if (!bytes || !looksLikeBinaryConfig(*bytes)) continue;
            // Tested after the file has proved to be a configuration, so the message comes only
            // when one more would not fit. pickerCapacity must stay within the 1024 slots.
            if (names >= shell.series.fileMenu.pickerCapacity) {
                showTooManyFiles(shell);
                break;
            }
            shell.FileNameList[static_cast<std::size_t>(++names)] = name;
        }
        dos.close(2);
    }
    dos.kill(kDirectoryListFile);
    count = names + 1;
    sortFileNames(shell.FileNameList, 1, names);
}

void browseBinaryFiles(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    drawHeading(screen);
    fillGridPositions(shell);

    showWorking(screen);
    int count = 0;
    // A file that cannot be read, or a directory that cannot be listed, brings up a page of
    // the error trap; once it has returned the list starts again from its heading.
    TrapPageWatch watch(shell);
    collectConfigFileNames(shell, count, [&] {
        if (!watch.pageShown()) return;
        drawHeading(screen);
        showWorking(screen);
    });
    screen.locate(10, 30);
    screen.print(std::string(19, ' '));

    std::string key;
    // 0 means the list file could not be prepared, 1 that no file qualified.
    if (count < 2) {
        screen.locate(10, 30);
        screen.printLine("   No files found");
        screen.print("                  Press any key to go to the Configuration Menu.");
        waitForKey(shell, key);
        clearFileNameList(shell);
        return;
    }
    Picker picker(shell);
    picker.showMoreFilesLine(count);
    picker.drawPage();
    do {
        picker.drawCell(picker.selected, true);
        picker.showPreview();
        if (watch.pageShown()) picker.redraw(count);
        const CellPlace place = cellPlace(shell, picker.selected);
        // Past the four digits and the bracket: for cell 17 at column 21 the cursor stands in
        // column 26, just before the name.
        screen.locate(place.row, place.column + 5);
        waitForKey(shell, key);
        // Has to precede act, which may move the selection or clear the list.
        picker.drawCell(picker.selected, false);
    } while (!key.empty() && picker.act(key));
    // Needed after Esc and Q; on Enter, act has already cleared the list.
    clearFileNameList(shell);
}

}  // namespace tavo::shell
