/*
 * Watches the running steps from a thread of its own and ends the process with a report when they
 * get nowhere. StepBegins and WindowAnswered raise a progress counter that Watch compares about
 * once a second, and WindowAnswered also counts the windows of the current step. The mutex guards
 * the steps, the window count and the stop flag, while the counter is atomic.
 */
#include "tests/user_actions/StuckStepGuard.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace user_actions {

CStuckStepGuard::CStuckStepGuard(std::string program, std::string foundFolder)
    : m_program(std::move(program)), m_foundFolder(std::move(foundFolder)) {
    // The thread starts in the body, when the members it uses have all been constructed.
    m_watch = std::thread([this] { Watch(); });
}

CStuckStepGuard::~CStuckStepGuard() {
    {
        // The lock must be released before the join, since Watch needs the mutex to wake up and
        // see the flag.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_watch.join();
}

void CStuckStepGuard::StepBegins(const std::vector<UserStep>& steps) {
    const std::lock_guard lock(m_mutex);
    m_steps = steps;
    m_windows = 0;
    ++m_progress;
}

void CStuckStepGuard::WindowAnswered() {
    int windows = 0;
    {
        // The lock ends with this block because Report locks the same mutex, which is not
        // recursive.
        const std::lock_guard lock(m_mutex);
        windows = ++m_windows;
    }
    ++m_progress;
    if (windows > kMostWindowsInOneStep)
        Report("the step brought up " + std::to_string(windows) +
               " windows, each answer another: it never ends");
}

void CStuckStepGuard::Watch() {
    std::unique_lock lock(m_mutex);
    unsigned seen = m_progress;
    int quiet = 0;
    while (!m_stop) {
        // The wait releases the mutex, which Watch otherwise holds, and so lets StepBegins and
        // WindowAnswered in.
        m_wake.wait_for(lock, std::chrono::seconds(1));
        if (m_stop) return;
        const unsigned now = m_progress;
        // One change of the counter starts the count afresh; 300 rounds in a row without a change
        // lead to the report.
        quiet = now == seen ? quiet + 1 : 0;
        seen = now;
        if (quiet >= kSecondsWithoutProgress) {
            lock.unlock();
            Report("the step did not return in " + std::to_string(kSecondsWithoutProgress) +
                   " s, and no window it brought up was answered meanwhile");
        }
    }
}

void CStuckStepGuard::Report(const std::string& what) {
    std::vector<UserStep> steps;
    {
        const std::lock_guard lock(m_mutex);
        steps = m_steps;
    }
    const std::string comment = m_program + ": " + what;
    std::cerr << "\nuser actions stuck: " << comment << "\n";
    for (const UserStep& step : steps) std::cerr << "  " << ToLine(step) << "\n";
    if (!m_foundFolder.empty()) {
        // With the error code, a folder that cannot be made throws nothing here.
        std::error_code ec;
        std::filesystem::create_directories(m_foundFolder, ec);
        const std::string path =
            m_foundFolder + "/" + m_program + "-stuck-" + std::to_string(::getpid()) + ".steps";
        WriteScript(path, {comment, SettingsComment()}, steps);
        std::cerr << "kept as " << path << "\n";
    }
    std::cerr.flush();
    // Ends the process without running destructors, so nothing waits for the stuck step or joins
    // the watch thread, which may be the one reporting.
    std::_Exit(3);
}

}  // namespace user_actions
