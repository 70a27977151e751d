/*
 * Scales a label down to its maximum width, and gives back the authored scale once it fits.
 */
#include "ui/blocks/LabelScaler.h"

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace brivolt {

void LabelScaler::Describe(Fields& fields) {
    fields("maxWidth", _maxWidth);
}

void LabelScaler::UpdateLayout() {
    const float width = Object().GetComponent<RectTransform>().Size().x;
    if (width > _maxWidth) {
        // Saved only on the first shrink, since later the current scale is already a reduced one.
        if (!_authoredScale) _authoredScale = Object().LocalScale();
        Object().SetLocalScale(_maxWidth / width);
    } else if (_authoredScale) {
        Object().SetLocalScale(*_authoredScale);
        _authoredScale.reset();
    }
}

}  // namespace brivolt
