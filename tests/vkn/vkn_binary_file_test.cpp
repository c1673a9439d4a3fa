// The binary configuration file in its XT72PC form, beyond what the series suite asks of
// every series: the errors that end a save at its open.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/binary_config_file.h"
#include "support/file_steps.h"
#include "vkn_image_fixture.h"

namespace tavo::vkn {
namespace {

namespace fs = std::filesystem;
using testing::VknImageFixture;

using support::runFileStep;

// A name the drive cannot take (64) and another drive (71) end the save at the open: nothing
// is written and no snapshot is taken; only the trap's page of a bad name leaves no file in use.
TEST(VknBinaryFile, ErrorsAtTheOpenEndTheSave) {
    for (const std::string name : {"A?B.CFG", "B:FLEET.CFG"}) {
        VknImageFixture f;
        f.channel(1, 1500000, 0);
        f.program.CurrentFileName = name;
        runFileStep(f, shell::saveBinaryConfig, {platform::key::Enter});
        EXPECT_TRUE(fs::is_empty(f.machine.directory())) << name;
        EXPECT_TRUE(f.program.configurationChanged()) << name;
        EXPECT_EQ(f.program.CurrentFileName, name.starts_with("B:") ? name : "");
    }
}

}  // namespace
}  // namespace tavo::vkn
