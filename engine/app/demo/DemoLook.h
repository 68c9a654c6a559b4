#pragma once
// The demo lot's light by day and by night: sky, ambient light, fog and the sun's
// colour (moonlight at night).
namespace engine {

class Engine;
class Light;

void applyDemoLook(Engine& engine, Light& sun, bool night);

}  // namespace engine
