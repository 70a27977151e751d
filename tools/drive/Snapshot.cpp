#include "drive/Snapshot.h"

#include "app/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace brivolt {

Snapshot TakeSnapshot(const Application& application) {
    Snapshot snapshot;
    snapshot.frame = Time::Frame();
    snapshot.objects = Scene::ObjectCount();
    snapshot.drawCalls = application.drawCalls();
    return snapshot;
}

}  // namespace brivolt
