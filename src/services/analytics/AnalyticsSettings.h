/*
 * Holds the keys and tokens of the analytics services and hands them out through static accessors.
 * Describe pairs each member with its field name, and the accessors read the one shared
 * Instance(), returning references into it, so callers copy only if they need a value of their
 * own.
 */
#pragma once

#include <string>

#include "core/QZScriptableSingleton.h"

namespace brivolt {

/// The keys and tokens of the analytics and attribution services. They must never be logged.
class AnalyticsSettings final : public QZScriptableSingleton<AnalyticsSettings> {
public:
    void Describe(Fields& fields) {
        fields("attributionAndroidKey", _attributionAndroidKey);
        fields("attributionIosKey", _attributionIosKey);
        fields("attributionAdRevenueEventTokenAndroid", _attributionAdRevenueEventTokenAndroid);
        fields("attributionAdRevenueEventTokenIos", _attributionAdRevenueEventTokenIos);
        fields("secondaryAnalyticsKey", _secondaryAnalyticsKey);
    }

    static const std::string& AttributionAndroidKey() { return Instance()._attributionAndroidKey; }
    // Gives the Android token, though the name does not say so.
    static const std::string& AttributionAdRevenueEventToken() {
        return Instance()._attributionAdRevenueEventTokenAndroid;
    }
    static const std::string& SecondaryAnalyticsKey() { return Instance()._secondaryAnalyticsKey; }

private:
    std::string _attributionAndroidKey;
    std::string _attributionIosKey;
    std::string _attributionAdRevenueEventTokenAndroid;
    std::string _attributionAdRevenueEventTokenIos;
    std::string _secondaryAnalyticsKey;
};

}  // namespace brivolt
