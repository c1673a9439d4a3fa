#pragma once
// The ASCII configuration file of CurrentFileName as the imports and exports of the three
// programs open, read and write it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/channel_grid.h"
#include "shell/shell.h"
#include "shell/tagged_text.h"

namespace tavo::shell {

// The start of an import: the screen cleared, the unsaved-changes guard, the probe that the
// file exists and can be read, and the "Reading" line. False when the import ends here with
// nothing changed (the guard's Esc, or a failure the error trap has shown).
bool beginAsciiImport(Shell& shell);
// The file's first bytes as one text to look tags up in; nothing when it could not be read
// (the trap has shown why).
std::optional<TaggedText> readTaggedText(Shell& shell);

// The whole import: its start, then `read` takes every item from the file's text, and the
// configuration counts as saved.
void importAsciiConfigFile(Shell& shell, const std::function<void(const TaggedText&)>& read);

// The tag of a channel's item: "[" kind nn "]", nn the channel in two digits.
std::string channelItemTag(std::string_view kind, int channel);
// The memo text of the tag's line; one blank for an empty or absent one.
std::string memoOrBlank(const TaggedText& text, std::string_view tag);
// One grid column of the channel table: each channel's cell from the line of its item (0
// without it), one dot on the screen per cell.
void readChannelColumn(Shell& shell, ChannelGrid& cellGrid, int gridColumn, const TaggedText& text,
                       std::string_view kind, const std::function<float(const TagLine&)>& value);

// The export: the "Writing" line, then the lines that `configLines` gives (built once an
// empty Name or Serial # has become one blank), each with CR LF. The file is replaced only
// once every line is written and the file closed: a failure keeps the old file and takes no
// snapshot; a complete export counts as saved.
void writeAsciiConfigFile(Shell& shell, const std::function<std::vector<std::string>()>& configLines);

}  // namespace tavo::shell
