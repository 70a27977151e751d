/*
 * Registers the general building blocks from the engine folders: drawing, collision, widgets,
 * particles, pooling and animation. It is the first group that RegisterComponents runs.
 */
#include "app/Components.h"
#include "engine/locale/LocalizedStringEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/pool/Pooler.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/KeyframeAnimation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ContentFitter.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Row.h"
#include "engine/widgets/Text.h"

namespace brivolt {

void RegisterEngineComponents(ComponentRegistry& registry) {
    // Add receives nothing but the type, so there is no separate list of names to keep in step. A
    // new engine component needs its include and one line here.
    registry.Add<Pooler>();
    registry.Add<RectTransform>();
    registry.Add<Camera>();
    registry.Add<QuadRenderer>();
    registry.Add<SpriteRenderer>();
    registry.Add<TrailRenderer>();
    // Each collider shape is a type of its own, so registering one does not cover the others.
    registry.Add<BoxCollider>();
    registry.Add<CircleCollider>();
    registry.Add<PolygonCollider>();
    registry.Add<Button>();
    registry.Add<Canvas>();
    registry.Add<ContentFitter>();
    registry.Add<Image>();
    registry.Add<Row>();
    registry.Add<Text>();
    registry.Add<LocalizedStringEvent>();
    registry.Add<ParticleSystem>();
    registry.Add<KeyframeAnimation>();
}

}  // namespace brivolt
