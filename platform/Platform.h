#pragma once

namespace platform {

/// Wires the platform layer into the frame, once per process, after engine::Engine::Init: the
/// services' answers are delivered in PreUpdate after every engine hook of that phase, and
/// World::Reset drops pending answers and puts each service slot back to its default (in the
/// order ads, bidding, analytics, remote configuration, attribution, social, consent,
/// notifications, device). The runner and the test programs' main call it; later calls do nothing.
/// Main thread only.
void Install();

}  // namespace platform
