/*
 * Builds a constant list of opponents once and hands out a read-only view of it. The rows fall
 * into two groups: eight heroes with five rows each, in battle order 1 to 5, and nine Alien rows
 * whose battle order is 0. The species or the order tells the groups apart, since no hero row uses
 * 0.
 */
#include "model/tables/Data.h"

namespace wickerlore::Data {

// The rows are filled by position, so a row with its id and hero swapped would still compile.
// Within a hero's group the order rises from 1 to 5 without a gap or a repeat, and the number is
// written out by hand, so moving a row does not change it.
std::span<const EnemyData> Enemies() {
    using enum Species;
    using enum AttackType;
    // id, species, hero, battle order, attack type
    static const std::vector<EnemyData> enemies{
        {"iZqdHhygD", Other, "NHd69eSI", 1, Strike},
        {"7z1ajc6Tf", Other, "NHd69eSI", 2, Strike},
        {"3Qh9YGyHz", Other, "NHd69eSI", 3, BigStrike},
        {"Xg9nv8ssu", Other, "NHd69eSI", 4, BigStrike},
        {"CbnsFw6ZV", Other, "NHd69eSI", 5, BigStrike},

        {"Hwnwe1WX", Other, "0G3syAhzn", 1, Strike},
        {"q7LvCmkJC", Other, "0G3syAhzn", 2, Strike},
        {"jxQ9aAzgx", Other, "0G3syAhzn", 3, Strike},
        {"nEyj8GK2b", Other, "0G3syAhzn", 4, BigStrike},
        {"gvaNmsaqL", Other, "0G3syAhzn", 5, BigStrike},

        {"mVOt70scT", Other, "nRF2fb8dd", 1, Strike},
        {"YCrj4w6ca", Other, "nRF2fb8dd", 2, Strike},
        {"se4VhgQUB", Other, "nRF2fb8dd", 3, Strike},
        {"1LaKJB69", Other, "nRF2fb8dd", 4, Strike},
        {"00yVJv48C", Other, "nRF2fb8dd", 5, BigStrike},

        {"ZnoermFaq", Other, "ALow3pPsk", 1, Strike},
        {"aHwMP4XPK", Other, "ALow3pPsk", 2, Strike},
        {"bTvVCX3Ru", Other, "ALow3pPsk", 3, Strike},
        {"MWV6innqX", Other, "ALow3pPsk", 4, Strike},
        {"R0hdUHI0h", Other, "ALow3pPsk", 5, Strike},

        {"GUUm0yTnN", Other, "VUouFT2aJ", 1, Strike},
        {"QyOYvrSq", Other, "VUouFT2aJ", 2, Strike},
        {"jortVmqLI", Other, "VUouFT2aJ", 3, Strike},
        {"2vMFLnjVJ", Other, "VUouFT2aJ", 4, BigStrike},
        {"IjhTDj78M", Other, "VUouFT2aJ", 5, BigStrike},

        {"4wk21HOwA", Other, "3mYf1iAm3", 1, Strike},
        {"36pZmV9pb", Other, "3mYf1iAm3", 2, Strike},
        {"gYRDGA3xU", Other, "3mYf1iAm3", 3, Strike},
        {"2FSSWX44B", Other, "3mYf1iAm3", 4, BigStrike},
        {"ZxMjnfMkm", Other, "3mYf1iAm3", 5, Strike},

        {"RhWpSHFpN", Other, "QaRVoUxjy", 1, Strike},
        {"XsZZV13", Other, "QaRVoUxjy", 2, Strike},
        {"j3z009y8G", Other, "QaRVoUxjy", 3, Strike},
        {"mBrRDzTLB", Other, "QaRVoUxjy", 4, Strike},
        {"r7EH9F6x", Other, "QaRVoUxjy", 5, Strike},

        {"P4HHCBdBs", Other, "miBukggsB", 1, Strike},
        {"VrS41fYqX", Other, "miBukggsB", 2, BigStrike},
        {"zAjoNCSzZ", Other, "miBukggsB", 3, BigStrike},
        {"U4fjw96MV", Other, "miBukggsB", 4, BigStrike},
        {"T0dxO8Xb", Other, "miBukggsB", 5, BigStrike},

        {"kPYigJfDx", Alien, "", 0, Strike},
        {"rQvzxYUAy", Alien, "", 0, Strike},
        {"BHD1Gj5Cy", Alien, "", 0, Strike},
        {"EM8VRouY9", Alien, "", 0, Gun},
        {"3Lxe9HKMt", Alien, "", 0, BigStrike},
        {"Au8Pwaqu", Alien, "", 0, Strike},
        {"TuqFxUSBh", Alien, "", 0, BigStrike},
        {"hYaik9knQ", Alien, "", 0, Strike},
        {"AbZXutNfG", Alien, "", 0, BigStrike},
    };
    // The vector turns into a span without a copy. This relies on the vector being static: it is
    // filled on the first call and lives until the program ends, while a plain local would leave
    // the span pointing at freed memory.
    return enemies;
}

} // namespace wickerlore::Data
