// The fixture of the cross-section engine tests: a settings sandbox (no user's settings leak in),
// the program's module number, and a scripted message box that records what the user is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VxApp.h"
#include "platform/messagebox.h"
#include "platform/tests/settings_sandbox.h"

// How often the box showed the text of the string id.
int CountShown(const CScriptedMessageBox& box, unsigned id);

// Every text a printer file's bytes hold, in order; whether `text` is one of them.
std::vector<std::string> PrintedTexts(const std::vector<std::uint8_t>& bytes);
bool HasText(const std::vector<std::string>& texts, const std::string& text);

class SectionTest : public SettingsSandbox {
protected:
    void SetUp() override {
        SettingsSandbox::SetUp();
        VxApp().module = 26;
        VxApp().standard = 2;
    }
    // How often the text of the string id was shown, and the icon it was shown with last.
    int Shown(unsigned id) const;
    unsigned IconOf(unsigned id) const;
    std::vector<std::string> ShownTexts() const;

    CScriptedMessageBox box;
};
