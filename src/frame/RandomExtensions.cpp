/*
 * Supplies random chances, colours, directions, positions and names, all drawn from the shared
 * Random source. The name functions pick from fixed tables through AnyOf, and the same tables are
 * open to callers as spans. Vector and colour components are drawn one by one into locals, which
 * fixes the order of the draws, so a repeated random sequence gives repeated results.
 */
#include "frame/RandomExtensions.h"

#include <array>
#include <string_view>

namespace gy {

namespace {

// Alex and Chris are in twice, so they come up twice as often.
constexpr std::array<std::string_view, 77> kMaleNames{
    "Gabe", "Cliff", "Tim", "Ron", "Jon", "John", "Mike", "Seth", "Alex", "Steve", "Chris", "Will", "Bill", "James",
    "Jim", "Ahmed", "Omar", "Peter", "Pierre", "George", "Lewis", "Lewie", "Adam", "William", "Ali", "Eddie", "Ed",
    "Dick", "Robert", "Bob", "Rob", "Neil", "Tyson", "Carl", "Chris", "Christopher", "Jensen", "Gordon", "Morgan",
    "Richard", "Wen", "Wei", "Luke", "Lucas", "Noah", "Ivan", "Yusuf", "Ezio", "Connor", "Milan", "Nathan",
    "Victor", "Harry", "Ben", "Charles", "Charlie", "Jack", "Leo", "Leonardo", "Dylan", "Steven", "Jeff", "Alex",
    "Mark", "Leon", "Oliver", "Danny", "Liam", "Joe", "Tom", "Thomas", "Bruce", "Clark", "Tyler", "Jared", "Brad",
    "Jason",
};

// The size is written out and must follow the entries: too small does not compile, but too large
// does and leaves empty names at the end that can be drawn.
constexpr std::array<std::string_view, 140> kFemaleNames{
    "Emma", "Olivia", "Sophia", "Ava", "Isabella", "Scarlett", "Zoey", "Addison", "Lily", "Lillian", "Natalie",
    "Hannah", "Aria", "Layla", "Brooklyn", "Alexa", "Mia", "Abigail", "Emily", "Charlotte", "Harper", "Madison",
    "Amelia", "Elizabeth", "Sofia", "Evelyn", "Avery", "Chloe", "Ella", "Grace", "Victoria", "Aubrey", "Aaliyah",
    "Claire", "Zoe", "Penelope", "Riley", "Leah", "Audrey", "Savannah", "Allison", "Samantha", "Nora", "Skylar",
    "Camila", "Anna", "Paisley", "Ariana", "Ellie", "Violet", "Stella", "Sadie", "Mila", "Gabriella", "Lucy",
    "Arianna", "Kennedy", "Sarah", "Madelyn", "Eleanor", "Kaylee", "Caroline", "Hazel", "Hailey", "Genesis",
    "Kylie", "Autumn", "Piper", "Maya", "Nevaeh", "Serenity", "Peyton", "Mackenzie", "Bella", "Eva", "Taylor",
    "Naomi", "Aubree", "Aurora", "Melanie", "Lydia", "Brianna", "Ruby", "Katherine", "Ashley", "Alexis", "Alice",
    "Cora", "Julia", "Madeline", "Faith", "Annabelle", "Alyssa", "Isabelle", "Vivian", "Gianna", "Quinn", "Clara",
    "Reagan", "Khloe", "Alexandra", "Hadley", "Eliana", "Sophie", "London", "Elena", "Kimberly", "Bailey", "Maria",
    "Luna", "Willow", "Jasmine", "Kinsley", "Valentina", "Kayla", "Delilah", "Andrea", "Natalia", "Lauren",
    "Morgan", "Rylee", "Sydney", "Adalynn", "Mary", "Ximena", "Jade", "Liliana", "Brielle", "Ivy", "Trinity",
    "Josephine", "Adalyn", "Jocelyn", "Emery", "Adeline", "Jordyn", "Ariel", "Everly", "Lilly", "Paige",
};

// Each entry is a whole name, so "Dover", "New Dover" and "Old Dover" are three separate chances.
constexpr std::array<std::string_view, 126> kCityNames{
    "Alabama", "New York", "Old York", "Bangkok", "Lisbon", "Vee", "Agen", "Agon", "Ardok", "Arbok", "Kobra",
    "House", "Noun", "Hayar", "Salma", "Chancellor", "Dascomb", "Payn", "Inglo", "Lorr", "Ringu", "Brot",
    "Mount Loom", "Kip", "Chicago", "Madrid", "London", "Gam", "Greenvile", "Franklin", "Clinton", "Springfield",
    "Salem", "Fairview", "Fairfax", "Washington", "Madison", "Georgetown", "Arlington", "Marion", "Oxford",
    "Harvard", "Valley", "Ashland", "Burlington", "Manchester", "Clayton", "Milton", "Auburn", "Dayton",
    "Lexington", "Milford", "Riverside", "Cleveland", "Dover", "Hudson", "Kingston", "Mount Vernon", "Newport",
    "Oakland", "Centerville", "Winchester", "Rotary", "Bailey", "Saint Mary", "Three Waters", "Veritas", "Chaos",
    "Center", "Millbury", "Stockland", "Deerstead Hills", "Plaintown", "Fairchester", "Milaire View", "Bradton",
    "Glenfield", "Kirkmore", "Fortdell", "Sharonford", "Inglewood", "Englecamp", "Harrisvania", "Bosstead",
    "Brookopolis", "Metropolis", "Colewood", "Willowbury", "Hearthdale", "Weelworth", "Donnelsfield", "Greenline",
    "Greenwich", "Clarkswich", "Bridgeworth", "Normont", "Lynchbrook", "Ashbridge", "Garfort", "Wolfpain",
    "Waterstead", "Glenburgh", "Fortcroft", "Kingsbank", "Adamstead", "Mistead", "Old Crossing", "Crossing",
    "New Agon", "New Agen", "Old Agon", "New Valley", "Old Valley", "New Kingsbank", "Old Kingsbank", "New Dover",
    "Old Dover", "New Burlington", "Shawshank", "Old Shawshank", "New Shawshank", "New Bradton", "Old Bradton",
    "New Metropolis", "Old Clayton", "New Clayton",
};

// Holds each letter once; W stands after Y, which makes no difference to a random pick.
constexpr std::string_view kSurnameInitials = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";

// N comes from the array itself, so the bound of the draw follows the table. The upper bound of
// the integer Range is exclusive, which keeps the index at N - 1 or below.
template <std::size_t N>
std::string_view AnyOf(const std::array<std::string_view, N>& list) {
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

// With chance 30 and chanceMax 100 the draw is 0 to 99, and the 30 values from 0 to 29 succeed. A
// chance of 0 never succeeds, and one equal to chanceMax always does.
bool RandomExtensions::TestChance(int chance, int chanceMax) { return Random::Range(0, chanceMax) < chance; }

Color RandomExtensions::GetRandomColor() {
    const float r = Random::Range(0.0f, 1.0f);
    const float g = Random::Range(0.0f, 1.0f);
    const float b = Random::Range(0.0f, 1.0f);
    // Alpha is fixed at 1, so the colour is opaque.
    return {r, g, b, 1.0f};
}

// Draws a point in the square from -1 to 1 and scales it to length one: (0.3, 0.4) becomes (0.6,
// 0.8). The locals matter, because C++ leaves the order in which constructor arguments in
// parentheses are evaluated open.
Vec3 RandomExtensions::GetRandomDir() {
    const float x = Random::Range(-1.0f, 1.0f);
    const float y = Random::Range(-1.0f, 1.0f);
    return Vec3(x, y, 0.0f).normalized();
}

// The same method on the ground plane: y stays 0 and the second draw goes to z.
Vec3 RandomExtensions::GetRandomDirXZ() {
    const float x = Random::Range(-1.0f, 1.0f);
    const float z = Random::Range(-1.0f, 1.0f);
    return Vec3(x, 0.0f, z).normalized();
}

// The rectangle lies in the XY plane, with z set to 0.
Vec3 RandomExtensions::GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax) {
    const float x = Random::Range(xMin, xMax);
    const float y = Random::Range(yMin, yMax);
    return {x, y, 0.0f};
}

// Only x and y of the corners count; their z is dropped and the result has z 0.
Vec3 RandomExtensions::GetRandomPositionWithinRectangle(Vec3 lowerLeft, Vec3 upperRight) {
    return GetRandomPositionWithinRectangle(lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y);
}

// Each axis is drawn on its own, so the result lies in the box that has the two points as opposite
// corners. Between (0, 0, 0) and (2, 4, 0), a point such as (1.5, 0.5, 0) can come up.
Vec3 RandomExtensions::GetRandomPositionInLine(Vec3 startPos, Vec3 endPos) {
    const float x = Random::Range(startPos.x, endPos.x);
    const float y = Random::Range(startPos.y, endPos.y);
    const float z = Random::Range(startPos.z, endPos.z);
    return {x, y, z};
}

std::string RandomExtensions::GetRandomName(bool isOnlyMale, bool isRandomGender, bool withSurname) {
    // isRandomGender wins over isOnlyMale, which is read only when the former is false; with both
    // false the name is female. The extra draw happens only in the random case, so the flags also
    // change how far the random sequence advances.
    const bool male = isRandomGender ? Random::Range(0, 2) == 0 : isOnlyMale;
    std::string name(male ? AnyOf(kMaleNames) : AnyOf(kFemaleNames));
    if (!withSurname) return name;
    const int initial = Random::Range(0, static_cast<int>(kSurnameInitials.size()));
    name += ' ';
    // Adds an initial and a full stop, as in "Emma K."; the surname itself is never spelled out.
    name += kSurnameInitials[static_cast<std::size_t>(initial)];
    name += '.';
    return name;
}

// Returns a string of its own, so the caller may change it without touching the table.
std::string RandomExtensions::GetRandomCityName() { return std::string(AnyOf(kCityNames)); }

// The spans point at constants that live as long as the program, so callers may keep them.
// Repeated entries are included, so the length is not the number of different names.
std::span<const std::string_view> RandomExtensions::MaleNames() { return kMaleNames; }
std::span<const std::string_view> RandomExtensions::FemaleNames() { return kFemaleNames; }
std::span<const std::string_view> RandomExtensions::CityNames() { return kCityNames; }

}  // namespace gy
