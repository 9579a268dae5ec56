/*
 * Hands the engine the application object whose callbacks it then drives.
 */
#include "app/AppLifecycle.h"
#include "engine/Log.h"

extern "C" void AppEntry(void* /*nativeEnvironment*/) {
    engine::logDebug("main", "AppEntry");
    engine::installApplication(std::make_unique<zup::AppLifecycle>());
}
