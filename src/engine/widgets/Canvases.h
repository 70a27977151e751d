#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/widgets/TouchRouter.h"

namespace brivolt {

class Canvas;
class DrawList;
class Graphic;

/// All running canvases of the world: it lays them out, draws them and hands them the touch.
class Canvases {
public:
    Canvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Back to front.
    const std::vector<Canvas*>& all() const { return _canvases; }

    /// The topmost graphic that catches a touch there, however transparent; null when it falls through.
    Graphic* GraphicAt(Vec2 screenPoint) const;

    /// Has the layout worked out again before the frame is drawn.
    void MarkLayoutDirty() { _layoutDirty = true; }
    /// Does that now.
    void UpdateLayout();

    void Draw(DrawList& list);

private:
    void DrawInOrder(const Graphic& graphic, const Rect& view, DrawList& list);
    void DrawWaitingTexts(DrawList& list);

    std::vector<Canvas*> _canvases;
    std::vector<const Graphic*> _waitingTexts;
    TouchRouter _router;
    bool _layoutDirty = false;
};

/// What the renderer draws over the cameras' picture.
void DrawCanvases(DrawList& list);

}  // namespace brivolt
