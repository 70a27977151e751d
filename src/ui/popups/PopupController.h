#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/RectTransform.h"
#include "services/ads/RewardType.h"
#include "ui/popups/PopupType.h"

namespace brivolt {

namespace QZ {
class Animation2DThread;
}

/// A panel over a dimming backdrop, which is the popup's own object. The game controller's stack makes it,
/// sets it up before it starts, and keeps it inactive while another popup covers it.
class PopupController : public Component {
public:
    void Describe(Fields& fields) override;

    virtual PopupType type() const { return PopupType::Undefined; }

    /// What the close button and the back key do.
    virtual void btnClosePressed() { Close(); }

    /// Closes the popup without an answer from the player; it takes no input from here on. `closeCallback`
    /// runs once the stack has let go of it.
    void Close(std::function<void()> closeCallback = {});

protected:
    void Start() override { Open(); }

    /// Returns the panel's thread, for whatever is to follow once it has settled.
    QZ::Animation2DThread& Open();
    bool closed() const { return _closed; }

    /// A button's action, which is ignored once the popup has begun to close.
    void DescribeButton(Fields& fields, std::string_view name, std::function<void()> action);

    /// Tells analytics that the player is being offered a video.
    static void LogOffer(RewardType rewardType);

private:
    void Update(float dt) override;

    Handle<RectTransform> _contentTransform;
    bool _closed = false;
};

}  // namespace brivolt
