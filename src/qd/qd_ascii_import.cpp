// The ASCII import: every line is searched for the tags of the items, anywhere in the line,
// and an item takes its value from the end of its line, so files written by hand, by the
// other programs or by other software read as well as the export's own. Every value is
// brought within its item's bounds before it is stored.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "qd/qd_ascii_config.h"
#include "shell/ascii_config_file.h"
#include "shell/memo_text.h"
#include "shell/tagged_text.h"

namespace tavo::qd {

namespace {

constexpr float kLargestFrequency = 9'999'999.0f;

// A line of the file with its trailing blanks removed and a CR as its end mark, so the end
// of the line is always marked.
class ImportLine {
public:
    explicit ImportLine(std::string_view line) : text_(line) {
        text_.erase(text_.find_last_not_of(' ') + 1);
        text_ += '\r';
    }

    std::size_t find(std::string_view tag) const { return text_.find(tag); }
    std::size_t endMark() const { return text_.size() - 1; }
    bool holds(std::string_view word) const { return std::string_view(text_).substr(0, endMark()).find(word) != std::string_view::npos; }

    // The number at the end of the line: after its last blank, or after the comma of its last
    // `",`; one leading "%" (a number that was too wide for its field) dropped when asked.
    double number(bool dropPercent) const {
        std::size_t start = 0;
        for (std::size_t i = endMark(); i-- > 0;) {
            if (text_[i] == ' ') {
                start = i + 1;
                break;
            }
            if (text_[i] == '"' && text_[i + 1] == ',') {
                start = i + 2;
                break;
            }
        }
        std::string_view value = std::string_view(text_).substr(start);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (dropPercent && !value.empty() && value.front() == '%') value.remove_prefix(1);
        return shell::leadingNumber(value);
    }

    // "Y" when one of the last ten characters before the end mark is a Y (all of them on a
    // shorter line).
    std::string flag() const {
        const std::size_t from = endMark() > 10 ? endMark() - 10 : 0;
        return std::string_view(text_).substr(from, endMark() - from).find('Y') != std::string_view::npos ? "Y" : "N";
    }

    // The channel of a channel item: the two characters behind the tag word, leading blanks
    // skipped, rounded; 0 for anything that is no channel 1 to 99.
    int channelAfter(std::size_t tagAt, std::size_t tagLength) const {
        std::string_view digits = std::string_view(text_).substr(std::min(tagAt + tagLength, text_.size()), 2);
        while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
        const double channel = std::nearbyint(shell::leadingNumber(digits));
        return channel >= 1 && channel <= kChannels ? static_cast<int>(channel) : 0;
    }

