#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace engine {
class Animator;
class Image;
class Text;
struct SceneLoad;
}  // namespace engine

/// The loading screen. It starts the services, shows their progress with a running zombie, and switches to the main
/// scene when that and the data are ready. The bar is only shown: nothing waits for its stages.
class UILoading : public Singleton<UILoading> {
public:
    static void Describe(engine::TypeInfo& type);

    /// Starts the services, loads the saved data and the tables, and sets the bar going.
    void StartLoadingToGame();
    /// Loads the main scene in the background, fills the bar and switches under the black cover.
    void LoadGameScene();
    void LeaderBoard_initDoneCallback() { leaderBoardInitDone = true; }
    static void OnCompleteLoadScene(engine::SceneLoad& asyncLoad);

    /// The points that the bar shows or is on its way to, up to 100.
    int LoadingProgress() const { return loadingProgress; }

private:
    struct Widgets {
        engine::Text* progressText = nullptr;
        engine::Text* loadingText = nullptr;
        engine::Image* progressBar = nullptr;
    };

    void OnCreate() override;
    void Update() override;

    void InitUI();
    void f_Private_CheckWifi();
    bool IsAdStageDue() const;
    engine::Routine CountStages();
    engine::Routine LoadMainGame();
    /// Takes the bar, its label and the zombie to `loadingProgress` in one second, then calls `cb`.
    void ZombieSymbolMove(engine::Action cb);
    engine::Routine AwaitSymbolMove();

    bool fbTrackingInitDone = false;
    bool leaderBoardInitDone = false;
    bool m_HasInternet = false;
    bool m_HasCheckNetworkDone = false;
    int loadingProgress = 0;
    int countDot = 0;
    int frameCount = 0;
    engine::DateTime m_timeCheckLoading;

    engine::Object* zombieObject = nullptr;
    engine::Object* Pos0ZombieObject = nullptr;
    engine::Object* Pos100ZombieObject = nullptr;
    engine::Animator* monster = nullptr;
    Widgets portrail;
    Widgets landscape;
};
