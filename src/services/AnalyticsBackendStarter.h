#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

// Brings the crash-and-analytics back-end up once per launch. The first starter is kept across scene loads
// and any later one removes itself. The back-end's dependency check runs on the back-end's own thread, so
// the frame never waits for it; its continuation touches only the back-end and the log.
class AnalyticsBackendStarter : public Component {
public:
    static inline Ref<AnalyticsBackendStarter> Instance;

    void Awake() override;
};

}  // namespace gy
