#pragma once

#include <optional>

namespace engine {

/// A static method of the host, spelt as the Java native interface spells it.
struct HostMethod {
    const char* className;
    const char* name;
    const char* signature; ///< "()V", "(I)V", "()I" or "()Z"
};

/// The activity that loaded the library, or whatever stands in for it.
class Host {
public:
    virtual ~Host() = default;

    /// Looks a method up and calls it. Gives nothing when it is absent or fails; otherwise its
    /// result, with 0 for none and 0 or 1 for a boolean.
    virtual std::optional<int> callStatic(const HostMethod& method, int argument) = 0;
};

/// Makes a host the current one for as long as the scope lives.
class HostScope {
public:
    explicit HostScope(Host& host);
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;
    ~HostScope();
};

/// Calls the current host. Without one, no method is found.
std::optional<int> callHost(const HostMethod& method, int argument = 0);

} // namespace engine
