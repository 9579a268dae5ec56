// The native methods of BridgeTest.java.

#include "engine/Host.h"
#include "services/Bridges.h"

#include <jni.h>
#include <jvmti.h>

namespace {

using namespace zup;

// Folds the host's three answers into one number for the Java side: signed in with statuses 3 and
// 5 gives 100 + 30 + 5 = 135. The digits stay apart only while both statuses are below 10.
int callEverything() {
    Gamecenter::SignIn();
    Gamecenter::SignOut();
    for (int board = -1; board <= 3; ++board) {
        Gamecenter::PostToLeaderboard(1234 + board, board);
        Gamecenter::ShowLeaderboard(board);
    }
    AdManager::TopBannerOn();
    AdManager::BottomBannerOn();
    AdManager::BannerOff();
    AdManager::InterstitialLoad();
    AdManager::InterstitialOn();
    AdVideoManager::InitAdVideoStatus();
    AdVideoManager::isAdVideoPlayable();
    AdVideoManager::onVideoPlay();
    ShareManager::ShareText();
    int answers = Gamecenter::IsSignedIn() ? 100 : 0;
    answers += AdVideoManager::getAdVideoStatus() * 10;
    return answers + AdVideoManager::getViewStatus();
}

// JNI looks methods up by name and signature together, so the second call probes a mismatch in the
// return type. True if either call succeeds.
bool findsAbsentMethods() {
    return engine::callHost({hostActivityClass, "noSuchMethod", "()V"}) ||
           engine::callHost({hostActivityClass, "shareText", "()I"});
}

/// Asks the VM's tool interface, which sees every root of the heap.
int localReferences(JNIEnv& env) {
    JavaVM* vm = nullptr;
    void* interface = nullptr;
    env.GetJavaVM(&vm);
    vm->GetEnv(&interface, JVMTI_VERSION_1_2);
    auto* tools = static_cast<jvmtiEnv*>(interface);
    jvmtiCapabilities wanted{};
    // FollowReferences may tag objects, so the VM demands this capability before the walk.
    wanted.can_tag_objects = 1;
    tools->AddCapabilities(&wanted);

    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind,
                                           const jvmtiHeapReferenceInfo*, jlong, jlong, jlong,
                                           jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL ? 1 : 0;
        // Zero tells the VM not to follow the object any further. The roots are still reported,
        // and JNI local references are among them.
        return 0;
    };
    int count = 0;
    if (tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE) {
        env.FatalError("can't count references");
    }
    return count;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL Java_BridgeTest_callEverything(JNIEnv* /*env*/, jclass /*test*/) {
    return callEverything();
}

JNIEXPORT jboolean JNICALL Java_BridgeTest_findsAbsentMethods(JNIEnv* /*env*/, jclass /*test*/) {
    return findsAbsentMethods() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_BridgeTest_referencesLeftBehind(JNIEnv* env, jclass /*test*/) {
    // The VM frees local references when a native method returns to Java, so leaks are counted
    // before this one does. One reference lost per round would give 100.
    const int before = localReferences(*env);
    for (int round = 0; round < 100; ++round) {
        callEverything();
        findsAbsentMethods();
    }
    return localReferences(*env) - before;
}

} // extern "C"
