// What the document fuzzers check of everything a document accepted (a file opened, a body
// pasted): it is saved, and the saved file opens again.
#pragma once

#include <string>

#include "framework/data/PxtDocument.h"
#include "platform/fuzz/fuzz_support.h"

namespace fuzz {

// Saves `doc` into the sandbox and opens the file in `fresh`, a new document of the same kind;
// stops the run as a finding when either fails.
inline void SaveAndReopen(CPxtDocument& doc, CPxtDocument& fresh) {
    static const std::string path = Sandbox() + "/saved";
    if (!doc.OnSaveDocument(path)) __builtin_trap();
    if (!fresh.OnOpenDocument(path)) __builtin_trap();
}

}  // namespace fuzz
