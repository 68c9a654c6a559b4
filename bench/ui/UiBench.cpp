// Cost of the per-frame UI work on a menu-sized tree: the renderer's draw-list walk,
// a pointer press (hit test through the whole tree), and an animator posing a clip.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Panels of buttons with labels: `panels` x 10 buttons, two graphics each.
Canvas& buildMenu(Engine& e, int panels) {
    Object& root = e.create("Canvas");
    auto& canvas = root.addComponent<Canvas>();
    for (int p = 0; p < panels; ++p) {
        Object& panel = e.create("Panel", &root);
        panel.addComponent<RectTransform>().stretchToParent();
        panel.addComponent<Image>();
        for (int b = 0; b < 10; ++b) {
            Object& button = e.create("Button", &panel);
            auto& rect = button.addComponent<RectTransform>();
            // Buttons are 180 by 80 but sit 170 apart across and 60 apart from panel to panel, so
            // neighbours overlap by 10 and 20 units.
            rect.sizeDelta = {180, 80};
            rect.setAnchoredPosition({-800.0f + 170 * b, -400.0f + 60 * p});
            button.addComponent<Image>();
            button.addComponent<Button>();
            Object& label = e.create("Label", &button);
            label.addComponent<RectTransform>().stretchToParent();
            label.addComponent<Text>().text = "<size=40>Level</size> 12";
        }
    }
    return canvas;
}

void BM_DrawList(benchmark::State& state) {
    Engine e;
    buildMenu(e, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(buildDrawList(e));
    // Each panel has 21 graphics: its own image plus an image and a text for each of 10 buttons.
    // With argument 3 that makes 63 items per pass.
    state.SetItemsProcessed(state.iterations() * state.range(0) * 21);
}
BENCHMARK(BM_DrawList)->Arg(3)->Arg(15);

void BM_PointerPress(benchmark::State& state) {
    Engine e;
    Canvas& canvas = buildMenu(e, static_cast<int>(state.range(0)));
    // Converted once outside the loop, so the timing covers finding the event system and the
    // raycast; no press is delivered to a button.
    Vec2 at = canvas.canvasToScreen({960, 540});
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::current()->raycast(at));
}
BENCHMARK(BM_PointerPress)->Arg(3)->Arg(15);

void BM_AnimatorFrame(benchmark::State& state) {
    Engine e;
    auto clip = std::make_shared<AnimationClip>("Pulse");
    // The empty path targets the animated object itself. First and last keys are equal, so the
    // pulse repeats without a jump.
    clip->looping().scale("", {{0, {1, 1, 1}}, {0.5f, {1.1f, 1.1f, 1}}, {1, {1, 1, 1}}});
    // One controller and one clip serve all the animators, so the count adds objects to pose but
    // no further keyframe data.
    auto controller = std::make_shared<AnimatorController>();
    controller->state("Pulse", clip);
    for (int i = 0; i < state.range(0); ++i) {
        e.create("Level").addComponent<Animator>().controller = controller;
    }
    // Times a whole engine frame, not just the animators. Sixty passes play the one-second clip
    // once, so the run covers all phases of the pulse.
    for (auto _ : state) e.frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorFrame)->Arg(30);

}  // namespace

BENCHMARK_MAIN();
