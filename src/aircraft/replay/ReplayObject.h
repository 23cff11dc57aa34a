#pragma once

#include "aircraft/replay/ObjectFrame.h"
#include "engine/scene/Behaviour.h"

namespace torvane {

/// Something that a replay shows. It joins the level's recording on its first frame; by itself it records its pose and
/// the events that it is told of.
class ReplayObject : public Behaviour {
public:
    std::string PendingReplayEvents;

    void OnStart() override;

    /// Notes a word for the next frame, except during playback.
    void AddPendingReplayEvents(std::string_view replayEvent);
    virtual std::unique_ptr<ObjectFrame> RecordReplayFrame() { return NewFrame<ObjectFrame>(); }
    /// Playback starts, or starts over, from this frame.
    virtual void InitReplay(const ObjectFrame& frame) { SetReplayFrame(frame); }
    virtual void SetReplayFrame(const ObjectFrame& frame) { TakePose(frame); }

protected:
    /// A frame with the object's pose and the pending events, which it uses up.
    template <class Frame>
    std::unique_ptr<Frame> NewFrame() {
        auto frame = std::make_unique<Frame>();
        Fill(*frame);
        return frame;
    }
    void TakePose(const ObjectFrame& frame);

private:
    void Fill(ObjectFrame& frame);
};

} // namespace torvane
