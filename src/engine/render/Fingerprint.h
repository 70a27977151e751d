#pragma once

#include <string_view>

namespace brivolt {

/// A running hash of the bytes of values without padding, to tell whether anything changed.
class Fingerprint {
public:
    template <class T>
    Fingerprint& Add(const T& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        _value = _value * 31 + std::hash<std::string_view>()(bytes);
        return *this;
    }

    std::size_t value() const { return _value; }

private:
    std::size_t _value = 0;
};

}  // namespace brivolt
