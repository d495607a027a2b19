#pragma once

#include <memory>

namespace gy {

// Where game code's static calls find an outside service: the one the app installed, or else a default
// made on first use (so tests and tools need no setup). Installing anything drops the default, so
// detaching with nullptr starts a fresh one.
template <typename Service>
class ServiceSlot {
public:
    using Factory = std::unique_ptr<Service> (*)();
    explicit ServiceSlot(Factory makeDefault) : makeDefault_(makeDefault) {}

    void Use(Service* service) {
        installed_ = service;
        default_.reset();
    }
    Service& Current() {
        if (installed_) return *installed_;
        if (!default_) default_ = makeDefault_();
        return *default_;
    }

private:
    Factory makeDefault_;
    Service* installed_ = nullptr;
    std::unique_ptr<Service> default_;
};

}  // namespace gy
