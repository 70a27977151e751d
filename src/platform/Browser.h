#pragma once

#include <string_view>

namespace brivolt {

class Browser {
public:
    virtual ~Browser() = default;

    /// Shows a web or store address in the program that the system keeps for it.
    virtual void Open(std::string_view address) = 0;
};

}  // namespace brivolt
