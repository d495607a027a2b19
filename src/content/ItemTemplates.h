#pragma once

namespace gy {

class Templates;

// The templates the carrying parts spawn: "ResourceItem" (a box that the line turns into a car, with a model
// per colour) and the player's upgrade sparks "playerspeed" and "playercapacity".
void RegisterItemTemplates(Templates& templates);

}  // namespace gy
