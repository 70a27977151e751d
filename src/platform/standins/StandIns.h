#pragma once

#include "platform/standins/StandInAds.h"
#include "platform/standins/StandInAlert.h"
#include "platform/standins/StandInAttribution.h"
#include "platform/standins/StandInGameServices.h"
#include "platform/standins/StandInJavaBridge.h"
#include "platform/standins/StandInNotifications.h"
#include "platform/standins/StandInPrimaryAnalytics.h"
#include "platform/standins/StandInSecondaryAnalytics.h"
#include "platform/standins/StandInSocial.h"

namespace brivolt {

/// One stand-in for each outside service. What it is given must outlive it.
struct StandIns {
    // The context refers to the answers member of this same object.
    StandIns(const Config::StandIns& settings, Journal& journal, const Clock& clock)
        : context{settings, journal, answers}, notifications(context, clock) {}

    Answers answers;
    StandIn::Context context;

    StandInAds ads{context};
    StandInPrimaryAnalytics primaryAnalytics{context};
    StandInSecondaryAnalytics secondaryAnalytics{context};
    StandInAttribution attribution{context};
    StandInSocial social{context};
    StandInGameServices gameServices{context};
    StandInNotifications notifications;
    StandInAlert alert{context};
    StandInJavaBridge javaBridge{context};
};

}  // namespace brivolt
