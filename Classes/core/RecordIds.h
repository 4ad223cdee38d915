/*
 * Gives names to the keys of particular records, so that code can refer to them directly. The
 * constants are inline, so all sources that include the header share one definition. They are C
 * strings: comparing two of them with == compares addresses, so one side has to be a std::string
 * or a string view.
 */
#pragma once

// The records of the documents that the game knows by heart.
namespace aror::RecordId {

inline constexpr const char* City = "120e9dc8e93b5b824b0809768c0b5cc5";

// Characters
inline constexpr const char* Protagonist = "ac5321f299b50e0ff6463cf88c0b3678";
inline constexpr const char* Rival = "ac5321f299b50e0ff6463cf88c0c5fef";
inline constexpr const char* FirstWorker = "120e9dc8e93b5b824b0809768c400f44";
inline constexpr const char* FirstTutorialOwner = "ac5321f299b50e0ff6463cf88c0cac0b";
inline constexpr const char* SecondTutorialOwner = "ac5321f299b50e0ff6463cf88c0b7ed9";

// Buildings
inline constexpr const char* FirstResidence = "ac5321f299b50e0ff6463cf88c131f40";
// This key and the next differ only in their last two digits, so compare them whole when editing.
inline constexpr const char* FirstBusiness = "ac5321f299b50e0ff6463cf88c117721";
// Also the first entry of the list below, so a change here changes that list too.
inline constexpr const char* SecondBusiness = "ac5321f299b50e0ff6463cf88c1177cb";
inline constexpr const char* ChristmasTree = "120e9dc8e93b5b824b0809768c4e40ad";
// What the story "romantic-comedy" needs to stand.
inline constexpr const char* RomanticComedyBuildings[] = {
    SecondBusiness, "ac5321f299b50e0ff6463cf88c124b51", "ac5321f299b50e0ff6463cf88c11b489",
    "ac5321f299b50e0ff6463cf88c11c38e", "ac5321f299b50e0ff6463cf88c11e1f9"};

// Mission goals
inline constexpr const char* StockFirstItemGoal = "120e9dc8e93b5b824b0809768c542c44";
inline constexpr const char* StockThirdItemGoal = "120e9dc8e93b5b824b0809768c58c96b";
inline constexpr const char* SellItemGoal = "120e9dc8e93b5b824b0809768c681b4b";
inline constexpr const char* CollectRentGoal = "120e9dc8e93b5b824b0809768c58e70e";
inline constexpr const char* ElectionsGoal = "120e9dc8e93b5b824b0809768c70473c";

} // namespace aror::RecordId
