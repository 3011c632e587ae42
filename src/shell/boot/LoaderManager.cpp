/*
 * Runs the start-up as one chain in a fixed order: the hat pictures, then what UILoading starts,
 * the sound table among it, then views, mission tables and dialogs. The dialogs report back
 * through a callback, and FinishLoading then sets up the run, the missions and the boosts before
 * it has the main scene loaded.
 */
#include "shell/boot/LoaderManager.h"

#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"
#include "missions/daily/MissionManager.h"
#include "missions/targets/MissionConfig.h"
#include "missions/targets/MissionDataManager.h"
#include "missions/targets/MissionTargetManager.h"
#include "run/DataInGame.h"
#include "shell/boot/UILoading.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/views/ViewManager.h"
#include "shop/boost/BoostControl.h"

using namespace engine;

void LoaderManager::Describe(TypeInfo& type) {
    Component::Describe(type);
    using Self = LoaderManager;
    type.Field("showTutBuyHat", &Self::showTutBuyHat).Field("showTutBuyFortune", &Self::showTutBuyFortune);
    type.Field("showTutBuyUpgrade", &Self::showTutBuyUpgrade);
    type.Field("starMissionNormal", &Self::starMissionNormal).Field("starMissionHard", &Self::starMissionHard);
}

void LoaderManager::InitDataHat() {
    // Emptied first, so that a second call does not list each hat twice.
    hatFronts.clear();
    hatRears.clear();
    dataHat = Picture::InFolder("Hat/Monster");
    for (const Picture* picture : dataHat) {
        // A name with neither ending stays in dataHat alone. Front and rear are matched only by
        // position, so one missing picture would shift all later hats of its list.
        if (picture->name.ends_with("nt")) hatFronts.push_back(picture);
        if (picture->name.ends_with("ar")) hatRears.push_back(picture);
    }
}

// Each step has finished when it returns, so the whole chain runs before the scene's first frame.
void LoaderManager::OnCreate() {
    RecordInstance();
    InitDataHat();
    UILoading::Instance()->StartLoadingToGame();
    ViewManager::Instance()->Init();
    Owner().Require<MissionConfig>().InitMissionInfoConfig();
    Owner().Require<MissionDataManager>().InitMissionInfoData();
    DialogManager::Instance()->Init([this] { FinishLoading(); });
}

void LoaderManager::FinishLoading() {
    DataInGame::Instance()->Init();
    MissionManager::Instance()->Init();
    MissionTargetManager::Instance()->ShowIconMission();
    MissionTargetManager::Instance()->ShowMissionTarget();
    BoostControl::Instance()->Init();
    // Set before the main scene begins to load, so its objects already find loading done.
    isLoadingDone = true;
    UILoading::Instance()->LoadGameScene();
}
