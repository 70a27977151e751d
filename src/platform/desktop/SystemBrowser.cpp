#include "platform/desktop/SystemBrowser.h"

#include <string>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/DeviceLog.h"

namespace brivolt {

void SystemBrowser::Open(std::string_view address) {
    // An address can come from the remote settings, and the system would as gladly open a local file.
    if (!address.starts_with("https://") && !address.starts_with("http://") &&
        !address.starts_with("market://")) {
        DeviceLog::Warning(fmt::format("Not a web or store address: {}", address));
    } else if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        DeviceLog::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
    }
}

}  // namespace brivolt
