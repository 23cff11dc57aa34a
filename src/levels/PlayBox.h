#pragma once

#include "game/catalogue/AircraftItem.h"
#include "navigation/KW_Weather.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// One entry of the level catalogue: what to load, with which aircraft and weather, the texts that the menus show for
/// it, and the player's record with the rule that compares and displays it. A result or a record of 0 means none.
class PlayBox {
public:
    enum class PlayBoxType { Mission, Challenge, FreeFlight, Tutorials, Competition, FlightSimulator };
    /// What a result measures.
    enum class ChallengerType {
        Score,
        FastCarrierLanding,
        SoftLanding,
        ShortLanding,
        HitPoint,
        TakeoffLanding,
        Transfert,
        MaxSpeed,
        Refuel,
        VerticalLanding,
        FlyNear,
        Hangar,
        TouchAndGo,
        LevelTime,
    };

    /// The one flight that can be interrupted and continued.
    static constexpr std::string_view ResumableID = "0601";

    /// An entry that is held elsewhere outlives the next build of the list.
    static inline std::vector<std::shared_ptr<PlayBox>> PlayBoxes;
    static inline std::vector<std::string> AchievementsUnlocked;
    /// Builds the list anew, with the present language, records and weather settings.
    static void LoadPlayBoxes();
    /// Null for an unknown id.
    static std::shared_ptr<PlayBox> Find(std::string_view id);

    std::string ID;
    std::string levelName; ///< Its template, under "Levels/"; also names its record and its texts.
    int tab = 0;
    std::string aircraft;     ///< Empty leaves the choice to the player.
    std::string oldLevelName; ///< The key of its record in an earlier layout of the settings.
    PlayBoxType playBoxType = PlayBoxType::Mission;
    int index = 0; ///< Within its group, from 1.
    KW_Weather weather;
    ChallengerType challengerType = ChallengerType::Score;
    float bronze = 0, silver = 0, gold = 0;
    bool isOnline = false;
    std::string onlineChallengeId;
    bool randomAircraft = false; ///< The menus draw an aircraft before each start.
    std::string nextID;          ///< Empty leads back to the menus.
    bool Continue = false;       ///< The player chose to resume an interrupted flight.
    std::string ScenarioName;
    std::string TitleAndNumber, FullTitleAndNumber, Title, ButtonTitle, ButtonDescription, BoxTitle, BoxDescription;
    float score = 0;  ///< The last result of this run.
    float record = 0; ///< As it stood when the entry was built.
    float beaten = 0; ///< The stored record that `score` was held against, which a restarted flight may have set.

    PlayBox(std::string id, std::string scenarioName, std::string aircraft, std::string sceneName, int tab, int index,
            std::string levelName, std::string oldLevelName, std::string nextId, PlayBoxType type, KW_Weather weather);

    /// The imposed aircraft, or the player's choice; null for an unknown id.
    torvane::AircraftItem* AircraftItem() const;
    /// An entry without a scene of its own draws a standard one at each call.
    std::string sceneName() const;
    /// Empty for an entry that draws its scene.
    const std::string& OwnScene() const { return scene; }
    /// Kilograms. The competition draws a new load at each call.
    float InitialFuel() const;

    std::string formatUnit() const;
    std::string formatValue(float value) const;
    std::string GetRecord() const { return formatValue(record); }
    /// Positive when `a` is the better result.
    int compareValue(float a, float b) const;

    bool hasBronze(float value) const { return compareValue(value, bronze) > 0; }
    bool hasSilver(float value) const { return compareValue(value, silver) > 0; }
    bool hasGold(float value) const { return compareValue(value, gold) > 0; }
    bool hasBronze() const { return hasBronze(record) || hasBronze(score); }
    bool hasSilver() const { return hasSilver(record) || hasSilver(score); }
    bool hasGold() const { return hasGold(record) || hasGold(score); }

    void LoadRecord();
    /// Stores the result if it beats the stored one; `record` keeps the previous record.
    void SaveScore(float result);

    /// Writes the texts again, as when a flight has been interrupted.
    void FillTexts();

private:
    void FillNumberedTexts(std::string_view kindKey, std::string_view kind);
    void FillFreeFlightTexts();
    void FillStandaloneTexts();
    void Number(std::string_view kind);
    std::string RecordKey() const { return "score_" + levelName; }

    std::string scene;
};

} // namespace torvane
