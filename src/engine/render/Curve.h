#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/Data.h"

namespace brivolt {

/// A value that runs straight from key to key, and holds before the first and after the last.
template <class T>
struct Curve {
    struct Key {
        float time;
        T value;
    };

    /// In order of time. Never empty.
    std::vector<Key> keys;

    explicit Curve(T constant = T{}) : keys{{0, constant}} {}

    T At(float time) const {
        if (time <= keys.front().time) return keys.front().value;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key& from = keys[i - 1];
            const Key& to = keys[i];
            if (time < to.time) return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        }
        return keys.back().value;
    }
};

template <class T>
struct FieldType;

/// In data: `[[time, value], ...]`.
template <class T>
struct FieldType<Curve<T>> {
    static void Read(Curve<T>& curve, const Data& data) {
        if (data.Size() == 0) data.Fail("needs a key");
        curve.keys.clear();
        for (std::size_t i = 0; i < data.Size(); ++i) {
            if (data[i].Size() != 2) data[i].Fail("must be [time, value]");
            const auto time = data[i][0].As<float>();
            if (i > 0 && time < curve.keys.back().time) data[i].Fail("comes before the key ahead of it");
            curve.keys.push_back({time, data[i][1].As<T>()});
        }
    }
};

}  // namespace brivolt
