#pragma once

#include "engine/scene/SceneObject.h"

namespace brivolt {

/// A stand-in's dialog: a panel that pops up over the dimmed game.
class DialogView : public Component {
public:
    void Describe(Fields& fields) override;

    void Close();

private:
    void OnCreate() override;
    virtual void OnClosed() = 0;

    Handle<SceneObject> _panel;
};

}  // namespace brivolt
