#pragma once

#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "platform/DeviceLog.h"

namespace brivolt {

/// The base of every settings asset. T has a Describe, and is read from assets/settings/<its name>.yaml.
template <class T>
class QZScriptableSingleton {
public:
    static std::string FileName() { return ShortTypeName(typeid(T)); }

    /// The asset, or a T with its declared defaults when there is none. Only tests change it.
    static T& Instance() {
        std::unique_ptr<T>& instance = PerWorld<Statics>().cachedInstance;
        if (!DoesInstanceExist()) {
            DeviceLog::Warning("No instance of " + FileName() + " found, using default values");
            instance = std::make_unique<T>();
        }
        return *instance;
    }

    static bool DoesInstanceExist() {
        std::unique_ptr<T>& instance = PerWorld<Statics>().cachedInstance;
        if (!instance) instance = LoadDescribed<T>("settings/" + FileName());
        return instance != nullptr;
    }

private:
    struct Statics {
        std::unique_ptr<T> cachedInstance;
    };
};

}  // namespace brivolt
