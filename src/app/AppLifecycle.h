#pragma once

#include "engine/Application.h"

namespace zup {

/// The application object that the engine drives.
class AppLifecycle final : public engine::Application {
public:
    ~AppLifecycle() override;

    bool OnLaunch() override;
    void OnBackground() override;
    void OnForeground() override;
    void OnContextSetup() override;

private:
    bool wentToBackground = false;
};

} // namespace zup
