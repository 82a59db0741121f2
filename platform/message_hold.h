// Holding the posted-message queue, and asking whether a message target still lives: for code
// that shows a modal box (whose own event loop delivers what was posted) while it works on a
// window, and must not lose the window meanwhile.
#pragma once

#include <cstdint>

// Whether the target of the number (CVxMessageTarget::GetTargetId) still lives.
bool IsMessageTargetAlive(std::uint64_t id);

// While a hold lives, the posted messages wait in the queue and the idle work waits with them
// (DispatchPostedMessage delivers none): a modal box shown meanwhile runs none of the program's
// deferred work, which could take away the window that showed the box.
class CPostedMessageHold {
public:
    CPostedMessageHold();
    ~CPostedMessageHold();
    CPostedMessageHold(const CPostedMessageHold&) = delete;
    CPostedMessageHold& operator=(const CPostedMessageHold&) = delete;

    static bool IsHolding();
};
