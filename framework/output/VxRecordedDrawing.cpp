/*
 * Records calls and labels in two lists tied by an index: a label's entry among the calls looks
 * up, when it is played, the place that Play has by then stored in the pending list.
 */
#include "framework/output/VxRecordedDrawing.h"

#include <algorithm>
#include <numeric>
#include <utility>

void CVxRecordedDrawing::Pass(Call call) {
    m_calls.push_back(std::move(call));
}

void CVxRecordedDrawing::Label(CVxLabelPlacer& labels, PlaceStep place, WriteStep write,
                               double priority) {
    const std::size_t index = m_pending.size();
    m_pending.push_back(PendingLabel{&labels, std::move(place), std::move(write), priority, kNone});
    m_calls.push_back([this, index](CVxDrawing& d) {
        const PendingLabel& p = m_pending[index];
        p.write(d, p.placed != kNone ? &p.labels->Labels()[p.placed] : nullptr);
    });
}

void CVxRecordedDrawing::Play() {
    if (m_calls.empty() && m_pending.empty()) return;
    std::vector<std::size_t> order(m_pending.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, since the recorded calls refer to labels by position: priorities 1, 5, 5 give
    // the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return m_pending[a].priority > m_pending[b].priority;
    });
    for (std::size_t i : order) {
        PendingLabel& p = m_pending[i];
        p.placed = p.place(*p.labels) ? p.labels->Labels().size() - 1 : kNone;
    }
    std::vector<Call> calls;
    // Calls recorded during playing go into the emptied list, not the one being walked. The
    // pending labels are cleared only after the loop, because the label calls read them.
    calls.swap(m_calls);
    for (const Call& call : calls) call(Target());
    m_pending.clear();
}
