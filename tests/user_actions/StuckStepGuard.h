// Turns a run that can no longer end into a report of how it got there: a step whose windows
// never stop coming (each answer brings up another) or a step that does not return. Either prints
// the steps of the sequence so far as a script, keeps it among the run's findings, and ends the
// process, where the run would otherwise wait for the test's time limit and tell nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/user_actions/UserStep.h"

namespace user_actions {

class CStuckStepGuard {
public:
    // More windows than a step can bring up, however the user answers: a box, a question after
    // it, a dialog and the box of its refusal, for each field of a form.
    static constexpr int kMostWindowsInOneStep = 200;
    // Far beyond the slowest step of a loaded machine (a few seconds); only a step that waits on
    // something that never comes gets here.
    static constexpr int kSecondsWithoutProgress = 300;

    // `program` names the finding; `foundFolder` keeps it (none when empty).
    CStuckStepGuard(std::string program, std::string foundFolder);
    ~CStuckStepGuard();
    CStuckStepGuard(const CStuckStepGuard&) = delete;
    CStuckStepGuard& operator=(const CStuckStepGuard&) = delete;

    // A step begins; `steps` are the sequence's steps up to it.
    void StepBegins(const std::vector<UserStep>& steps);
    // A window the step brought up was answered.
    void WindowAnswered();

private:
    void Watch();
    [[noreturn]] void Report(const std::string& what);

    std::string m_program;
    std::string m_foundFolder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<UserStep> m_steps;
    int m_windows = 0;
    std::atomic<unsigned> m_progress{0};
    bool m_stop = false;
    std::thread m_watch;
};

}  // namespace user_actions
