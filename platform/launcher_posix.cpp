#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/launcher.h"

extern char** environ;

namespace {

CVxLauncher* g_launcher = nullptr;

CVxLauncher& DefaultLauncher() {
    static CPosixLauncher launcher;
    return launcher;
}

// The target of a symbolic link (such as /proc/self/exe); empty when it cannot be read.
std::string LinkTarget(const char* link) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = readlink(link, target.data(), target.size());
        if (n < 0) return {};
        if (static_cast<size_t>(n) < target.size()) {
            target.resize(static_cast<size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The path with every link and dot resolved; empty when the file does not exist.
std::string RealPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return {};
    std::string result(resolved);
    free(resolved);
    return result;
}

// Reaps the child when it ends, without touching the process-wide SIGCHLD handling. Should no
// thread be had, the child stays a zombie until this program exits.
void ReapWhenDone(pid_t pid) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    try {
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
    }
}

// Starts the program with argv { program, arguments... } and the inherited environment.
bool Spawn(const std::string& program, std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0) return false;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return false;
    }

    // The document or settings files this program holds open are none of the child's business.
    int error = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // The child starts clean: nothing blocked or ignored that this program blocks or ignores,
    // and a session of its own, so that it outlives a terminal this program was started from.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    if (error == 0) error = posix_spawnattr_setsigmask(&attributes, &none);
    if (error == 0) error = posix_spawnattr_setsigdefault(&attributes, &all);
    if (error == 0) {
        error = posix_spawnattr_setflags(
            &attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    }

    std::string argv0 = program;
    std::vector<char*> argv{argv0.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (error == 0)
        error = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);

    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    ReapWhenDone(pid);
    return true;
}

}  // namespace

CVxLauncher* SetLauncher(CVxLauncher* launcher) {
    return std::exchange(g_launcher, launcher);
}

CVxLauncher& Launcher() {
    return g_launcher != nullptr ? *g_launcher : DefaultLauncher();
}

std::string ProgramForModule(int module, int standard) {
    if (standard != 2) return {};
    switch (module) {
        case 26:
            return "sectioncalc";
        case 27:
            return "beamcalc";
        case 28:
            return "jointcalc";
        default:
            return {};
    }
}

CPosixLauncher::CPosixLauncher(std::string folder, std::string self)
    : m_folder(std::move(folder)), m_self(std::move(self)) {}

VxLaunchResult CPosixLauncher::Launch(int module, int standard, const std::string& absolutePath) {
    const std::string name = ProgramForModule(module, standard);
    if (name.empty()) return VxLaunchResult::NoProgram;
    const std::string folder = m_folder.empty() ? FolderOf(LinkTarget("/proc/self/exe")) : m_folder;
    if (folder.empty()) return VxLaunchResult::NoProgram;

    // The resolved file is the one checked and the one started.
    const std::string program = RealPath(folder + "/" + name);
    struct stat programStatus {};
    if (program.empty() || stat(program.c_str(), &programStatus) != 0 ||
        !S_ISREG(programStatus.st_mode) || access(program.c_str(), X_OK) != 0) {
        return VxLaunchResult::NoProgram;
    }

    // Compared as files, so that a hard link to this program counts as this program too. When
    // this program cannot be found, nothing can be shown to be another one.
    const std::string self = RealPath(m_self.empty() ? std::string("/proc/self/exe") : m_self);
    struct stat selfStatus {};
    if (self.empty() || stat(self.c_str(), &selfStatus) != 0 || program == self ||
        (programStatus.st_dev == selfStatus.st_dev && programStatus.st_ino == selfStatus.st_ino)) {
        return VxLaunchResult::NoProgram;
    }

    // A NUL inside would cut the path short and name another file.
    if (absolutePath.empty() || absolutePath.front() != '/' ||
        absolutePath.find('\0') != std::string::npos) {
        return VxLaunchResult::Failed;
    }
    return Spawn(program, {"--", absolutePath}) ? VxLaunchResult::Started : VxLaunchResult::Failed;
}

namespace {

// The desktop's mail program in the system's program folders; empty when there is none.
std::string MailProgram() {
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string program = RealPath(std::string(folder) + "/xdg-email");
        struct stat status {};
        if (!program.empty() && stat(program.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            access(program.c_str(), X_OK) == 0)
            return program;
    }
    return {};
}

}  // namespace

bool CPosixLauncher::CanMail() const {
    return !MailProgram().empty();
}

bool CPosixLauncher::MailFile(const std::string& absolutePath) {
    // An absolute path is never read as an option; a NUL inside would name another file.
    if (absolutePath.empty() || absolutePath.front() != '/' ||
        absolutePath.find('\0') != std::string::npos)
        return false;
    const std::string program = MailProgram();
    return !program.empty() && Spawn(program, {"--attach", absolutePath});
}
