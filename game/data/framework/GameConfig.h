/*
 * Collects template settings with their defaults and passes them by name to a visitor, which can
 * read or replace each one. It lives in the nested namespace CoreData, so it is a different type
 * from game::GameConfig, and code inside that namespace that says GameConfig without a qualifier
 * gets this one. Nothing here checks ranges or the order of paired limits. The two lists of music
 * file types are shared constants outside the visited data, and the two accessors return ids from
 * the visited data.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::CoreData {

// The framework's template configuration, kept apart from the game's own
// GameConfig; the game reads none of it.
struct GameConfig {
    // Progress and energy.
    int32_t EnergyPointsCost = 0;
    int32_t ExpToGainLevel = 0;
    // Zero, like the other zero defaults in this struct, is only a starting value that a visitor
    // may replace.
    int32_t MaxEnergyPoints = 0;
    int32_t energyPointRestoreTimeSec = 30;
    // Seconds for one point: 300 is five minutes, ten times the default restore time above.
    int32_t energyDepletionSecondsPerPoint = 300;
    int32_t energyForAds = 2;

    // Rewards and advertising timing.
    int32_t snowmanPresentAmount = 100000;
    float minInterTimeoutLoading = 60.0f;
    float beginnerAdsFreeTime = 900.0f;
    float intersDelaySeconds = 600.0f;
    int32_t moneyForAdsInMenuButton = 44000;
    int32_t moneyRewardForSocials = 5000;
    // A fraction, not a percentage: 0.5 is one half.
    float bodykitsAdsDiscount = 0.5f;
    // Despite the name this is on a scale where 1 is the whole, as the other fill values here are,
    // not 100.
    float fuelForAdsAtGasStationPercent = 1.0f;
    int32_t hintsForAdAmount = 1;
    float fakeAdsDuration = 3.0f;
    int32_t allquestsCompletedReward = 0;
    // Both platforms' ids are stored and visited, whichever platform the program runs on.
    std::string analytics_id_android;
    std::string analytics_id_ios;
    std::string ads_app_key_android;
    std::string ads_app_key_ios;

    // Tutorials and debugging.
    int32_t ID_Tutor_Car_Assemble = 0;
    bool alwaysSkipRaceTutorial = false;
    bool alwaysSkipAssemblingTutorial = false;
    bool TESTS_ADS = false;
    bool USE_FAKE_AD = false;
    bool USE_CHEATS_BUILD = false;
    // The constructor reserves room for two entries, but the list starts empty.
    std::vector<std::string> CompetedQuestForDbg;
    int32_t CompleteQuestsUpTo = 0;

    // Rendering and layers.
    int32_t FLUID_CAP_LAYER = 0;
    int32_t ResolutionLow = 0;
    int32_t ResolutionMid = 0;
    int32_t ResolutionHigh = 0;
    float nearClipPlaneClose = 0.0f;
    float nearClipPlaneFar = 0.0f;
    std::string vinylsMaterial;
    float vinylLerpSpeed = 0.1f;
    // The three limits rise from low to high: 40, 75, 150. That order is not enforced, so change
    // them together.
    int32_t detachedLimitLow = 40;
    int32_t detachedLimitMid = 75;
    int32_t detachedLimitHigh = 150;
    // Each mask is a set of bits, one per layer, and 0 selects none. Layers 3 and 5 together would
    // be 8 + 32 = 40.
    uint32_t carDetectMask = 0;
    uint32_t groundMask = 0;
    uint32_t propThrowGroundMask = 0;
    uint32_t canisterMask = 0;
    uint32_t raycastMask = 0;
    uint32_t raycastBlockingMask = 0;

    // Car part editing.
    float CarZoomSpeed = 1.0f;
    // No initialiser, so it starts with whatever a default Vector3 holds.
    engine::Vector3 carPartMoveCameraOffset;
    float speakersMoveSens = 1.0f;
    float carPartMoveSens = 1.0f;
    float carPartScaleSens = 1.0f;
    float carPartRotSens = 1.0f;
    float carPartDepthSens = 1.0f;
    // The pairs named MinMax carry the lower limit in the first component and the upper in the
    // second, here a span of 0.5 around zero. A reversed pair is not swapped.
    engine::Vector2 carPartZMinMax{-0.25f, 0.25f};
    engine::Vector2 carPartScaleMinMax{0.5f, 1.5f};
    engine::Vector2 carPartMoveLimitsBox{0.2f, 0.2f};
    engine::Vector2 speakerZMinMax{-0.5f, 0.5f};
    engine::Vector2 speakerMoveLimitsBox{0.4f, 0.4f};
    // Speakers have their own scale range, wider than that of other parts: 0.65..3 against
    // 0.5..1.5.
    engine::Vector2 speakerScaleMinMax{0.65f, 3.0f};

    // Characters and objects.
    engine::Color npcColorTalk;
    engine::Color npcColorTakeQ;
    engine::Color npcColorSubmitQ;
    int32_t MaxHits = 10;
    float minimalVelocityForHit = 5.0f;
    float canisterCapRotSpeed = 0.5f;
    // The warning level must stay below the danger level on the next line; both are fractions, so
    // 0.7 is 70 percent full.
    float liquidFillWarningPercent = 0.7f;
    float liquidFillDangerPercent = 0.95f;
    float raycastMaxDistance = 5.0f;
    float InteractDistance = 3.0f;
    float ThrowPower = 2.0f;
    float ThrowAngle = 0.0f;

    // Movement and look.
    float moveSpeedMultiplierMin = 0.5f;
    float moveSpeedMultiplierMax = 2.0f;
    float rotationSpeedMultiplierMin = 0.5f;
    float rotationSpeedMultiplierMax = 2.0f;
    // Starts at 0, and any multiplier of 0 is still 0, so a usable speed has to be filled in.
    float moveSpeed = 0.0f;
    float CrouchMoveSpeedMultiplier = 0.5f;
    float CrouchHeightMutiplier = 0.5f;
    float CrouchEnterTime = 0.5f;
    float LookRotationSensitivity = 1.0f;
    // Equal to the plain sensitivity by default, so there is no gap between the two until one is
    // changed.
    float LookRotationSensitivityMax = 1.0f;
    float LookSensitivityGainTime = 1.0f;
    float SmoothRotation = 5.0f;
    // Both clamps stop one degree short of vertical, where the look direction would line up with
    // the up axis.
    float TopAngleClamp = 89.0f;
    float BottomAngleClamp = -89.0f;

    // A MIME pattern that matches every audio type. As static members, this list and the next
    // exist once for the program, not once per configuration, and Fields leaves them out.
    static inline const std::vector<std::string> MusicFileTypes{"audio/*"};
    // A uniform type identifier, the form used on Apple platforms, so the two lists cannot be
    // swapped.
    static inline const std::vector<std::string> MusicFileTypesIOS{"public.mp3"};

    // Reserving changes capacity only; the size stays 0. Because of this constructor the struct is
    // not an aggregate and cannot be brace-initialised member by member.
    GameConfig() { CompetedQuestForDbg.reserve(2); }

    // The first platform's ids.
    const std::string& AnalyticsID() const { return analytics_id_android; }
    // Returns a reference into this object, so it must not outlive the configuration; the same
    // holds for AnalyticsID.
    const std::string& AdsAppKey() const { return ads_app_key_android; }

    // Each text must keep the exact spelling and case under which the data stores the value, so
    // renaming a member need not change its text. A member added above needs a line here too, or
    // it stays at its default. The method is not const, so a const configuration cannot be
    // visited.
    template <class V>
    void Fields(V& v) {
        v.Field("EnergyPointsCost", EnergyPointsCost);
        v.Field("ExpToGainLevel", ExpToGainLevel);
        v.Field("MaxEnergyPoints", MaxEnergyPoints);
        v.Field("energyPointRestoreTimeSec", energyPointRestoreTimeSec);
        v.Field("energyDepletionSecondsPerPoint", energyDepletionSecondsPerPoint);
        v.Field("energyForAds", energyForAds);
        v.Field("snowmanPresentAmount", snowmanPresentAmount);
        v.Field("minInterTimeoutLoading", minInterTimeoutLoading);
        v.Field("beginnerAdsFreeTime", beginnerAdsFreeTime);
        v.Field("intersDelaySeconds", intersDelaySeconds);
        v.Field("moneyForAdsInMenuButton", moneyForAdsInMenuButton);
        v.Field("moneyRewardForSocials", moneyRewardForSocials);
        v.Field("bodykitsAdsDiscount", bodykitsAdsDiscount);
        v.Field("fuelForAdsAtGasStationPercent", fuelForAdsAtGasStationPercent);
        v.Field("hintsForAdAmount", hintsForAdAmount);
        v.Field("fakeAdsDuration", fakeAdsDuration);
        v.Field("allquestsCompletedReward", allquestsCompletedReward);
        v.Field("analytics_id_android", analytics_id_android);
        v.Field("analytics_id_ios", analytics_id_ios);
        v.Field("ads_app_key_android", ads_app_key_android);
        v.Field("ads_app_key_ios", ads_app_key_ios);
        v.Field("ID_Tutor_Car_Assemble", ID_Tutor_Car_Assemble);
        v.Field("alwaysSkipRaceTutorial", alwaysSkipRaceTutorial);
        v.Field("alwaysSkipAssemblingTutorial", alwaysSkipAssemblingTutorial);
        v.Field("TESTS_ADS", TESTS_ADS);
        v.Field("USE_FAKE_AD", USE_FAKE_AD);
        v.Field("USE_CHEATS_BUILD", USE_CHEATS_BUILD);
        v.Field("CompetedQuestForDbg", CompetedQuestForDbg);
        v.Field("CompleteQuestsUpTo", CompleteQuestsUpTo);
        v.Field("FLUID_CAP_LAYER", FLUID_CAP_LAYER);
        v.Field("ResolutionLow", ResolutionLow);
        v.Field("ResolutionMid", ResolutionMid);
        v.Field("ResolutionHigh", ResolutionHigh);
        v.Field("nearClipPlaneClose", nearClipPlaneClose);
        v.Field("nearClipPlaneFar", nearClipPlaneFar);
        v.Field("vinylsMaterial", vinylsMaterial);
        v.Field("vinylLerpSpeed", vinylLerpSpeed);
        v.Field("detachedLimitLow", detachedLimitLow);
        v.Field("detachedLimitMid", detachedLimitMid);
        v.Field("detachedLimitHigh", detachedLimitHigh);
        v.Field("carDetectMask", carDetectMask);
        v.Field("groundMask", groundMask);
        v.Field("propThrowGroundMask", propThrowGroundMask);
        v.Field("canisterMask", canisterMask);
        v.Field("raycastMask", raycastMask);
        v.Field("raycastBlockingMask", raycastBlockingMask);
        v.Field("CarZoomSpeed", CarZoomSpeed);
        v.Field("carPartMoveCameraOffset", carPartMoveCameraOffset);
        v.Field("speakersMoveSens", speakersMoveSens);
        v.Field("carPartMoveSens", carPartMoveSens);
        v.Field("carPartScaleSens", carPartScaleSens);
        v.Field("carPartRotSens", carPartRotSens);
        v.Field("carPartDepthSens", carPartDepthSens);
        v.Field("carPartZMinMax", carPartZMinMax);
        v.Field("carPartScaleMinMax", carPartScaleMinMax);
        v.Field("carPartMoveLimitsBox", carPartMoveLimitsBox);
        v.Field("speakerZMinMax", speakerZMinMax);
        v.Field("speakerMoveLimitsBox", speakerMoveLimitsBox);
        v.Field("speakerScaleMinMax", speakerScaleMinMax);
        v.Field("npcColorTalk", npcColorTalk);
        v.Field("npcColorTakeQ", npcColorTakeQ);
        v.Field("npcColorSubmitQ", npcColorSubmitQ);
        v.Field("MaxHits", MaxHits);
        v.Field("minimalVelocityForHit", minimalVelocityForHit);
        v.Field("canisterCapRotSpeed", canisterCapRotSpeed);
        v.Field("liquidFillWarningPercent", liquidFillWarningPercent);
        v.Field("liquidFillDangerPercent", liquidFillDangerPercent);
        v.Field("raycastMaxDistance", raycastMaxDistance);
        v.Field("InteractDistance", InteractDistance);
        v.Field("ThrowPower", ThrowPower);
        v.Field("ThrowAngle", ThrowAngle);
        v.Field("moveSpeedMultiplierMin", moveSpeedMultiplierMin);
        v.Field("moveSpeedMultiplierMax", moveSpeedMultiplierMax);
        v.Field("rotationSpeedMultiplierMin", rotationSpeedMultiplierMin);
        v.Field("rotationSpeedMultiplierMax", rotationSpeedMultiplierMax);
        v.Field("moveSpeed", moveSpeed);
        v.Field("CrouchMoveSpeedMultiplier", CrouchMoveSpeedMultiplier);
        v.Field("CrouchHeightMutiplier", CrouchHeightMutiplier);
        v.Field("CrouchEnterTime", CrouchEnterTime);
        v.Field("LookRotationSensitivity", LookRotationSensitivity);
        v.Field("LookRotationSensitivityMax", LookRotationSensitivityMax);
        v.Field("LookSensitivityGainTime", LookSensitivityGainTime);
        v.Field("SmoothRotation", SmoothRotation);
        v.Field("TopAngleClamp", TopAngleClamp);
        v.Field("BottomAngleClamp", BottomAngleClamp);
    }
};

} // namespace game::CoreData
