#pragma once

#include <stdexcept>

namespace brivolt::soak {

/// Something a player should never meet. Its text names what was seen.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brivolt::soak
