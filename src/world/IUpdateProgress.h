#pragma once

namespace torvane {

/// What a behaviour implements to follow a load that is spread over frames.
class IUpdateProgress {
public:
    /// `complete` runs from 0 to 1.
    virtual void UpdateProgress(float complete) = 0;
    virtual void Completed() = 0;

protected:
    ~IUpdateProgress() = default;
};

} // namespace torvane
