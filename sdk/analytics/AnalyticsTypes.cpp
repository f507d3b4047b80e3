/*
 * Makes the event base and its bootstrap known to the type registry by name.
 */
#include "sdk/analytics/AnalyticsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "sdk/analytics/AnalyticsEvent.h"
#include "sdk/analytics/FirebaseSington.h"

void RegisterSdkAnalyticsTypes(engine::TypeRegistry& registry) {
    // Lists just instance members; the static logging calls need no component and are called
    // directly from code. Derived components can be registered with this type as their base.
    registry.Register<AnalyticsEvent, engine::MonoBehaviour>("AnalyticsEvent")
        .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
    registry.Register<FirebaseSington, engine::MonoBehaviour>("FirebaseSington");
}
