/*
 * Gives the application's identifier and version as views, not owned copies.
 */
#pragma once

#include <string_view>

namespace brivolt {

std::string_view ApplicationId();
std::string_view ApplicationVersion();

}  // namespace brivolt
