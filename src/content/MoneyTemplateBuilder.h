#pragma once

namespace gy {

class ObjectPooler;
class ParticlePooler;
class Templates;

// The money of the yard: "WorldMoney1", a green pile of notes worth 100 with a pickup collider on the
// "Money" layer (the player's money collector searches that layer), and "DollarbillBlast", the burst of
// notes when a buyer gets into a sold car.
struct MoneyTemplates {
    static constexpr const char* kLayerName = "Money";
    static constexpr int kPileValue = 100;
    static constexpr int kPilePoolSize = 200;
    static constexpr int kBlastPoolSize = 6;

    // The "Money" layer's index, naming the first unnamed layer for it when the game has none yet.
    static int DefineLayer();
    static void Register(Templates& templates);
    // The pools the showrooms and money drop zones take from.
    static void AddPools(ObjectPooler& objects, ParticlePooler& particles);
};

}  // namespace gy
