#pragma once

#include <string_view>

namespace brivolt {

/// The game's chatter, on named channels. A release build discards all of it: what must reach the
/// device goes to DeviceLog.
class Log {
public:
    static void Info(std::string_view text) { Write("info", text); }
    static void Warning(std::string_view text) { Write("warning", text); }
    static void Error(std::string_view text) { Write("error", text); }
    static void Black(std::string_view text) { Write("black", text); }
    static void Red(std::string_view text) { Write("red", text); }
    static void Green(std::string_view text) { Write("green", text); }
    static void Blue(std::string_view text) { Write("blue", text); }
    static void Yellow(std::string_view text) { Write("yellow", text); }
    static void Gray(std::string_view text) { Write("gray", text); }
    static void Magenta(std::string_view text) { Write("magenta", text); }
    static void Violet(std::string_view text) { Write("violet", text); }
    static void White(std::string_view text) { Write("white", text); }

    /// Lets per-frame code skip building a text that nobody will read.
#ifdef NDEBUG
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif

private:
    static void Write(std::string_view channel, std::string_view text);
};

}  // namespace brivolt
