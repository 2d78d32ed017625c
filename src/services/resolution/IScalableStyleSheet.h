#pragma once

namespace tw {

/// What the resolution service knows of the text style sheet that it holds.
class IScalableStyleSheet {
public:
    virtual ~IScalableStyleSheet() = default;

    /// Has rescaled the formats, and told their users, when it returns. Raises nothing, since the stop of a resize
    /// run goes on after it.
    virtual void setScale(double scale) = 0;
};

}  // namespace tw
