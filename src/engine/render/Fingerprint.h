#pragma once

#include <span>
#include <string_view>

namespace brivolt {

/// A running hash of the bytes of values without padding, to tell whether anything changed.
class Fingerprint {
public:
    template <class T>
    Fingerprint& AddAll(std::span<const T> values) {
        const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
        _value = _value * 31 + std::hash<std::string_view>()(bytes);
        return *this;
    }

    template <class T>
    Fingerprint& Add(const T& value) {
        return AddAll(std::span(&value, 1));
    }

    std::size_t value() const { return _value; }

private:
    std::size_t _value = 0;
};

}  // namespace brivolt
