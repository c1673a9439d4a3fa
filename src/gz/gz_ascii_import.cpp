// The ASCII import: the file's first 15000 bytes as one text, every item looked up by its
// whole tag and read from the end of its line. The limits apply to the number as read; what
// they leave outside what an option holds takes the value of a missing tag.
#include <cmath>
#include <functional>
#include <limits>

#include "gz/gz_ascii_config.h"
#include "shell/ascii_config_file.h"
#include "shell/memo_text.h"

namespace tavo::gz {

namespace {

using shell::NumberRule;
using shell::TagLine;
using shell::TaggedText;

// Every number may carry a "%" (too wide for the export's field).
constexpr NumberRule kValue{true, true};
constexpr shell::ToneKind kToneKinds[] = {{"CTCSS", 1, kToneCodes}};

std::int16_t sixteenBitsOr(double whole, std::int16_t missing) {
    const bool fits = whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max();
    return fits ? static_cast<std::int16_t>(whole) : missing;
}

std::string flag(bool yes) { return yes ? "Y" : "N"; }

class AsciiConfigReader {
public:
    AsciiConfigReader(GzProgram& program, const TaggedText& text) : program_(program), text_(text) {}

    void readChannels() {
        readColumn(column::RxFrequency, "RF", [&](const TagLine& line) { return frequency(line); });
        readColumn(column::RxTone, "RT", [&](const TagLine& line) { return tone(line); });
        readColumn(column::TxFrequency, "TF", [&](const TagLine& line) { return frequency(line); });
        readColumn(column::TxTone, "TT", [&](const TagLine& line) { return tone(line); });
    }

    void readOptions() {
        GzRadioOptions& o = program_.RadioOptions;
        // A time the panel can show; one of 1.0 s or more goes to the radio as none.
        const double ext = number("[EXT]");
        o.EXT = ext > 0.0 && ext <= std::numeric_limits<float>::max() ? static_cast<float>(ext) : 0.0f;

        const double tot = std::nearbyint(number("[TOT]"));
        o.TOT = sixteenBitsOr(tot > 120.0 ? 120.0 : tot, 0);

        // The scan delay stays a number the panel can show: none below 0.
        const double scanDelay = number("[SCDLY]");
        o.SCDLY = scanDelay > 2.0 ? 2.0f : scanDelay > 0.0 ? static_cast<float>(scanDelay) : 0.5f;

        o.OHS = yesOrNo("[OHS]");
        // A range the radios do not have stays as it is: every programmed channel then fails
        // its check.
        o.RR = sixteenBitsOr(std::nearbyint(number("[RR]")), 0);

        // The priority channel is one of the channels, as the packer and the panel need.
        const double pir = std::nearbyint(number("[PIR]"));
        o.PIR = pir == 0.0 ? std::int16_t{kChannels} : pir >= 1.0 && pir <= kChannels ? static_cast<std::int16_t>(pir) : std::int16_t{1};

        o.BM = yesOrNo(text_.find("[KBEEP]") ? "[KBEEP]" : "[BM]");
        o.CHN1 = yesOrNo(text_.find("[CH1N1]") ? "[CH1N1]" : "[CHN1]");
        o.OFPR = yesOrNo("[OFPR]");

        const double xtime = std::nearbyint(number("[XTIME]"));
        o.XTIME = sixteenBitsOr(xtime == 0.0 ? 100.0 : xtime > 300.0 ? 300.0 : xtime, 100);

        program_.MemoFields.name = shell::memoOrBlank(text_, shell::kNameTag);
        program_.MemoFields.serialNumber = shell::memoOrBlank(text_, shell::kSerialNumberTag);
    }

private:
    void readColumn(int gridColumn, const char* kind, const std::function<float(const TagLine&)>& value) {
        shell::readChannelColumn(program_, program_.CellGrid, gridColumn, text_, kind, value);
    }

    double number(const char* tag) const { return text_.number(text_.find(tag), kValue); }
    // "Y" when one of the last ten characters of the line is a Y.
    std::string yesOrNo(const char* tag) const {
        const std::optional<TagLine> line = text_.find(tag);
        return flag(line && text_.holdsNear(*line, -10, 10, 'Y'));
    }
    float frequency(const TagLine& line) const { return shell::frequencyUnits(text_.number(line, kValue)); }
    float tone(const TagLine& line) const { return text_.toneCode(line, kValue, kToneKinds, program_.ToneTable); }

    GzProgram& program_;
    const TaggedText& text_;
};

}  // namespace

void readAsciiConfig(GzProgram& program, const TaggedText& text) {
    AsciiConfigReader reader(program, text);
    reader.readChannels();
    reader.readOptions();
}

void GzProgram::importAsciiConfig() {
    shell::importAsciiConfigFile(*this, [this](const TaggedText& text) { readAsciiConfig(*this, text); });
}

}  // namespace tavo::gz
