#include "weapons/StickBetweenPoints.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void StickBetweenPoints::Describe(Fields& fields) {
    fields("pointA", pointA);
    fields("pointB", pointB);
    fields("spriteRenderer", spriteRenderer);
}

void StickBetweenPoints::LateUpdate(float /*dt*/) {
    SceneObject& stick = Object();
    stick.SetPosition({(pointA + pointB) / 2.0f, 0});
    stick.SetRotation(AngleOf(pointB - pointA));
    stick.SetLocalScale(
        {glm::distance(pointA, pointB) / spriteRenderer->sprite()->size.x, stick.LocalScale().y});
}

}  // namespace brivolt
