// CVxRecordedDrawing: keeps the calls drawn on it until Play, which plays them onto its target in
// their order. Labels asked for through it (Label) are placed at Play, all of them before any call
// is played, against all that was drawn before and after them (the higher priority first, and
// else in the order they came); each is written where its call stands.
//
// Begin the figure on the target before recording: the mapping is asked of the target while
// recording. Nothing reaches the target, nor its bounds, before Play; a text's height is not known
// while it is recorded (DrawText answers 0). A recording never played draws nothing: a figure
// that only learns what it would draw (CVxLabelledDrawing) draws through one and drops it.
#pragma once

#include <cstddef>
#include <vector>

#include "framework/output/VxForwardingDrawing.h"
#include "framework/output/VxLabelPlacer.h"

class CVxRecordedDrawing : public CVxForwardingDrawing {
public:
    // Asks the placer for a place (true when it gave one, then the placer's last label).
    using PlaceStep = std::function<bool(CVxLabelPlacer&)>;
    // Writes the label at this point of the drawing, given the placed label or null.
    using WriteStep = std::function<void(CVxDrawing&, const VxPlacedLabel*)>;

    using CVxForwardingDrawing::CVxForwardingDrawing;

    // A label of the placer's, placed at Play and written at this point of the calls.
    void Label(CVxLabelPlacer& labels, PlaceStep place, WriteStep write, double priority);
    // Places the labels and plays the calls recorded so far onto the target.
    void Play();

protected:
    void Pass(Call call) override;

private:
    struct PendingLabel {
        CVxLabelPlacer* labels;
        PlaceStep place;
        WriteStep write;
        double priority = 0.0;
        std::size_t placed = 0;  // index in the placer's labels, or kNone
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<Call> m_calls;
    std::vector<PendingLabel> m_pending;
};
