#pragma once

#include <stdexcept>

namespace brivolt {

/// A missing or malformed asset. Its text is one line that says what and where.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace brivolt
