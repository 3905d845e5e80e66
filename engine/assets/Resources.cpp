/*
 * Counts the requests to unload unused assets and frees nothing.
 */
#include "engine/assets/Resources.h"

namespace Engine {

void Resources::UnloadUnusedAssets() { ++unloadRequestCount; }

int Resources::GetUnloadRequestCount() { return unloadRequestCount; }

}  // namespace Engine
