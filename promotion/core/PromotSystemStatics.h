#pragma once
// The promotion library's one reset point: every static its classes keep
// (the in-flight flag, the installed-game memory, the store link table, the
// cache folder, the JSON importer registration, the log switch, the stored
// list caches, the manager's instance, template mark and banner options,
// the offer wall's histories and reward listeners, the orientation
// manager and the captured start-up orientation) goes back to its start
// value. Run when a world is made, so each run starts clean.

namespace PromotSystem {

void ResetPromotSystemStatics();

}  // namespace PromotSystem
