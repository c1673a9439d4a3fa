// The binary configuration file in its GZNPC form, beyond what the series suite asks of every
// series: a Name imported longer than the loader's first read.
#include <gtest/gtest.h>

#include "gz/gz_ascii_config.h"
#include "gz_image_fixture.h"
#include "support/file_steps.h"

namespace tavo::gz {
namespace {

// An imported Name of 120 characters pushes the Serial #'s line past the 200 bytes that the
// loader reads of a file that fits them; saved, both load back as they were.
TEST(GzBinaryFile, AnImportedLongNameLoadsBackAsSaved) {
    const std::string name = "Depot West " + std::string(109, 'w');
    testing::GzImageFixture f;
    readAsciiConfig(f.program, shell::TaggedText("[MEMO1] \"" + name + "\"\r\n[MEMO2] \"G77\"\r\n"));
    ASSERT_EQ(f.program.MemoFields.name, name);
    testing::GzImageFixture g;
    support::saveAndLoadInto(f, g, "LONG.CFG");
    EXPECT_EQ(g.program.MemoFields.name, name);
    EXPECT_EQ(g.program.MemoFields.serialNumber, "G77");
    EXPECT_FALSE(g.program.configurationChanged());
}

}  // namespace
}  // namespace tavo::gz
