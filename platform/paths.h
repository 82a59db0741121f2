// Where the programs keep their settings and temporary files, and small file-system helpers.
//
// Settings live in one folder per user: $XDG_CONFIG_HOME/kverk, or ~/.config/kverk. It also
// stands for the Windows folder, where the product family's installation file KVERK.CFG is looked
// for. Writers of settings files serialise through an advisory lock in that folder, and replace a
// file by writing a temporary file beside it and renaming it over, so that a reader never sees
// half a file and two programs writing at once lose nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string ConfigFolder();
// The folder that stands for the Windows folder.
std::string WindowsFolder();
// $TMPDIR when set and not empty, else /tmp.
std::string TempFolder();

// Whether the file system reports a status for the path.
bool PathExists(std::string_view path);
// The whole file, or nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The file to be changed: its bytes, an empty text when there is no file, nullopt when something
// is there but cannot be read (a change must then leave it alone rather than start afresh).
std::optional<std::string> ReadFileToChange(const std::string& path);

// Holds the settings lock for its lifetime (an flock on ConfigFolder()/.lock; the folder is
// created when missing). Without a folder the lock is simply not held.
class CSettingsLock {
public:
    CSettingsLock();
    ~CSettingsLock();
    CSettingsLock(const CSettingsLock&) = delete;
    CSettingsLock& operator=(const CSettingsLock&) = delete;

private:
    int m_fd = -1;
};

// Replaces the file with the bytes: a temporary file in the same folder, flushed to disk and
// renamed over the target. New files get `mode`; an existing file keeps its own. False on failure
// (the old file is then unchanged).
bool ReplaceFile(const std::string& path, std::string_view bytes, unsigned mode = 0644);

// Creates the folder and its parents with mode 0700; true when it exists afterwards.
bool MakeFolders(const std::string& path);
