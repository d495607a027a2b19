#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace gy {

class ResourceContainer;
class Text;

// The sign at the runner entrance: invites an empty-handed player in, and tells a loaded one to unload first.
class RunnerEnterFtue : public Component {
public:
    static constexpr const char* kEnterText = "RUN TO COLLECT JUNKS!";
    static constexpr const char* kDropFirstText = "DROP FIRST!";

    Text* textArea = nullptr;
    Transform* arrow = nullptr;

    void Start() override;
    void OnDestroy() override;

private:
    void OnStackListUpdated();

    Ref<ResourceContainer> stack_;
    SignalConnection connection_ = 0;
};

}  // namespace gy
