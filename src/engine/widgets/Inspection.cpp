/*
 * Inspects the canvases of the current world for buttons that can be pressed, texts that are
 * visible and texts that are badly placed. Each public function keeps no state and walks the
 * canvases afresh through ForEachGraphic. The order of that walk, back to front, matters to the
 * search for overlaps, since a later backdrop hides the texts before it. Buttons are tested with
 * the same lookups that route a real touch.
 */
#include "engine/widgets/Inspection.h"

#include <fmt/format.h>

#include "engine/math/Bounds.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Text.h"

namespace brivolt {
namespace {

const Text* AsVisibleText(const Graphic& graphic, const Canvas& canvas) {
    const auto* text = dynamic_cast<const Text*>(&graphic);
    return text && !text->text().empty() && text->IsVisibleIn(canvas.View()) ? text : nullptr;
}

// Only two opposite corners are mapped, so the result bounds the ink as long as the transform
// neither rotates nor mirrors.
Rect WorldInk(const Text& text) {
    const Affine& toWorld = text.Object().LocalToWorld();
    return {toWorld.Point(text.InkRect().min), toWorld.Point(text.InkRect().max)};
}

// Half a unit of slack absorbs rounding: an outer edge at 100 still covers an inner one at 100.4.
bool Covers(const Rect& outer, const Rect& inner) {
    const Rect lenient{outer.min - 0.5f, outer.max + 0.5f};
    return lenient.Contains(inner.min) && lenient.Contains(inner.max);
}

void FindTextFaults(const Canvas& canvas, std::vector<std::string>& faults) {
    std::vector<const Text*> uncovered;
    ForEachGraphic(canvas.Object(), [&](const Graphic& graphic) {
        // Comes before the text check, so texts behind a full-screen graphic that catches touches
        // are forgotten and cannot clash with those drawn over it.
        if (graphic.catchesTouches() && Covers(graphic.WorldBounds(), canvas.View())) uncovered.clear();
        const Text* text = AsVisibleText(graphic, canvas);
        if (!text) return;

        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} \"{}\" {}", text->Object().Name(), text->text(), fault));
        };
        const Rect ink = WorldInk(*text);
        if (text->Overflows()) report("does not fit its rectangle");
        if (!Covers(canvas.View(), ink)) report("leaves the screen");
        for (const Text* other : uncovered) {
            if (Overlap(ink, WorldInk(*other))) report("runs into \"" + other->text() + "\"");
        }
        // Added after the comparison, so a text never meets itself and a clashing pair is reported
        // once, by the text in front.
        uncovered.push_back(text);
    });
}

}  // namespace

std::vector<PressableButton> PressableButtons() {
    const Canvases& canvases = PerWorld<Canvases>();
    std::vector<PressableButton> buttons;
    for (const Canvas* canvas : canvases.all()) {
        ForEachGraphic(canvas->Object(), [&](const Graphic& graphic) {
            const SceneObject* owner = graphic.catchesTouches() ? TouchRouter::OwnerOf(&graphic) : nullptr;
            const Button* button = owner ? owner->FindComponent<Button>() : nullptr;
            if (!button || !button->IsRunning() || !button->interactable()) return;

            const Vec2 centre = graphic.WorldBounds().Center();
            const Vec2 point = canvas->CanvasToScreen(centre);
            // The view check uses canvas space and the hit test screen space. A button covered at
            // its centre is left out even if its edges are free.
            if (canvas->View().Contains(centre) && canvases.GraphicAt(point) == &graphic) {
                buttons.push_back({button->onClick().Name(), button->onClick().Argument(), point});
            }
        });
    }
    return buttons;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Canvas* canvas : PerWorld<Canvases>().all()) {
        ForEachGraphic(canvas->Object(), [&](const Graphic& graphic) {
            if (const Text* text = AsVisibleText(graphic, *canvas)) texts.push_back(text->text());
        });
    }
    return texts;
}

std::vector<std::string> TextFaults() {
    std::vector<std::string> faults;
    for (const Canvas* canvas : PerWorld<Canvases>().all()) FindTextFaults(*canvas, faults);
    return faults;
}

}  // namespace brivolt
