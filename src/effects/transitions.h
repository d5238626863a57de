#pragma once

namespace zurik {

class Engine;

// Copies Master onto MainPicture in vertical blinds: eight frames, in every 8-pixel column the
// new picture grows from the left by one pixel a frame.
void BlindsWipe(Engine& e);

// One tmrGcls tick of a running transition (fade out, fade in, white fade out, two-screen
// switch, curtain); the last one ends the transition and lets the story go on.
void TransitionTick(Engine& e);

}  // namespace zurik
