#pragma once

#include <string>

namespace brivolt {

/// The system's dialog with one button, which closes it.
class NativeAlert {
public:
    struct Message {
        std::string title;
        std::string text;
        std::string button;
    };

    virtual ~NativeAlert() = default;

    /// Returns at once; the game runs on behind the dialog.
    virtual void Show(Message message) = 0;
};

}  // namespace brivolt
