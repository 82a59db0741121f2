// The table windows as a user reaches them from any of the timber programs: the entries of the
// File menu's submenu "Tverrsnittstabeller" (show the table windows, allow editing, new list, new
// user profile, read a text file into the active table, save, close), each clicked through the
// menu as the user clicks it. Reading a text file takes a file the step writes first and hands
// to the program's file dialog. An entry shown disabled is not clicked: the user sees it grey.
#pragma once

#include <string>
#include <vector>

#include "tests/user_actions/ProgramUnderTest.h"
#include "tests/user_actions/UserStep.h"

class CVxMDIFrameWnd;

namespace user_actions {

// The submenu's entries a step may name, as the user reads them (without the & of the key).
const std::vector<std::string>& TableCommandEntries();
// The entry that reads a text file into the active table: its step carries the file's text.
const std::string& ReadTableTextEntry();

// Clicks the step's entry of the submenu; for the read entry, writes the step's text into a new
// file of the program's document folder first and gives that file to the file dialog. False when
// the entry is missing or disabled (nothing was clicked).
bool PlayTableCommand(CVxMDIFrameWnd& main, CProgramUnderTest& program, const UserStep& step);

}  // namespace user_actions
