/*
 * Keeps the store links in one shared settings object, as three strings under the field storeLink.
 * The static storeLink() returns the google string by reference, so it refers into the singleton
 * and is not a copy.
 */
#pragma once

#include <string>

#include "core/QZScriptableSingleton.h"

namespace brivolt {

/// Where the player is sent to rate the game.
class RateUsSettings : public QZScriptableSingleton<RateUsSettings> {
public:
    struct PlatformSpecificSettings {
        void Describe(Fields& fields) {
            fields("ios", ios);
            fields("google", google);
            fields("Default", Default);
        }

        std::string ios;
        std::string google;
        std::string Default;
    };

    void Describe(Fields& fields) { fields("storeLink", _storeLink); }

    static const std::string& storeLink() { return Instance()._storeLink.google; }

private:
    PlatformSpecificSettings _storeLink;
};

}  // namespace brivolt
