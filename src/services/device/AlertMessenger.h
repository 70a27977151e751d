#pragma once

#include <string>

namespace brivolt {

/// Tells the player of a failure, in the system's dialog with one button.
class AlertMessenger {
public:
    static void DisplayMessage(std::string header, std::string body);
    static void DisplayNoInternetMessage();
    static void DisplayUndefinedMessage();
};

}  // namespace brivolt
