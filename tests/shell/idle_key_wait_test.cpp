// The key wait of the configuration screens and its idle work.
#include "shell/idle_key_wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_shell.h"
#include "platform/test_machine.h"

namespace tavo::shell {
namespace {

// Notes the first row of every screen shown.
class ShownRows final : public platform::Display {
public:
    explicit ShownRows(std::vector<std::string>& shown) : shown_(shown) {}
    void show(const platform::VideoMemory& video, const platform::CursorState&) override {
        shown_.push_back(video.rowText(1));
    }
    void bell() override {}

private:
    std::vector<std::string>& shown_;
};

// After a transfer the configuration screen is drawn and the key wait's first round runs the
// idle work at once (the transfer took more than a second); the screen must not wait for it.
TEST(IdleKeyWait, TheScreenDrawnBeforeIsShownBeforeTheIdleWork) {
    std::vector<std::string> shown;
    platform::TestMachineOptions options;
    options.display = std::make_unique<ShownRows>(shown);
    platform::TestMachine machine(std::move(options));
    FakeShell shell(machine);
    machine.screen().print("CONFIGURATION");
    std::vector<std::string> shownAtIdleWork;
    shell.idleWork = [&] { shownAtIdleWork = shown; };
    machine.keys().type("x", 100 * platform::kMillisecond);
    std::string key;
    machine.run([&](platform::Machine&) { waitKeyWithIdle(shell, key); });
    EXPECT_EQ(key, "X");  // the key wait keeps Caps Lock on
    ASSERT_FALSE(shownAtIdleWork.empty());
    EXPECT_EQ(shownAtIdleWork.back().substr(0, 13), "CONFIGURATION");
}

}  // namespace
}  // namespace tavo::shell
