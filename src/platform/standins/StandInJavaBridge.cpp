/*
 * Journals a static Java call by the descriptions of its class and argument, runs nothing, and
 * answers true.
 */
#include "platform/standins/StandInJavaBridge.h"

#include <nlohmann/json.hpp>

namespace brivolt {

bool StandInJavaBridge::CallStaticBool(const Reference& javaClass, std::string_view method,
                                       const Reference& argument) {
    Record("callStatic",
           {{"class", javaClass.description}, {"method", method}, {"argument", argument.description}});
    return true;
}

}  // namespace brivolt
