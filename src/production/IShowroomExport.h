#pragma once

namespace gy {

class ResourceItem;

// A showroom that can take a finished car straight off a line's belt. Lines export to parking; this is the
// other way out, which no line uses yet.
class IShowroomExport {
public:
    virtual ~IShowroomExport() = default;
    // Whether the showroom took the car.
    virtual bool PlaceNewResources(ResourceItem* car) = 0;
};

}  // namespace gy
