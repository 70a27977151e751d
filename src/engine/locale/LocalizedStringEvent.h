#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace brivolt {

/// A component that a LocalizedStringEvent can push its text to.
class LocalizedStringTarget : public Component {
public:
    virtual void SetText(std::string_view value) = 0;
};

/// Pushes one entry of a string table to its target when it is enabled and whenever the locale changes.
///
/// In data: `table`, `key`, `target`.
class LocalizedStringEvent final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Push();

    std::string _table;
    std::string _key;
    Handle<LocalizedStringTarget> _target;
};

}  // namespace brivolt
