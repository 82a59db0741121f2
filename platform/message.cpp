#include "platform/message.h"

#include <unordered_map>

#include "platform/message_hold.h"

namespace {

struct Posted {
    std::uint64_t target;
    unsigned message;
    WPARAM wParam;
    std::any payload;
};

std::deque<Posted>& Queue() {
    static std::deque<Posted> queue;
    return queue;
}

std::unordered_map<std::uint64_t, CVxMessageTarget*>& Live() {
    static std::unordered_map<std::uint64_t, CVxMessageTarget*> live;
    return live;
}

std::uint64_t g_nextId = 1;
int g_holds = 0;

}  // namespace

CVxMessageTarget::CVxMessageTarget() : m_id(g_nextId++) {
    Live()[m_id] = this;
}

CVxMessageTarget::~CVxMessageTarget() {
    Live().erase(m_id);
    // Its posted messages go now, payloads with them.
    auto& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();)
        it = it->target == m_id ? queue.erase(it) : std::next(it);
}

void CVxMessageTarget::PostToSelf(unsigned message, WPARAM wParam, std::any payload) {
    Queue().push_back({m_id, message, wParam, std::move(payload)});
}

bool DispatchPostedMessage() {
    if (g_holds > 0) return false;
    auto& queue = Queue();
    while (!queue.empty()) {
        Posted posted = std::move(queue.front());
        queue.pop_front();
        auto it = Live().find(posted.target);
        if (it == Live().end()) continue;  // the target has gone: dropped with its payload
        it->second->OnPostedMessage(posted.message, posted.wParam, posted.payload);
        return true;
    }
    return false;
}

std::size_t PostedMessageCount() {
    return Queue().size();
}

bool IsMessageTargetAlive(std::uint64_t id) {
    return Live().count(id) != 0;
}

CPostedMessageHold::CPostedMessageHold() {
    ++g_holds;
}

CPostedMessageHold::~CPostedMessageHold() {
    --g_holds;
}

bool CPostedMessageHold::IsHolding() {
    return g_holds > 0;
}
