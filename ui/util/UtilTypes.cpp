/*
 * Registers the helper components with the type registry, pairing each string name with a member
 * pointer. RegisterUiUtilTypes is the entry point and passes the registry to UiUtilRegistrar,
 * which does all the work in one pass. Scene files and events refer to the strings, so a changed
 * string breaks existing references even when the C++ member keeps its name. Members that are left
 * out here cannot be reached by name through these registrations.
 */
#include "ui/util/UtilTypes.h"

#include "ui/util/ActiveTrack.h"
#include "ui/util/AnchorLocalPosition.h"
#include "ui/util/AnimatorIKControl.h"
#include "ui/util/AxisForward.h"
#include "ui/util/ChangeOrderByZ.h"
#include "ui/util/GridSetPosition.h"
#include "ui/util/PivotBottomOffset.h"
#include "ui/util/Replace.h"
#include "ui/util/SetParent.h"
#include "ui/util/SetRootParent.h"
#include "ui/util/TransformAdjust.h"
#include "ui/util/TransformAdjustRandom.h"
#include "ui/util/TransformTrack.h"

// Reads private fields of the types it registers, as their friend.
struct UiUtilRegistrar {
    static void Register(engine::TypeRegistry& registry);
};

void UiUtilRegistrar::Register(engine::TypeRegistry& registry) {
    using A = TransformAdjust;
    // The spelling "targetCaculation" is part of the registered name and has to match what the
    // files use. CurrentValue and SetCurrentValue are not registered; Adjust is the only method
    // callable by name.
    registry.Register<A, engine::MonoBehaviour>("TransformAdjust")
        .Field("targetSpace", &A::targetSpace)
        .Field("targetProperties", &A::targetProperties)
        .Field("targetCaculation", &A::targetCaculation)
        .Field("adjustValue", &A::adjustValue)
        .Method("Adjust", &A::Adjust);
    // Registered with TransformAdjust as its base and after it, so only the two bounds and
    // RandomValue, which the subclass adds, are listed here.
    registry.Register<TransformAdjustRandom, A>("TransformAdjustRandom")
        .Field("randomStartValue", &TransformAdjustRandom::randomStartValue)
        .Field("randomEndValue", &TransformAdjustRandom::randomEndValue)
        .Method("RandomValue", &TransformAdjustRandom::RandomValue);
    using T = TransformTrack;
    // tempValue, targetPositionValue and targetRotaitionValue are working values that TrackInfo
    // overwrites when the matching half runs; the references, factors and space flags are the
    // actual settings. The cast at the end selects the overload without arguments, since the name
    // TrackInfo alone is ambiguous between it and the static one taking a list.
    registry.Register<T, engine::MonoBehaviour>("TransformTrack")
        .Field("tempValue", &T::tempValue)
        .Field("targetTrackPositionTransform", &T::targetTrackPositionTransform)
        .Field("currentPositionTransform", &T::currentPositionTransform)
        .Field("targetPositionValue", &T::targetPositionValue)
        .Field("trackPositionFlag", &T::trackPositionFlag)
        .Field("trackPositionUseLocalSpace", &T::trackPositionUseLocalSpace)
        .Field("targetTrackRotationTransform", &T::targetTrackRotationTransform)
        .Field("currentRotationTransform", &T::currentRotationTransform)
        .Field("targetRotaitionValue", &T::targetRotaitionValue)
        .Field("trackRotationFlag", &T::trackRotationFlag)
        .Field("trackRotationUseLocalSpace", &T::trackRotationUseLocalSpace)
        .Method("TrackInfo", static_cast<void (T::*)()>(&T::TrackInfo));
    registry.Register<AnchorLocalPosition, engine::MonoBehaviour>("AnchorLocalPosition")
        .Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("SetToAnchorPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    registry.Register<AxisForward, engine::MonoBehaviour>("AxisForward")
        .Field("targetTransform", &AxisForward::targetTransform)
        .Field("rotationAdjust", &AxisForward::rotationAdjust)
        .Method("LookForwardWithAxis", &AxisForward::LookForwardWithAxis);
    registry.Register<ChangeOrderByZ, engine::MonoBehaviour>("ChangeOrderByZ")
        .Field("children", &ChangeOrderByZ::children)
        .Method("GetChild", &ChangeOrderByZ::GetChild);
    registry.Register<ActiveTrack, engine::MonoBehaviour>("ActiveTrack")
        .Field("detectItem", &ActiveTrack::detectItem)
        .Field("sameActiveItems", &ActiveTrack::sameActiveItems)
        .Field("inverseActiveItems", &ActiveTrack::inverseActiveItems)
        .Method("CheckActive", &ActiveTrack::CheckActive);
    // replaceObj is the one setting, and it has to be filled before Awake runs, because Awake
    // reads it once and keeps the placeholder if it is unset.
    registry.Register<Replace, engine::MonoBehaviour>("Replace").Field("replaceObj",
                                                                       &Replace::replaceObj);
    // No fields or methods to expose: the type only needs a name so that it can be attached, and
    // its Start does the detaching.
    registry.Register<SetParent, engine::MonoBehaviour>("SetParent");
    // Differs from SetParent only in timing, as it detaches in Awake rather than in Start.
    registry.Register<SetRootParent, engine::MonoBehaviour>("SetRootParent");
    using R = GridSetPosition;
    // The old* fields are not registered, so a new grid starts with their defaults. oldcolumnCount
    // starts at 0, which differs from any valid columnCount, so the first Update with a root
    // arranges the children. activeCount and activeItemList are results that SortPosition
    // rewrites.
    registry.Register<R, engine::MonoBehaviour>("GridSetPosition")
        .Field("targetRoot", &R::targetRoot)
        .Field("centerPosition", &R::centerPosition)
        .Field("startPosition", &R::startPosition)
        .Field("offset", &R::offset)
        .Field("columnCount", &R::columnCount)
        .Field("rowCount", &R::rowCount)
        .Field("ignoreHeight", &R::ignoreHeight)
        .Field("executeInEditModeFlag", &R::executeInEditModeFlag)
        .Field("activeCount", &R::activeCount)
        .Field("activeItemList", &R::activeItemList)
        .Method("SortPosition", &R::SortPosition);
    // `lowest` and `offset` are results of CaculateOffset, but as registered fields they can also
    // be supplied by name. MoveTargetOffset takes the distance as an argument, while the other
    // methods take none and work from the stored fields and the current position.
    registry.Register<PivotBottomOffset, engine::MonoBehaviour>("PivotBottomOffset")
        .Field("offset", &PivotBottomOffset::offset)
        .Field("lowest", &PivotBottomOffset::lowest)
        .Method("CaculateOffset", &PivotBottomOffset::CaculateOffset)
        .Method("MoveTargetOffset", &PivotBottomOffset::MoveTargetOffset)
        .Method("MoveOffset", &PivotBottomOffset::MoveOffset)
        .Method("MoveLower", &PivotBottomOffset::MoveLower)
        .Method("SetGroudPosition", &PivotBottomOffset::SetGroudPosition);
    // The two configuration lists hold structs, so each comes with a function that describes the
    // fields of one element.
    registry.Register<AnimatorIKControl, engine::MonoBehaviour>("AnimatorIKControl")
        .Field("animator", &AnimatorIKControl::animator)
        .StructList("iKConfigures", &AnimatorIKControl::iKConfigures,
                    [](engine::StructLayout<IKConfigure>& c) {
                        c.Field("ikActive", &IKConfigure::ikActive)
                            .Field("targetIk", &IKConfigure::targetIk)
                            .Field("targetTransform", &IKConfigure::targetTransform)
                            .Field("weight", &IKConfigure::weight);
                    })
        .StructList("iKHintConfigures", &AnimatorIKControl::iKHintConfigures,
                    [](engine::StructLayout<IKHintConfigure>& c) {
                        // Same layout as the list above except that the target field is
                        // targetIkHint instead of targetIk.
                        c.Field("ikActive", &IKHintConfigure::ikActive)
                            .Field("targetIkHint", &IKHintConfigure::targetIkHint)
                            .Field("targetTransform", &IKHintConfigure::targetTransform)
                            .Field("weight", &IKHintConfigure::weight);
                    })
        .Method("DisableRender", &AnimatorIKControl::DisableRender)
        .Method("EnableRender", &AnimatorIKControl::EnableRender)
        .Method("SetIkControlWeight", &AnimatorIKControl::SetIkControlWeight)
        .Method("SetIkHintControlWeight", &AnimatorIKControl::SetIkHintControlWeight);
}

// A free function keeps UiUtilRegistrar private to this source file; the forwarding is needed
// because GridSetPosition grants friendship to the struct, not to this function.
void RegisterUiUtilTypes(engine::TypeRegistry& registry) {
    UiUtilRegistrar::Register(registry);
}
