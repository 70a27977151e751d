/*
 * Returns a fixed identifier and whatever version text `BRIVOLT_VERSION` expands to.
 */
#include "platform/AppInfo.h"

namespace brivolt {

std::string_view ApplicationId() {
    return "com.tarvenix.brivolt";
}

std::string_view ApplicationVersion() {
    return BRIVOLT_VERSION;
}

}  // namespace brivolt
