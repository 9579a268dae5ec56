#pragma once

#include <memory>

/// The library's entry point, defined by the application: it installs its Application object.
extern "C" void AppEntry(void* nativeEnvironment);

namespace engine {

/// The hooks through which the engine drives the application.
class Application {
public:
    virtual ~Application() = default;

    virtual bool OnLaunch() = 0;
    virtual void OnBackground() = 0;
    virtual void OnForeground() = 0;
    virtual void OnContextSetup() = 0;
};

/// The engine holds the application until a director launches it.
void installApplication(std::unique_ptr<Application> application);

} // namespace engine
