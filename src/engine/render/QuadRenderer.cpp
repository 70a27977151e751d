/*
 * A size of (2, 1) gives corners (-1, -0.5) and (1, 0.5), used as uvs too. The material is reset
 * afterwards because the list would keep it for the next drawable.
 */
#include "engine/render/QuadRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void QuadRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("size", _size);
    fields("material", _material);
}

void QuadRenderer::Draw(DrawList& list) const {
    const Rect rect{-_size / 2.0f, _size / 2.0f};
    list.SetMaterial(_material.get());
    list.AddQuad(nullptr, rect, rect, Object().LocalToWorld(), kWhite);
    list.SetMaterial(nullptr);
}

}  // namespace brivolt
