/*
 * Judges what a step left on disk and on the page, and gathers the evidence for it. LookAtOutput
 * reads the files into an Output, and OutputAsAsked then judges that record without touching the
 * disk, so the reading has to come first. The old file's earlier bytes must be taken with
 * OldFileBytes before the step runs, since LookAtOutput fills in only the later ones. The first
 * broken rule is the one reported.
 */
#include "tests/user_actions/OutputChecks.h"

#include <QProcess>
#include <QString>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace user_actions {

std::optional<Violation> OutputAsAsked(const std::optional<Output>& output) {
    if (!output) return std::nullopt;
    const Output& o = *output;
    const auto broken = [](std::string what, std::string kind) {
        return Violation{Invariant::OutputAsAsked, std::move(what), std::move(kind)};
    };
    // This comparison stands before the refusal check, so a refused Save As must also leave the
    // old file alone. A file that vanished counts as changed, because its later bytes are nothing;
    // with no bytes from before, there is nothing to compare.
    if (o.kind == Output::Kind::SaveAs) {
        // Whatever became of the new name, the file the document had stays as it was.
        if (o.oldBytesBefore && o.oldBytesAfter != o.oldBytesBefore)
            return broken("save as \"" + o.path + "\" changed the old file \"" + o.oldPath + "\"",
                          "old file changed");
        if (o.refused) return std::nullopt;
        // By the kind of document (its file's extension): a table's Save As is another road
        // than a project's.
        if (!o.exists)
            return broken("save as \"" + o.path + "\" gave no file and no message",
                          "no " + std::filesystem::path(o.path).extension().string() + " file");
        if (o.documentPath != o.path)
            return broken(
                "after save as \"" + o.path + "\" the document carries \"" + o.documentPath + "\"",
                "old name kept");
        return std::nullopt;
    }
    if (o.refused) return std::nullopt;
    // A PDF that pdftotext cannot read also lands here: its text is left empty, which counts as no
    // pages.
    if (!o.exists || o.pages == 0)
        return broken("print to \"" + o.path + "\" gave " +
                          (o.exists ? "a file without pages" : "no file") + " and no message",
                      "no printout");
    // A long name may break over lines or stand spaced out on the page.
    const auto unspaced = [](std::string text) {
        // Both sides lose their white space, form feeds included, so "Bru 12" is found in "B r
        // u\n12" and even across a page break. The unsigned char parameter keeps UTF-8 bytes from
        // reaching isspace as negative values.
        std::erase_if(text, [](unsigned char c) { return std::isspace(c) != 0; });
        return text;
    };
    const std::string page = unspaced(o.text);
    for (const std::string& word : o.mustHold)
        if (page.find(unspaced(word)) == std::string::npos)
            return broken("the printout \"" + o.path + "\" does not hold \"" + word + "\"",
                          "printout lacks");
    for (const std::string& title : o.titles)
        if (page.find(unspaced(title)) == std::string::npos)
            return broken(
                "the printout \"" + o.path + "\" does not name its document by \"" + title + "\"",
                "printout lacks the document's name");
    return std::nullopt;
}

std::optional<Violation> StepFindsItsTarget(const std::string& missing) {
    if (missing.empty()) return std::nullopt;
    return Violation{Invariant::StepFindsItsTarget, "the screen has no " + missing};
}

namespace {
std::optional<std::string> FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // An empty path, as a document never saved may have, gives nothing, while an existing empty
    // file gives an empty string.
    if (path.empty() || !file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}
}  // namespace

std::optional<std::string> OldFileBytes(const std::string& path) {
    return FileBytes(path);
}

void LookAtOutput(Output& output) {
    output.exists = std::filesystem::exists(output.path);
    if (output.kind == Output::Kind::SaveAs) {
        output.oldBytesAfter = FileBytes(output.oldPath);
        return;
    }
    output.text = output.exists ? PdfText(output.path).value_or("") : std::string();
    // pdftotext ends each page with a form feed.
    output.pages = static_cast<int>(std::count(output.text.begin(), output.text.end(), '\f'));
}

std::optional<std::string> PdfText(const std::string& path) {
    QProcess process;
    process.start("pdftotext", {QString::fromStdString(path), "-"});
    // The wait fails both when pdftotext cannot be started and when it runs past 60 seconds. The
    // exit code means something only after a normal exit, so that is tested first.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

}  // namespace user_actions
