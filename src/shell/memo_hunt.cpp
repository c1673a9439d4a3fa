// The memo hunt of the file menu: every file of the current directory is searched for a
// text on the line of its Name or Serial # tag; a hit offers to import or load that file.
#include <string>

#include "platform/keyboard.h"
#include "shell/binary_config_file.h"
#include "shell/directory_list_file.h"
#include "shell/error_trap.h"
#include "shell/file_menu.h"
#include "shell/file_start.h"
#include "shell/line_input.h"
#include "shell/memo_text.h"

namespace tavo::shell {

namespace {

constexpr int kPresizeLines = 80;
constexpr std::size_t kSearchedBytes = 5000;
constexpr std::size_t kTestedBytes = 200;
constexpr std::uint32_t kLargestSearchedFile = 150000;

void showBackPrompt(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    if (shell.series.fileMenu.huntBackPromptEndsLine) screen.printLine(shell.series.fileMenu.huntBackPrompt);
    else screen.print(shell.series.fileMenu.huntBackPrompt);
    std::string key;
    waitForKey(shell, key);
}

// The hit rule: the text starts after the tag and before the first CR behind it, so it
// stands on the tag's own line.
bool textOnTagLine(const std::string& buffer, std::size_t tagAt, const std::string& text) {
    const std::size_t found = buffer.find(text, tagAt);
    const std::size_t lineEnd = buffer.find('\r', tagAt);
    return found != std::string::npos && lineEnd != std::string::npos && found > tagAt && found < lineEnd;
}

// A file whose first 200 bytes are all printable or line ends is an ASCII configuration file.
bool isTextFile(const std::string& firstBytes) {
    for (const char c : firstBytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code != 13 && code != 10 && (code < 32 || code > 127)) return false;
    }
    return true;
}

// The hunt's page up to its list of searched files: the field question, the text question
// and the notice of the directory being read, each drawn once it is reached.
void showFieldQuestion(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.cls();
    screen.printLine(shell.EscapeHint);
    screen.printLine("");
    screen.printLine("'Name:'     is field #1.");
    screen.printLine("'Serial #:' is field #2.");
    screen.printLine("");
    screen.print("Select the field you wish to search this sub-directory (Esc, 1 or 2) ?");
}

void showTextQuestion(Shell& shell, int field) {
    platform::Console& screen = shell.pc.screen();
    screen.printLine("");
    screen.printLine("Please 'Enter' the text you wish to search for.");
    screen.printLine("");
    screen.printLine(field == 1 ? "      1.......10.........21" : "          1........11");
    screen.print(field == 1 ? "Name: " : "Serial #: ");
}

void showReading(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    screen.printLine("");
    screen.printLine("Reading sub-directory.");
    screen.printLine("");
}

enum class HuntEnd { Summary, Stopped };

class MemoHunt {
public:
    MemoHunt(Shell& shell, int field, const std::string& text)
        : shell_(shell), screen_(shell.pc.screen()), field_(field), tag_(field == 1 ? kNameTag : kSerialNumberTag),
          text_(text), watch_(shell) {}

    HuntEnd searchListedFiles() {
        platform::DosFiles& dos = shell_.pc.dos();
        if (!dos.open(kDirectoryListFile, platform::FileMode::Random, 2, kDirectoryRecordBytes)) return HuntEnd::Stopped;
        listOpen_ = true;
        for (std::int64_t recordNumber = 1; !dos.eof(2); ++recordNumber) {
            const std::optional<std::string> record = dos.getRecord(2, recordNumber);
            if (!record) break;
            // Only a waiting key is read: a read that finds none would pause as at a key wait.
            if (shell_.pc.keyWaiting() && shell_.pc.inkey() == platform::key::Esc) return HuntEnd::Stopped;
            const std::string name = listedFileName(*record);
            if (name.find('*') != std::string::npos) return HuntEnd::Summary;
            if (name == kDirectoryListFile || listedFileSize(*record) > kLargestSearchedFile) continue;
            std::string buffer(kSearchedBytes, ' ');
            const std::optional<std::string> bytes = readFileStart(shell_, name, 3, kSearchedBytes);
            if (watch_.pageShown()) redrawHeading();
            if (!bytes) continue;
            buffer.replace(0, bytes->size(), *bytes);
            if (!searchFile(name, buffer)) return HuntEnd::Stopped;
        }
        return HuntEnd::Summary;
    }

