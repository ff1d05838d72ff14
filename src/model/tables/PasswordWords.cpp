/*
 * Hands out a fixed list of capitalised English adjectives as a read-only view. The array is built
 * at compile time and its entries are views of string literals, so a call neither allocates nor
 * copies any text. The words stand in alphabetical order, with repeats next to each other as
 * entries of their own. The size of the view therefore counts entries, not different words, and
 * code that needs distinct words has to drop equal neighbours.
 */
#include "model/tables/Data.h"

namespace wickerlore::Data {

// The limit of 13 follows from the password input, which takes 30 characters: two words of 13 and
// three digits make 29, while two words of 14 would make 31. "Compassionate" and "Extraordinary"
// already use the full 13, and the hyphen in "Wide-eyed" counts as a character too. An even draw
// over the entries gives "Amber", which stands twice, double the chance of "Able". The array must
// stay static, because the returned span points into it and would outlive an ordinary local. Its
// length is deduced, so words can be added or removed without updating a count.
std::span<const std::string_view> PasswordSafeWords() {
    // None is longer than 13 letters, so that two and three digits fit the password input. A word that stands
    // twice is drawn twice as often.
    // clang-format off
    static constexpr auto words = std::to_array<std::string_view>({
        "Able", "Active", "Active", "Adept", "Admirable", "Adventurous", "Affable", "Agile", "Agreeable",
        "Airy", "Alert", "Alert", "Amazing", "Amber", "Amber", "Amiable", "Ample", "Amused", "Ancient",
        "Apt", "Artful", "Astute", "Awake", "Balmy", "Bashful", "Beaming", "Big", "Blissful", "Blue",
        "Blue", "Bold", "Bouncy", "Bouncy", "Brainy", "Brave", "Breezy", "Bright", "Brisk", "Brisk",
        "Bronze", "Bronze", "Bubbly", "Bushy", "Busy", "Busy", "Buttery", "Calm", "Calm", "Candid",
        "Capable", "Carefree", "Careful", "Casual", "Charming", "Chatty", "Cheerful", "Chewy", "Chilly",
        "Chipper", "Chunky", "Classic", "Clean", "Clear", "Clever", "Cloudy", "Comfy", "Compassionate",
        "Cool", "Cool", "Copper", "Cosmic", "Cosmic", "Cosy", "Cosy", "Courteous", "Crafty", "Creamy",
        "Creamy", "Crimson", "Crisp", "Crisp", "Crunchy", "Curious", "Curly", "Dainty", "Dandy", "Dapper",
        "Dapper", "Daring", "Dashing", "Dazzling", "Decent", "Deep", "Deft", "Devoted", "Diligent", "Dizzy",
        "Dizzy", "Dotted", "Dreamy", "Dreamy", "Droll", "Dusty", "Eager", "Eager", "Early", "Early",
        "Earnest", "Earthy", "Easy", "Elated", "Elated", "Electric", "Elegant", "Epic", "Exact",
        "Extraordinary", "Fabled", "Fabled", "Fair", "Fair", "Faithful", "Famous", "Fancy", "Fancy", "Fast",
        "Fast", "Fearless", "Feathery", "Festive", "Fine", "Fine", "Firm", "Fizzy", "Fizzy", "Fleet",
        "Fleet", "Floral", "Fluent", "Fluent", "Fluffy", "Fluffy", "Fond", "Fond", "Frank", "Frank", "Free",
        "Fresh", "Friendly", "Frosty", "Frugal", "Funny", "Fuzzy", "Gallant", "Generous", "Gentle",
        "Gentle", "Giant", "Giddy", "Gifted", "Glad", "Gleaming", "Glossy", "Golden", "Golden", "Graceful",
        "Grand", "Grassy", "Grateful", "Green", "Green", "Handy", "Happy", "Hardy", "Hazy", "Hazy",
        "Hearty", "Helpful", "Heroic", "Heroic", "Honest", "Honest", "Hopeful", "Humble", "Icy", "Ideal",
        "Ideal", "Imaginative", "Inky", "Inventive", "Jaunty", "Jazzy", "Jazzy", "Jolly", "Jovial",
        "Jovial", "Joyful", "Keen", "Kind", "Leafy", "Light", "Light", "Lively", "Lofty", "Loyal", "Lucky",
        "Lunar", "Magic", "Magic", "Majestic", "Mellow", "Mellow", "Merry", "Mighty", "Mild", "Minty",
        "Misty", "Modest", "Mossy", "Mossy", "Musical", "Neat", "Neat", "Nifty", "Nimble", "Noble", "Noble",
        "Oaken", "Orderly", "Patient", "Peaceful", "Peppy", "Perky", "Placid", "Placid", "Playful",
        "Pleasant", "Plucky", "Plush", "Polite", "Polite", "Prompt", "Proud", "Purple", "Quaint", "Quick",
        "Quiet", "Quiet", "Quirky", "Radiant", "Rapid", "Rare", "Ready", "Regal", "Robust", "Rosy", "Royal",
        "Rugged", "Rugged", "Rustic", "Sandy", "Savvy", "Serene", "Sharp", "Sharp", "Shiny", "Shiny",
        "Silky", "Silver", "Sincere", "Sleek", "Sleek", "Sleepy", "Smart", "Smart", "Smooth", "Snappy",
        "Snowy", "Snowy", "Snug", "Snug", "Soft", "Solar", "Solar", "Sparkly", "Speedy", "Spry", "Starry",
        "Steady", "Striped", "Sturdy", "Sunny", "Superb", "Sweet", "Swift", "Tall", "Tangy", "Thankful",
        "Thrifty", "Tidy", "Tidy", "Tiny", "Toasty", "Tranquil", "Trusty", "Trusty", "Upbeat", "Upbeat",
        "Valiant", "Velvety", "Vivid", "Warm", "Wavy", "Whimsical", "Wide-eyed", "Windy", "Wise", "Witty",
        "Woolly", "Woven", "Zany", "Zesty", "Zippy",
    });
    // clang-format on
    return words;
}

} // namespace wickerlore::Data
