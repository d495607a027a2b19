#pragma once

namespace gy {

// Where the world's query trees keep a collider's fixture: which tree, and its proxy there.
struct TreePlace {
    int tree = -1;
    int proxy = -1;
};

}  // namespace gy