    void closeList() {
        if (listOpen_) shell_.pc.dos().close(2);
        listOpen_ = false;
    }

    bool nothingFound = true;

private:
    // After a page of the error trap (a file that cannot be read) the hunt's page starts
    // again from its top, and the searched files are listed under it.
    void redrawHeading() {
        showFieldQuestion(shell_);
        showTextQuestion(shell_, field_);
        screen_.print(text_);
        showReading(shell_);
    }

    // False when the hunt stops here (an abort, or the found file taken over).
    bool searchFile(const std::string& name, const std::string& buffer) {
        const std::size_t tagAt = buffer.find(tag_);
        if (tagAt == std::string::npos) return true;
        screen_.print("Searching " + name);
        screen_.locate(screen_.row(), 25);
        screen_.printLine(" for '" + text_ + "'");
        if (!textOnTagLine(buffer, tagAt, text_)) return true;

        screen_.printLine("********   '" + text_ + "'  found in file '" + name + "' ********");
        nothingFound = false;
        screen_.printLine("");
        screen_.print(" Continue the search? Abort further search? or Import found file? (C,A,or I) ?");
        std::string answer;
        inputLine(shell_, 2, answer);
        if (answer == platform::key::Esc || answer == "A" || answer.size() > 1) return false;
        if (answer == "I") {
            takeOver(name);
            return false;
        }
        screen_.printLine("");
        return true;
    }

    void takeOver(const std::string& name) {
        std::string firstBytes(kTestedBytes, '\0');
        const std::optional<std::string> bytes = readFileStart(shell_, name, 4, kTestedBytes);
        if (!bytes && shell_.LastErrorNumber == platform::error::BadFileNumber) return;
        if (bytes) firstBytes.replace(0, bytes->size(), *bytes);
        shell_.CurrentFileName = name;
        closeList();
        if (isTextFile(firstBytes)) shell_.importAsciiConfig();
        else loadBinaryConfig(shell_);
    }

    Shell& shell_;
    platform::Console& screen_;
    int field_;
    std::string tag_, text_;
    TrapPageWatch watch_;
    bool listOpen_ = false;
};

}  // namespace

void runMemoHunt(Shell& shell) {
    platform::Console& screen = shell.pc.screen();
    showFieldQuestion(shell);
    std::string key;
    for (;;) {
        waitForKey(shell, key);
        if (key == platform::key::Esc) return;
        if (key == "1" || key == "2") break;
    }
    const int field = key[0] - '0';
    shell.InputLimitKind = static_cast<std::int16_t>(field);

    showTextQuestion(shell, field);
    std::string text;
    inputLine(shell, 2, text);
    if (text == platform::key::Esc) return;
    if (text.empty() || text == platform::key::Enter) {
        screen.printLine("");
        screen.printLine("");
        screen.printLine("* Search text must be specified. *");
        screen.printLine("");
        showBackPrompt(shell);
        return;
    }
    showReading(shell);

    if (!prepareDirectoryListFile(shell, kPresizeLines)) return;
    shell.lowLevel.writeDirectoryListFile();
    MemoHunt hunt(shell, field, text);
    if (hunt.searchListedFiles() == HuntEnd::Summary) {
        screen.printLine("");
        if (hunt.nothingFound) screen.printLine("********  Selected text not found in any of these files.  ********");
        screen.printLine("Please note : Only files in the current sub-directory were searched.");
        screen.printLine("End of search for the text '" + text + "' in the" +
                         (field == 1 ? " 'Name:' field" : " 'Serial #:'  field."));
        showBackPrompt(shell);
    }
    hunt.closeList();
    shell.pc.dos().kill(kDirectoryListFile);
}

}  // namespace tavo::shell
