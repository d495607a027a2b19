#pragma once

#include "platform/scene/Component.h"

namespace gy {

// The base of the idle and runner mode switchers: Close turns the mode's components off, Open turns them on.
class BaseSwitchManager : public Component {
public:
    virtual void Close() {}
    virtual void Open() {}
};

}  // namespace gy
