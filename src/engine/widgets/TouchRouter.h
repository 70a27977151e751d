#pragma once

#include "engine/scene/SceneObject.h"

namespace brivolt {

class Canvases;
class Graphic;
class Input;
class PointerHandler;

/// Turns the touch into the notices of PointerHandler.
class TouchRouter {
public:
    void Route(Input& input, const Canvases& canvases);

    /// The object that a touch caught by this graphic belongs to. Either may be null.
    static SceneObject* OwnerOf(const Graphic* graphic);

private:
    void Tell(void (PointerHandler::*notice)()) const;

    Handle<SceneObject> _pressed;
    bool _over = false;
};

}  // namespace brivolt
