/*
 * Holds the enabled canvases sorted back to front, an order that both drawing and the search for a
 * touched graphic rely on. Two callbacks per frame route input and bring the layout up to date.
 * Drawing walks each canvas in turn and holds texts back to save draw calls, without letting a
 * picture end up on the wrong side of a text.
 */
#include "engine/widgets/Canvases.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Layout.h"

namespace brivolt {

Canvases::Canvases() {
    // Made first, so that its own work comes earlier in the phase.
    Input& input = PerWorld<Input>();
    World::Current().EachFrame(Phase::Input, [this, &input] { _router.Route(input, *this); });
    World::Current().EachFrame(Phase::Layout, [this] { UpdateLayout(); });
}

void Canvases::Add(Canvas& canvas) {
    // Among equal sort orders the newcomer goes last and so lies on top. The order is read only
    // here, at insertion.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.sortOrder(), {}, &Canvas::sortOrder),
                     &canvas);
    MarkLayoutDirty();
}

void Canvases::Remove(Canvas& canvas) {
    std::erase(_canvases, &canvas);
}

Graphic* Canvases::GraphicAt(Vec2 screenPoint) const {
    // Graphics are visited in drawing order, so the last one that catches the point is the
    // topmost.
    Graphic* topmost = nullptr;
    for (const Canvas* canvas : _canvases) {
        ForEachGraphic(canvas->Object(), [&](Graphic& graphic) {
            if (graphic.Catches(screenPoint, *canvas)) topmost = &graphic;
        });
    }
    return topmost;
}

void Canvases::UpdateLayout() {
    // However many changes were marked since the last time, they cost one rebuild.
    if (!_layoutDirty) return;
    for (const Canvas* canvas : _canvases) RebuildLayout(canvas->Object());
    _layoutDirty = false;
}

void Canvases::Draw(DrawList& list) {
    for (const Canvas* canvas : _canvases) {
        const Rect view = canvas->View();
        list.SetView(view);
        ForEachGraphic(canvas->Object(), [&](const Graphic& graphic) { DrawInOrder(graphic, view, list); });
        // Texts still waiting belong to this canvas's view and must be drawn before the next
        // canvas changes it or covers them.
        DrawWaitingTexts(list);
    }
    list.SetMaterial(nullptr);
}

// Every change between pictures and letters costs a draw call, so texts wait until something would cover one.
void Canvases::DrawInOrder(const Graphic& graphic, const Rect& view, DrawList& list) {
    if (!graphic.IsVisibleIn(view)) return;
    if (graphic.IsText()) {
        _waitingTexts.push_back(&graphic);
        return;
    }
    const Rect bounds = graphic.WorldBounds();
    // One overlap releases all waiting texts, in the order they came, so the picture lands above
    // the text it covers.
    if (std::ranges::any_of(_waitingTexts, [&](const Graphic* text) { return text->IsVisibleIn(bounds); })) {
        DrawWaitingTexts(list);
    }
    graphic.Draw(list);
}

void Canvases::DrawWaitingTexts(DrawList& list) {
    for (const Graphic* text : _waitingTexts) text->Draw(list);
    _waitingTexts.clear();
}

void DrawCanvases(DrawList& list) {
    PerWorld<Canvases>().Draw(list);
}

}  // namespace brivolt