    // The text of a text item whose tag stands at p: after the last comma behind the tag (or
    // from the tag on), without one leading quote, one leading "[" and one trailing quote;
    // empty when the line ends in two commas.
    std::string textFrom(std::size_t p) const {
        const std::size_t end = endMark();
        if (end >= 2 && text_.compare(end - 2, 2, ",,") == 0) return {};
        const std::size_t comma = end > 0 ? std::string_view(text_).substr(0, end).rfind(',') : std::string_view::npos;
        const std::size_t start = comma != std::string_view::npos && comma >= p ? comma + 1 : p;
        std::string_view value = std::string_view(text_).substr(start, end - start);
        if (!value.empty() && value.front() == '"') value.remove_prefix(1);
        if (!value.empty() && value.front() == '[') value.remove_prefix(1);
        if (!value.empty() && value.back() == '"') value.remove_suffix(1);
        return std::string(value);
    }

private:
    std::string text_;
};

// A number rounded and brought within low to high, whatever its size.
std::int16_t limitedWhole(double value, std::int16_t low, std::int16_t high) {
    const double whole = std::nearbyint(value);
    if (!(whole > low)) return low;  // a number that is no number (NaN) included
    return whole < high ? static_cast<std::int16_t>(whole) : high;
}

// A rounded number that fits a 16-bit option, or nothing.
std::optional<std::int16_t> wholeOption(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

// A number as a single-precision value; 0 when it lies beyond single precision.
float singlePrecision(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

float frequencyUnits(double megahertz) {
    const double units = megahertz * 10000.0;
    return units >= 0.0 && units <= kLargestFrequency ? static_cast<float>(units) : 0.0f;
}

std::string fitted(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

// The tone code whose table value is exactly the line's number, among the codes of the
// kind the line names; the cell keeps its value when none matches.
void readTone(QdProgram& program, const ImportLine& line, float& cell) {
    const float value = singlePrecision(line.number(false));
    const auto match = [&](int first, int last) {
        for (int code = first; code <= last; ++code)
            if (program.ToneTable[static_cast<std::size_t>(code)] == value) cell = static_cast<float>(code);
    };
    if (line.holds("CTCSS")) match(1, 50);
    if (line.holds("DCS")) match(51, 154);
    if (line.holds("EXT")) match(155, kToneCodes);
}

// The channel items: the tag word, then the channel number.
void readChannelItems(QdProgram& program, const ImportLine& line) {
    const auto channelOf = [&](std::string_view tag, int& channel) {
        const std::size_t at = line.find(tag);
        channel = at == std::string::npos ? 0 : line.channelAfter(at, tag.size());
        return channel != 0;
    };
    int n = 0;
    if (channelOf("[RF", n)) program.CellGrid.at(column::RxFrequency, n) = frequencyUnits(line.number(false));
    if (channelOf("[TF", n)) program.CellGrid.at(column::TxFrequency, n) = frequencyUnits(line.number(false));
    if (channelOf("[ALPHA", n)) program.AlphaTag[static_cast<std::size_t>(n)] = fitted(line.textFrom(line.find("[ALPHA")), 8);
    if (channelOf("[DTMF", n)) program.DtmfDigits[static_cast<std::size_t>(n)] = fitted(line.textFrom(line.find("[DTMF")), 4);
    if (channelOf("[RT", n)) readTone(program, line, program.CellGrid.at(column::RxTone, n));
    if (channelOf("[TT", n)) readTone(program, line, program.CellGrid.at(column::TxTone, n));
    if (channelOf("[LL", n)) program.CellGrid.at(column::LowPower, n) = singlePrecision(line.number(true));
    if (channelOf("[BUSY", n)) program.CellGrid.at(column::BusyLockout, n) = line.flag() == "Y" ? 1.0f : 0.0f;
}

void readOptionItems(QdProgram& program, const ImportLine& line) {
    QdRadioOptions& o = program.RadioOptions;
    const auto has = [&](std::string_view tag) { return line.find(tag) != std::string::npos; };
    if (has("[PRDLY")) {
        const double delay = line.number(true);
        if (delay > 0.0) o.PRDLY = static_cast<float>(std::min(delay, 4.0));
    }
    if (has("[MAXAREA")) o.MAXAREA = limitedWhole(line.number(true), 1, 4);
    if (has("[TOT")) o.TOT = limitedWhole(line.number(true), 0, 960);
    if (has("[A1PZL")) o.A1PZL = line.flag();
    if (has("[KBEEP")) o.KBEEP = line.flag();
    if (has("[BM")) o.KBEEP = line.flag();
    if (has("[CH1N1")) o.CHN1 = line.flag();
    if (has("[CHN1")) o.CHN1 = line.flag();
    if (has("[LMCP")) o.LMCP = line.flag();
    if (has("[OFPR")) o.OFPR = line.flag();
    if (has("[OHS")) o.OHS = line.flag();
    if (has("[XTIME")) o.XTIME = limitedWhole(line.number(true), 0, 500);
    if (has("[DTMFDLY")) {
        const double ms = std::nearbyint(line.number(true));
        o.DTMFDLY = ms == 550 || ms == 800 || ms == 1000 ? static_cast<std::int16_t>(ms) : std::int16_t{0};
    }
    if (has("[SCDLY")) o.SCDLY = static_cast<float>(std::clamp(line.number(true), 0.0, 4.0));
    if (has("[RR"))
        if (auto range = wholeOption(line.number(true)); range && *range >= 1 && *range <= 6) o.RR = *range;
    if (has("[OCS")) o.ZL = 255;
    if (has("[ZL")) {
        // 255, the export's Open Channel Scan, reads back as such.
        const double zl = std::nearbyint(line.number(true));
        o.ZL = zl == 255 ? std::int16_t{255} : limitedWhole(zl, 1, kChannels);
    }
    if (has("[MESSAGE")) o.MESSAGE = line.flag();
    if (has("[MEMO1")) {
        const std::size_t at = line.find(shell::kNameTag);
        program.MemoFields.name = at == std::string::npos ? std::string() : line.textFrom(at);
    }
    if (has("[MEMO2")) {
        const std::size_t at = line.find(shell::kSerialNumberTag);
        program.MemoFields.serialNumber = at == std::string::npos ? std::string() : line.textFrom(at);
    }
    if (has("[LPM]")) {
        const float lowPower = line.flag() == "Y" ? 1.0f : 0.0f;
        for (int n = 1; n <= kChannels; ++n) program.CellGrid.at(column::LowPower, n) = lowPower;
    }
    if (has("[BCL]")) {
        const float lockout = line.flag() == "Y" ? 1.0f : 0.0f;
        for (int n = 1; n <= kChannels; ++n) program.CellGrid.at(column::BusyLockout, n) = lockout;
    }
    // The export writes S.DTMF under [SFDLY]; other files may name it [S.DTMF].
    if (has("[S.DTMF]")) o.SDTMF = line.flag();
    if (has("[SFDLY")) o.SDTMF = line.flag();
}

}  // namespace

void resetForAsciiImport(QdProgram& program) {
    QdRadioOptions& o = program.RadioOptions;
    o.PRDLY = 1.0f;
    o.ZL = 1;
    o.A1PZL = "N";
    o.CHN1 = "N";
    o.OFPR = "N";
    o.XTIME = 165;
    o.OHS = "N";
    o.TOT = 0;
    o.SCDLY = 0.5f;
    o.KBEEP = "Y";
    o.MAXAREA = 4;
    o.DTMFDLY = 0;
    o.SDTMF = "N";
    program.MemoFields.name = " ";
    program.MemoFields.serialNumber = " ";
    program.CellGrid.clear();
}

void importAsciiLine(QdProgram& program, std::string_view text) {
    const ImportLine line(text);
    readChannelItems(program, line);
    readOptionItems(program, line);
}

void QdProgram::importAsciiConfig() {
    platform::Console& screen = pc.screen();
    platform::DosFiles& dos = pc.dos();
    if (!shell::beginAsciiImport(*this)) return;
    if (!dos.open(CurrentFileName, platform::FileMode::Input, 2)) return;
    resetForAsciiImport(*this);
    while (!dos.eof(2)) {
        const std::optional<std::string> line = dos.lineInput(2);
        if (!line) break;
        screen.print(".");
        importAsciiLine(*this, *line);
    }
    dos.close(2);
    if (RadioOptions.XTIME == 0) RadioOptions.XTIME = 165;
    clearLowPowerFlagsOfRange3();
    snapshotConfiguration();
}

}  // namespace tavo::qd
