#pragma once
// The story's (Hybrid, mode 0) gameplay manager, beside the Classic manager in the
// Classic lot. The story's chapters are the Classic levels, played as the Classic
// manager's runs: the driving components address that run, it counts the hits, pays
// the finish and ends once. In the story the Classic manager's set-up hands over to
// this one after its own steps, which adds the story's rules on that run: the car's own
// tuning, the chapter's time budget and a countdown that fails the run at 0, the night
// sky of chapters 7 and 8, and the buttons of the story's screen: its chapter flow
// (next, skip, the City after the last chapter, the story's unlock count), the paint
// offers, and pause, double and ending, which act on the run played. In Classic
// (mode 1) nothing is handed over and this manager does nothing.
#include <vector>

#include "engine/graphics/Material.h"
#include "game/gameplay/DrivingRun.h"

class MyClassicModeGameManager;

class MyHybridModeGameManager : public DrivingRun {
public:
    static inline MyHybridModeGameManager* instance = nullptr;

    std::vector<engine::Object*> levels;  // the Classic level roots, index 0..29
    engine::MaterialRef newSkybox;         // night sky of chapters 7 and 8
    engine::MaterialRef oldSkybox;

    // The story's set-up over the Classic run `run`, called by that run's set-up once it
    // has fixed the chapter and tuned the car.
    void setUpChapter(MyClassicModeGameManager& run);
    // The run this manager plays: the Classic manager's in the story, else null.
    DrivingRun* playedRun() const;

    void start() override;
    void onDestroy() override;
    const engine::Operations& operations() const override;

    int levelIndex() const override;
    int levelCount() const override;
    engine::Object* levelRoot() const override;
    void playNext() override { nextLevel(); }
    void playAgain() override { Retry(); }

    // The run's end, pause and double are those of the run played, so the run ends once
    // whichever manager ends it (these hide DrivingRun's own).
    void Win() override;
    void GameOver() override;
    void Pause() override;
    void Resume() override;
    void DoubleReward() override;
    void Give2XReward() override;

    void Retry() override;
    void RetryforPausePanel() override;
    void nextLevel();
    void SkipLevel() override;
    void GiveRewardLevelSkip() override;
    void Exit() override;
    void MainControlsAnimation() override;
    void SetColor(int id);
    void SetTimer() override;
    void PlayButtonClick();

protected:
    void grantPaint(int id) override { SetColor(id); }

private:
    // "Unlocks" + 1, "HybridUnlocks" raised to at least the next chapter, the next
    // chapter stored as the one to continue with (or, after the last one, the City as
    // the mode), the paint flags cleared, in one commit. False after the last chapter.
    bool advanceChapter();
    void tuneForTheStory();
    // The story is over: City level 1 in the City lot.
    void handOverToCity();

    MyClassicModeGameManager* run_ = nullptr;
};
