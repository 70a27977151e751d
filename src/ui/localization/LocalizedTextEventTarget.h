#pragma once

#include "engine/locale/LocalizedStringEvent.h"

namespace brivolt {

class Text;

/// Writes a pushed string to the labels it names, or to the one on its own object.
class LocalizedTextEventTarget final : public LocalizedStringTarget {
public:
    void Describe(Fields& fields) override;
    void SetText(std::string_view value) override;

private:
    Handle<Text> _legacyText;
    Handle<Text> _richText;
};

}  // namespace brivolt
