// The launcher: hands a document file to the sibling program that owns it.
//
// The programs of a design standard are installed side by side in one folder; a document names
// its program by module number and standard, and the launcher starts that program on the
// document's absolute path. The POSIX launcher is the default service; tests install a
// CRecordingLauncher, which records each call and starts nothing.
#pragma once

#include <deque>
#include <string>
#include <vector>

enum class VxLaunchResult {
    Started,    // the program runs (on its own; nobody waits for it)
    NoProgram,  // no program of that module and standard beside this one
    Failed,     // the path is not absolute, or the program could not be started
};

class CVxLauncher {
public:
    virtual ~CVxLauncher() = default;
    // Starts the program of `module` for documents of design standard `standard` on `absolutePath`.
    virtual VxLaunchResult Launch(int module, int standard, const std::string& absolutePath) = 0;
    // Whether a mail program is there to send documents with.
    virtual bool CanMail() const = 0;
    // Opens a new message of the desktop's mail program with the file as its attachment; false
    // when there is no mail program, the path is not absolute or the program could not start.
    virtual bool MailFile(const std::string& absolutePath) = 0;
};

// Installs a launcher (null: the default POSIX one); returns the one installed before, null when
// that was the default.
CVxLauncher* SetLauncher(CVxLauncher* launcher);
// The installed launcher, else the default POSIX one.
CVxLauncher& Launcher();

// The program file name of a module for a standard: 26 "sectioncalc", 27 "beamcalc",
// 28 "jointcalc", all for standard 2 only; empty for any other pair.
std::string ProgramForModule(int module, int standard);

// The default launcher. The document path comes from a file the user opened, so it is handed on
// as one argument after "--" and nothing reads it as a command:
//  - the program is looked up only in `folder` (never PATH): a regular, executable file;
//  - the running program itself is never started again (same file as `self`);
//  - it is started directly with posix_spawn, argv { program, "--", absolutePath }, the
//    environment inherited, in a session of its own, with the default signal handling and no file
//    descriptors but 0, 1 and 2.
// The child is not waited for: a thread reaps it when it ends, so no zombie stays behind.
class CPosixLauncher : public CVxLauncher {
public:
    // `folder`: where the programs are, empty for the folder of the running executable.
    // `self`: the running program, empty for /proc/self/exe. Tests point both elsewhere.
    explicit CPosixLauncher(std::string folder = {}, std::string self = {});

    VxLaunchResult Launch(int module, int standard, const std::string& absolutePath) override;
    // The mail program is the desktop's xdg-email, looked for in the system's program folders
    // only (never PATH); it is started as { xdg-email, "--attach", absolutePath } as above.
    bool CanMail() const override;
    bool MailFile(const std::string& absolutePath) override;

private:
    std::string m_folder;
    std::string m_self;
};

// A launcher for tests: installs itself while it lives, records each call and answers from the
// queue, then with the fixed result (Started unless set).
class CRecordingLauncher : public CVxLauncher {
public:
    struct Call {
        int module;
        int standard;
        std::string path;
    };

    CRecordingLauncher() : m_previous(SetLauncher(this)) {}
    ~CRecordingLauncher() override { SetLauncher(m_previous); }
    CRecordingLauncher(const CRecordingLauncher&) = delete;
    CRecordingLauncher& operator=(const CRecordingLauncher&) = delete;

    void SetResult(VxLaunchResult result) { m_result = result; }
    void QueueResult(VxLaunchResult result) { m_queued.push_back(result); }
    const std::vector<Call>& Calls() const { return m_calls; }
    // Whether a mail program is there (none unless set) and the files mailed.
    void SetCanMail(bool can) { m_canMail = can; }
    const std::vector<std::string>& MailedFiles() const { return m_mailed; }
    bool CanMail() const override { return m_canMail; }
    bool MailFile(const std::string& absolutePath) override {
        if (!m_canMail) return false;
        m_mailed.push_back(absolutePath);
        return true;
    }

    VxLaunchResult Launch(int module, int standard, const std::string& absolutePath) override {
        m_calls.push_back({module, standard, absolutePath});
        if (m_queued.empty()) return m_result;
        const VxLaunchResult result = m_queued.front();
        m_queued.pop_front();
        return result;
    }

private:
    std::deque<VxLaunchResult> m_queued;
    std::vector<Call> m_calls;
    std::vector<std::string> m_mailed;
    bool m_canMail = false;
    VxLaunchResult m_result = VxLaunchResult::Started;
    CVxLauncher* m_previous;
};
