/*
 * Routes host calls through one pointer that isn't owned; scopes don't nest, as ending one leaves
 * no host.
 */
#include "engine/Host.h"

namespace engine {
namespace {

Host* currentHost = nullptr;

} // namespace

HostScope::HostScope(Host& host) {
    currentHost = &host;
}

HostScope::~HostScope() {
    currentHost = nullptr;
}

std::optional<int> callHost(const HostMethod& method, int argument) {
    return currentHost != nullptr ? currentHost->callStatic(method, argument) : std::nullopt;
}

} // namespace engine
