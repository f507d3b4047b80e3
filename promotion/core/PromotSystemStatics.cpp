/*
 * Puts the promotion library's static state back to its start values in one function, which a
 * namespace-scope constant hands to engine::WorldStatics::Register during static initialisation.
 * Some statics are assigned here directly, while classes with a ResetStatics of their own do it
 * themselves. A newly added static needs a line in one of these places, or its value carries over
 * into the next world.
 */
#include "promotion/core/PromotSystemStatics.h"

#include "engine/core/WorldStatics.h"

#include "promotion/cache/PromotCache.h"
#include "promotion/cache/PromotPlayerPrefs.h"
#include "promotion/core/PromotSystemManagers.h"
#include "promotion/net/JsonCustom.h"
#include "promotion/net/PromotDebug.h"
#include "promotion/net/ServerConnector.h"
#include "promotion/platform/PromotPlatform.h"
#include "promotion/orientation/PromotOrientationManager.h"
#include "promotion/orientation/ScreenOrientationConfig.h"
#include "promotion/views/PromotMoreGamesList.h"
#include "promotion/views/PromotOfferWallList.h"

namespace PromotSystem {

void ResetPromotSystemStatics() {
    PromotDebug::_showDebugLog = false;
    ServerConnector::_inActioning = false;
    // Flag and table must go back together. With only the table emptied, RegisterCustomImporter
    // would return early and later reads would find no importers.
    JsonCustom::needRegisterCustomImporter = true;
    JsonCustom::importers_ = jsonmap::Importers();
    PromotPlatform::cacheInstalledInfos.clear();
    PromotPlatform::PromotUrlKeys::urlKeys.clear();
    PromotCache::_CachesDir.clear();
    PromotCache::_SelfCacheDir.clear();
    PromotCache::commonCandidate.clear();
    PromotPlayerPrefs::initedListPrefsKeys.clear();
    PromotPlayerPrefs::innerInstallOtherRecordDatas.reset();
    PromotPlayerPrefs::innerFirstClickRecordList.reset();
    PromotPlayerPrefs::broadcastFirstClickRecordDatas.reset();
    PromotSystemManagers::ResetStatics();
    PromotMoreGamesList::ResetStatics();
    PromotOfferWallList::ResetStatics();
    PromotOrientationManager::ResetStatics();
    ScreenOrientationConfig::ResetStatics();
}

}  // namespace PromotSystem

namespace {
// Every new world starts the promotion library afresh.
[[maybe_unused]] const bool kRegistered =
    engine::WorldStatics::Register(&PromotSystem::ResetPromotSystemStatics);
}  // namespace
