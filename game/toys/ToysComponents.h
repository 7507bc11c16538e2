#pragma once

namespace cat {

// The toys and props of the cat scenes: the laser, mice, rats, the scratching post, props, the ball.
void RegisterToysComponents();

}  // namespace cat
