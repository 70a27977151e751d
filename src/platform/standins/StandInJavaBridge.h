/*
 * Imitates the Java bridge with references that hold only a description.
 */
#pragma once

#include "platform/JavaBridge.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

class StandInJavaBridge final : public JavaBridge, private StandIn {
public:
    explicit StandInJavaBridge(const Context& context) : StandIn(context, "java") {}

    // Any name is found, and it becomes the description that CallStaticBool writes to the journal.
    Reference FindClass(std::string_view name) override { return {std::string(name)}; }
    Reference CurrentActivity() override { return {"desktop"}; }
    bool CallStaticBool(const Reference& javaClass, std::string_view method,
                        const Reference& argument) override;
};

}  // namespace brivolt
