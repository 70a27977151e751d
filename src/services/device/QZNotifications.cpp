/*
 * Clears the badge on the application's icon by calling a static Java method of the plug-in with
 * the current activity, and returns that method's answer.
 */
#include "services/device/QZNotifications.h"

#include "engine/scene/PerWorld.h"
#include "platform/DeviceLog.h"
#include "platform/JavaBridge.h"

namespace brivolt {
namespace {

// The Java class is looked up when this is constructed.
struct PlugIn {
    JavaBridge::Reference javaClass =
        Service<JavaBridge>().FindClass("com.tarvenix.notifications.QZNotifications");
};

}  // namespace

bool QZNotifications::ResetAppIconBadge() {
    JavaBridge& java = Service<JavaBridge>();
    const JavaBridge::Reference activity = java.CurrentActivity();
    DeviceLog::Info("ResetAppIconBadge activity: " + activity.description);
    return java.CallStaticBool(PerWorld<PlugIn>().javaClass, "clearAppIconBadge", activity);
}

}  // namespace brivolt
