/*
 * Makes three camera components known to the engine's type registry, pairing text names with
 * member pointers so that fields and methods can be reached by name. RegisterCameraTypes makes one
 * chained registration per component. SmoothFollow also holds a list of structs, and DescribeSet
 * supplies the layout of one element of that list.
 */
#include "game/camera/CameraTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/camera/CameraCullByDistanceWithLayer.h"
#include "game/camera/OrthoCameraSetter.h"
#include "game/camera/SmoothFollow.h"

namespace {

// B is whatever builder the caller hands in; the body only needs a Field call whose result can be
// chained.
template <class B>
void DescribeSet(B& d) {
    // The set's own name is published as "name", while the component publishes its current set as
    // "cameraName". The other entries use the same text in both tables.
    d.Field("name", &SmoothFollowData::name)
        .Field("distance", &SmoothFollowData::distance)
        .Field("height", &SmoothFollowData::height)
        .Field("rotationDamping", &SmoothFollowData::rotationDamping)
        .Field("heightDamping", &SmoothFollowData::heightDamping)
        .Field("distanceScale", &SmoothFollowData::distanceScale)
        .Field("angleOffset", &SmoothFollowData::angleOffset)
        .Field("positionOffset", &SmoothFollowData::positionOffset)
        .Field("rotationOffset", &SmoothFollowData::rotationOffset)
        .Field("isDetectWall", &SmoothFollowData::isDetectWall)
        .Field("cullLayer", &SmoothFollowData::cullLayer);
}

}  // namespace

void RegisterCameraTypes(engine::TypeRegistry& r) {
    using engine::MonoBehaviour;
    using S = SmoothFollow;
    // FadeChange has to be listed because the fade reaches it by method name, not by pointer. The
    // runtime-only sfdsave is left out.
    r.Register<S, MonoBehaviour>("SmoothFollow")
        .Field("cameraName", &S::cameraName)
        .Field("updateType", &S::updateType)
        .Field("target", &S::target)
        .Field("distance", &S::distance)
        .Field("height", &S::height)
        .Field("rotationDamping", &S::rotationDamping)
        .Field("heightDamping", &S::heightDamping)
        .Field("distanceScale", &S::distanceScale)
        .Field("angleOffset", &S::angleOffset)
        .Field("positionOffset", &S::positionOffset)
        .Field("rotationOffset", &S::rotationOffset)
        .Field("isDetectWall", &S::isDetectWall)
        .Field("cullLayer", &S::cullLayer)
        .Field("crossWallOffset", &S::crossWallOffset)
        .StructList("cameraList", &S::cameraList,
                    [](engine::StructLayout<SmoothFollowData>& d) { DescribeSet(d); })
        .Field("AnchorPoint", &S::AnchorPoint)
        .Method("ChangeCameraByName", &S::ChangeCameraByName)
        .Method("FadeChange", &S::FadeChange);
    r.Register<CameraCullByDistanceWithLayer, MonoBehaviour>("CameraCullByDistanceWithLayer")
        .Field("layerName", &CameraCullByDistanceWithLayer::layerName)
        .Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance)
        .Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData)
        .Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
    // The text "transform" maps to cachedTransform, since transform() is already the inherited
    // accessor.
    r.Register<OrthoCameraSetter, MonoBehaviour>("OrthoCameraSetter")
        .Field("camera", &OrthoCameraSetter::camera)
        .Field("transform", &OrthoCameraSetter::cachedTransform)
        .Field("targetWidth", &OrthoCameraSetter::targetWidth)
        .Field("targetHeight", &OrthoCameraSetter::targetHeight);
}
