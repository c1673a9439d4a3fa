#include <gtest/gtest.h>

#include "shell/memo_text.h"

namespace tavo::shell {
namespace {

std::string memoOf(const std::string& bytes) {
    return memoText(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "[MEMO1]");
}

TEST(MemoText, TheRuleOfTheLoader) {
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\r[MEMO1]Repeater 7\r\n[MEMO2]x\r\n", "Repeater 7"},
        {"[MEMO1]\r\n", ""},
        {"no tag here\r\n", ""},
        {"[MEMO1]Name,\",\"\r\n", "Name"},
        {"[MEMO1]a]b\"c\r\n", "c"},
        {"[MEMO1] Name \",\"Fleet 4\",\r\n", "Fleet 4"},
        // No CR behind the tag: the text runs to the end of the bytes.
        {"[MEMO1]Cut short", "Cut short"},
        {std::string("\0\0[MEMO1]X\r", 11), "X"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(memoOf(bytes), text) << bytes;
}

}  // namespace
}  // namespace tavo::shell
