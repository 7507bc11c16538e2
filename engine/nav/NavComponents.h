#pragma once

namespace eng {

// Registers the navigation components for scene and template files.
void RegisterNavComponents();

}  // namespace eng
