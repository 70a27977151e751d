/*
 * Hands web and store addresses to the system through SDL, and logs those it refuses.
 */
#pragma once

#include "platform/Browser.h"

namespace brivolt {

class SystemBrowser final : public Browser {
public:
    void Open(std::string_view address) override;
};

}  // namespace brivolt
