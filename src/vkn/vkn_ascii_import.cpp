// The ASCII import: the file's first 15000 bytes as one text, every item looked up by its
// whole tag and read from the end of its line. Every number is brought within what the cells,
// the option panel, the checks and the packer can use before it is stored.
#include <cmath>
#include <functional>
#include <limits>

#include "shell/ascii_config_file.h"
#include "shell/memo_text.h"
#include "vkn/vkn_ascii_config.h"

namespace tavo::vkn {

namespace {

using shell::NumberRule;
using shell::TagLine;
using shell::TaggedText;

// The number of a low-power lock line is read from behind its last blank only; the others
// also stop at a quote and comma. TOT, SCDLY, RR and ZL may carry a "%" (too wide for the
// export's field).
constexpr NumberRule kValue{true, false}, kLowPowerValue{false, false}, kOptionValue{true, true};

constexpr shell::ToneKind kToneKinds[] = {{"CTCSS", 1, 38}, {"DCS", 40, 143}, {"EXTRN", 144, 159}};
constexpr int kLargestZl = 32;  // the image's ZL field holds 1 to 32

// Rounded to a whole number (halves to even) and held within 16 bits.
std::int16_t wholeNumber(double value) {
    const double whole = std::nearbyint(value);
    if (!(whole > std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
    if (whole >= std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(whole);
}

std::string flag(bool yes) { return yes ? "Y" : "N"; }

// A flag that is "Y" unless one of the last ten characters of the line is an N.
std::string flagUnlessN(const TaggedText& text, const std::optional<TagLine>& line) {
    return flag(!(line && text.holdsNear(*line, -10, 10, 'N')));
}

class AsciiConfigReader {
public:
    AsciiConfigReader(VknProgram& program, const TaggedText& text) : program_(program), text_(text) {}

    void readChannels() {
        readColumn(column::LowPower, "LL", [&](const TagLine& line) {
            // A low-power cell of 2 or 100 would mean high power to one reader and low to another.
            return text_.number(line, kLowPowerValue) != 0.0 ? 1.0f : 0.0f;
        });
        readColumn(column::RxFrequency, "RF", [&](const TagLine& line) { return frequency(line); });
        readColumn(column::RxTone, "RT", [&](const TagLine& line) { return tone(line); });
        readColumn(column::TxFrequency, "TF", [&](const TagLine& line) { return frequency(line); });
        readColumn(column::TxTone, "TT", [&](const TagLine& line) { return tone(line); });
    }

    void readOptions() {
        VknRadioOptions& o = program_.RadioOptions;
        const std::optional<TagLine> bm = text_.find("[BM]");
        o.BM = flagUnlessN(text_, bm ? bm : text_.find("[KBEEP]"));
        o.XPRG = flagUnlessN(text_, text_.find("[XPRG]"));
        o.PPRG = flagUnlessN(text_, text_.find("[PPRG]"));

        const std::int16_t tot = wholeNumber(text_.number(text_.find("[TOT]"), kOptionValue));
        o.TOT = tot > 65 ? std::int16_t{65} : tot < 0 ? std::int16_t{0} : tot;

        // The scan delay stays a number the panel can show: none below 0.
        const double scanDelay = text_.number(text_.find("[SCDLY]"), kOptionValue);
        o.SCDLY = scanDelay > 4.0 ? 4.0f : scanDelay > 0.0 ? static_cast<float>(scanDelay) : 0.5f;

        const std::optional<TagLine> bcl = text_.find("[BCL]");
        o.BCL = flag(bcl && text_.holdsNear(*bcl, -5, 10, 'Y'));

        // A range the radios do not have stays as it is; it counts as range 1 where a range
        // selects limits or formulas.
        const std::int16_t range = wholeNumber(text_.number(text_.find("[RR]"), kOptionValue));
        o.RR = range == 0 ? std::int16_t{1} : range;

        const std::int16_t zl = wholeNumber(text_.number(text_.find("[ZL]"), kOptionValue));
        o.ZL = zl >= 1 && zl <= kLargestZl ? zl : std::int16_t{1};

        program_.MemoFields.name = shell::memoOrBlank(text_, shell::kNameTag);
        program_.MemoFields.serialNumber = shell::memoOrBlank(text_, shell::kSerialNumberTag);
    }

private:
    void readColumn(int gridColumn, const char* kind, const std::function<float(const TagLine&)>& value) {
        shell::readChannelColumn(program_, program_.CellGrid, gridColumn, text_, kind, value);
    }

    float frequency(const TagLine& line) const { return shell::frequencyUnits(text_.number(line, kValue)); }
    float tone(const TagLine& line) const { return text_.toneCode(line, kValue, kToneKinds, program_.ToneTable); }

    VknProgram& program_;
    const TaggedText& text_;
};

}  // namespace

void readAsciiConfig(VknProgram& program, const TaggedText& text) {
    AsciiConfigReader reader(program, text);
    reader.readChannels();
    reader.readOptions();
}

void VknProgram::importAsciiConfig() {
    shell::importAsciiConfigFile(*this, [this](const TaggedText& text) { readAsciiConfig(*this, text); });
}

}  // namespace tavo::vkn
