// The host on a phone: static methods of Java classes. Compiled only when a JDK is at hand, and
// used only when a Java VM loads the library.

#include "engine/Application.h"
#include "engine/Host.h"

#include <jni.h>

#include <string_view>

namespace engine {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;

/// The calling thread's environment; null on a thread that the VM does not know.
JNIEnv* environmentOf(JavaVM& vm) {
    void* environment = nullptr;
    return vm.GetEnv(&environment, jniVersion) == JNI_OK ? static_cast<JNIEnv*>(environment)
                                                         : nullptr;
}

int invoke(JNIEnv& env, jclass owner, jmethodID id, std::string_view signature, int argument) {
    jvalue value{};
    value.i = argument;
    if (signature.ends_with('I')) {
        return env.CallStaticIntMethodA(owner, id, &value);
    }
    if (signature.ends_with('Z')) {
        return env.CallStaticBooleanMethodA(owner, id, &value) != JNI_FALSE ? 1 : 0;
    }
    env.CallStaticVoidMethodA(owner, id, &value);
    return 0;
}

class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM& vm) : vm(vm) {}

    std::optional<int> callStatic(const HostMethod& method, int argument) override {
        JNIEnv* env = environmentOf(vm);
        if (env == nullptr) {
            return std::nullopt;
        }
        std::optional<int> result;
        if (jclass owner = env->FindClass(method.className)) {
            if (jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature)) {
                result = invoke(*env, owner, id, method.signature, argument);
            }
            env->DeleteLocalRef(owner);
        }
        // A failed look-up throws too, and an exception left pending aborts the next call.
        if (env->ExceptionCheck() == JNI_TRUE) {
            env->ExceptionClear();
            return std::nullopt;
        }
        return result;
    }

private:
    JavaVM& vm;
};

} // namespace
} // namespace engine

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    static engine::JavaHost host(*vm);
    static const engine::HostScope scope(host);
    AppEntry(engine::environmentOf(*vm));
    return engine::jniVersion;
}
