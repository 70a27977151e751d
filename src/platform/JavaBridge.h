#pragma once

#include <string>
#include <string_view>

namespace brivolt {

/// Reaches the Java classes of an Android device.
class JavaBridge {
public:
    /// An object or a class on the other side.
    struct Reference {
        std::string description;
    };

    virtual ~JavaBridge() = default;

    virtual Reference FindClass(std::string_view name) = 0;
    virtual Reference CurrentActivity() = 0;
    virtual bool CallStaticBool(const Reference& javaClass, std::string_view method,
                                const Reference& argument) = 0;
};

}  // namespace brivolt
